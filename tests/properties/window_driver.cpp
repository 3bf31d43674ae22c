/*
 * Drives a property window in tests as a user would: controls are found by object name among the
 * window's children, a value goes in through the control's own input path (typing, the opened
 * combo list, a click on the indicator), and what the window shows is read back as text. Reads
 * answer "<missing>" when no control of a fitting type carries the name. It also hides one warning
 * of the offscreen platform and returns the code that generation produces for a host's layers,
 * either whole or for one component row.
 */
#include "properties/window_driver.h"

#include "components/kinds.h"
#include "generation/gbk.h"
#include "generation/pipeline.h"
#include "properties/test_host.h"
#include "properties/window_form.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

using namespace vitrine;
using namespace Qt::StringLiterals;

namespace windowdriver {

QLineEdit* field(QWidget* window, const QString& name) { return window->findChild<QLineEdit*>(name); }

QString text(QWidget* window, const QString& name) {
    // A plain-text box of that name wins over a line edit of the same name.
    if (auto* box = window->findChild<QPlainTextEdit*>(name)) return box->toPlainText();
    QLineEdit* f = field(window, name);
    return f ? f->text() : u"<missing>"_s;
}

QColor marker(QWidget* window) {
    // The colour of the ordinal label's text, as the palette holds it.
    return window->findChild<QLabel*>(properties::kOrdinalLabel)->palette().color(QPalette::WindowText);
}

void clickSave(QWidget* window) {
    // Every push button whose text matches is clicked, not only the first.
    for (auto* b : window->findChildren<QPushButton*>())
        if (b->text() == properties::kSaveText) QTest::mouseClick(b, Qt::LeftButton);
}

namespace {

// Brings the page that holds `control` to the front, as the user clicks its tab.
void showPageOf(QWidget* window, const QWidget* control) {
    // Every tab widget is searched, so nested tabs each switch to the page holding the control.
    for (auto* tabs : window->findChildren<QTabWidget*>())
        for (int i = 0; i < tabs->count(); ++i)
            if (tabs->widget(i)->isAncestorOf(control)) tabs->setCurrentIndex(i);
}

}  // namespace

bool act(QWidget* window, const QString& name, const QString& value) {
    // The page is shown first, so the control is visible before it gets keys or clicks.
    if (auto* control = window->findChild<QWidget*>(name)) showPageOf(window, control);
    if (QLineEdit* edit = field(window, name)) {
        typeOver(edit, value);
        return true;
    }
    if (auto* box = window->findChild<QPlainTextEdit*>(name)) {
        typeOver(box, value);
        return true;
    }
    if (auto* combo = window->findChild<QComboBox*>(name)) {
        // Through the open list, so that picking the entry shown also counts.
        combo->showPopup();
        QAbstractItemView* list = combo->view();
        // value is the row number as text; "2" picks row 2, and text that is not a number picks
        // row 0.
        list->setCurrentIndex(combo->model()->index(value.toInt(), 0));
        QTest::keyClick(list, Qt::Key_Return);
        return true;
    }
    if (auto* button = window->findChild<QAbstractButton*>(name)) {
        // Clicks 6 pixels from the left edge, half-way down the button.
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));  // on the indicator
        return true;
    }
    return false;
}

QString shown(QWidget* window, const QString& name) {
    // The checks run combo, check box, radio button in that order, and the first type with this
    // name decides the answer.
    if (auto* combo = window->findChild<QComboBox*>(name)) return QString::number(combo->currentIndex());
    if (auto* check = window->findChild<QCheckBox*>(name)) return check->isChecked() ? u"ticked"_s : u"cleared"_s;
    if (auto* radio = window->findChild<QRadioButton*>(name)) return radio->isChecked() ? u"checked"_s : u"unchecked"_s;
    return u"<missing>"_s;
}

namespace {
QtMessageHandler previousHandler = nullptr;
void quietHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    // Only warnings that start with this text are dropped; everything else goes on to the handler
    // that was installed before.
    if (type == QtWarningMsg && message.startsWith(u"This plugin does not support"_s)) return;
    previousHandler(type, context, message);
}
}  // namespace

void quietOffscreenNotes() {
    // Checking previousHandler keeps repeated calls from chaining quietHandler onto itself.
    if (!previousHandler) previousHandler = qInstallMessageHandler(quietHandler);
}

QString generatedCode(TestHost& host) {
    BackgroundLayer& bg = host.backgroundLayer;
    // The module settings row is filled with fixed values before generating, so the output depends
    // only on the layers and these values.
    bg.setCell(ModuleSettingsRow, modcol::Edition, u"专业版"_s);
    bg.setCell(ModuleSettingsRow, modcol::Width, u"950"_s);
    bg.setCell(ModuleSettingsRow, modcol::Height, u"500"_s);
    bg.setCell(ModuleSettingsRow, modcol::HorizontalPosition, u"center"_s);
    const TemplateSet templates{u"<M>"_s, u"<W>"_s, u"<T>735206914</T>"_s, u"<J>735206914</J>"_s};
    LowestRandom random;
    // LowestRandom and the fixed templates keep the result the same from run to run.
    const GenerationResult result =
        generate({host.componentLayer, bg, host.settings(), templates, random, emitterFor, textKind().emitter});
    return result.code;
}

QString emittedBlock(TestHost& host, int row) {
    const Emitter emitter = emitterFor(host.componentLayer.getCell(row, col::Kind));
    // A kind with no emitter yields an empty string.
    if (!emitter) return {};
    std::string code;
    QStringList statuses;
    LowestRandom random;
    EmitContext ctx(host.componentLayer, row, host.settings(), code, statuses, random);
    // Status texts go into a local list and are dropped; only the code is returned.
    emitter(ctx);
    // The emitter writes GBK bytes, which are turned back into a QString here.
    return fromGbk(code);
}

}  // namespace windowdriver
