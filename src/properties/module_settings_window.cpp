/*
 * A tool window that edits the module settings row of the background layer through FormWidgets and
 * previews each edit on the host's canvas label. Opening it loads the row using the host window's
 * size. Each field change comes back as fieldChanged and resizes, moves, shows or fills the label,
 * and a picked colour repaints the label's background. Saving stores the row, reports it and
 * announces a layout change. Any other close stores too, and a flag stops the save button's own
 * close from storing a second time.
 */
#include "properties/module_settings_window.h"

#include "document/layer.h"
#include "generation/text_rules.h"
#include "properties/long_text.h"
#include "properties/module_settings_form.h"
#include "properties/picture_fetch.h"
#include "properties/form_widgets.h"
#include "properties/window_form.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace vitrine {
using namespace Qt::StringLiterals;
using namespace properties;
using namespace properties::module;

ModuleSettingsWindow::ModuleSettingsWindow(PropertyHost& host, QWidget* parent)
    : QWidget(parent ? parent : host.hostWindow(), Qt::Tool), host_(host) {
    const WindowForm& declaration = module::windowForm();
    setWindowTitle(declaration.caption);
    setAccessibleName(declaration.caption);
    form_ = std::make_unique<FormWidgets>(declaration, this);

    auto* save = new QPushButton(kSaveText, this);
    save->setObjectName(declaration.saveButtonName);
    save->setAccessibleName(kSaveText);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(save);
    buttons->addStretch();
    auto* outer = new QVBoxLayout(this);
    // Stretch 1 gives any extra height to the pages rather than to the button row.
    outer->addWidget(form_->content(), 1);
    outer->addLayout(buttons);
    resize(declaration.size);

    connect(save, &QPushButton::clicked, this, &ModuleSettingsWindow::saveAndClose);
    connect(form_.get(), &FormWidgets::fieldChanged, this, &ModuleSettingsWindow::preview);
    connect(form_.get(), &FormWidgets::textCut, this, [this] { host_.showStatus(longTextCutMessage()); });
    connect(form_.get(), &FormWidgets::colourPicked, this, [this](const QString&, const QColor& colour) {
        // Only a picked colour recolours the canvas; typing a colour does not.
        if (QLabel* label = host_.canvasLabel()) {
            QPalette p = label->palette();
            p.setColor(QPalette::Window, colour);
            label->setPalette(p);
            // A QLabel paints its Window colour only when it fills its background.
            label->setAutoFillBackground(true);
        }
    });
}

ModuleSettingsWindow::~ModuleSettingsWindow() {
    // Stops any picture fetch still running for the canvas label.
    if (QLabel* label = host_.canvasLabel()) cancelPictureFetch(label);
}

void ModuleSettingsWindow::openAndLoad() {
    show();
    const QWidget* main = host_.hostWindow();
    // The right edge sits 5 pixels in from the host's right edge: with a host 1200 wide and this
    // window 303 wide, x is 892.
    move((main ? main->width() : 0) - width() - 5, 95);
    raise();
    RowAccess row;
    row.layer = &host_.background();
    row.row = ModuleSettingsRow;
    // These metrics drive the load's defaults, such as the height taken from the host's height.
    row.metrics = {main ? main->width() : 0, main ? main->height() : 0, host_.canvasLeft()};
    form_->load(row);
}

void ModuleSettingsWindow::openFromGlobalButton() {
    openAndLoad();
    host_.showStatus(kOpenHint);
}

// No settings folder is given, so only the row's columns are written.
void ModuleSettingsWindow::storeQuietly() {
    RowAccess row;
    row.layer = &host_.background();
    row.row = ModuleSettingsRow;
    form_->store(row);
}

void ModuleSettingsWindow::store() {
    storeQuietly();
    host_.showStatus(kSavedText);
    host_.layoutChanged(u"背景设置"_s);
}

void ModuleSettingsWindow::saveAndClose() {
    store();
    // close() runs closeEvent before it returns, so the flag set around it keeps that handler from
    // storing a second time.
    closingAfterSave_ = true;
    close();
    closingAfterSave_ = false;
}

void ModuleSettingsWindow::closeEvent(QCloseEvent* event) {
    // A close from the title bar or elsewhere still stores the edits.
    if (!closingAfterSave_) store();
    event->accept();
}

// ---- The canvas preview ----------------------------------------------------

void ModuleSettingsWindow::placeCanvasLabel(QLabel* label) {
    // Up to the canvas width the label starts at the canvas origin; a wider
    // module is centred in the main window.
    const int width = textToInteger(form_->text(kWidthField));
    const QWidget* main = host_.hostWindow();
    // A module wider than the canvas is centred: with a host 1200 wide and a width of 1100, left
    // is 600 − 550 = 50.
    const int left = width <= kCanvasWidth ? host_.canvasLeft()
                                           : static_cast<int>(std::trunc((main ? main->width() : 0) / 2.0 - width / 2.0));
    label->move(left, label->y());
}

void ModuleSettingsWindow::showOrHideCanvasLabel(QLabel* label) {
    // The label is shown while either the colour or the picture address is non-empty.
    label->setVisible(!form_->text(kColourField).isEmpty() || !form_->text(kPictureField).isEmpty());
}

void ModuleSettingsWindow::showPicture(QLabel* label) {
    const QUrl url = fetchableAddress(form_->text(kPictureField));
    // An address that gives no fetchable URL cancels any pending fetch and clears the picture, so
    // a late reply cannot bring the old picture back.
    if (url.isEmpty()) {
        cancelPictureFetch(label);
        label->setPixmap(QPixmap());
        return;
    }
    // QPointer becomes null if the label is destroyed before the fetch answers, and the callback
    // then does nothing.
    QPointer<QLabel> target(label);
    // The preview shows the picture from the label's top left corner, at its own size.
    fetchPicture(host_.network(), label, url, [target](const QImage& picture) {
        if (target) target->setPixmap(picture.isNull() ? QPixmap() : QPixmap::fromImage(picture));
    });
}

void ModuleSettingsWindow::preview(const QString& field) {
    QLabel* label = host_.canvasLabel();
    if (!label) return;
    const int height = textToInteger(form_->text(kHeightField));
    // A width change sets both sizes, using the height field as well.
    if (field == kWidthField) {
        label->resize(textToInteger(form_->text(kWidthField)), height);
        placeCanvasLabel(label);
    } else if (field == kHeightField) {
        label->resize(label->width(), height);
        placeCanvasLabel(label);
    } else if (field == kColourField) {
        showOrHideCanvasLabel(label);
    } else if (field == kPictureField) {
        const QString address = form_->text(kPictureField);
        // An address containing "http" first sizes the label to the width field, truncated and
        // clamped to 0..QWIDGETSIZE_MAX: "750.9" gives 750.
        if (address.contains(u"http"_s, Qt::CaseSensitive)) {
            const double width = std::trunc(textToNumber(form_->text(kWidthField)));
            label->resize(static_cast<int>(std::clamp(width, 0.0, double(QWIDGETSIZE_MAX))), height);
        }
        showPicture(label);
        const QWidget* main = host_.hostWindow();
        // With neither colour nor picture, the label is reset to fill the host window less
        // kHeightMargin.
        if (main && form_->text(kColourField).isEmpty() && address.isEmpty())
            label->resize(main->width(), main->height() - kHeightMargin);
        // Clearing the picture after the colour must hide the label too.
        showOrHideCanvasLabel(label);
    }
}

}  // namespace vitrine
