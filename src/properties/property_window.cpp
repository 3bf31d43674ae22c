/*
 * Builds and runs one property window from its kind's declaration, keeps unsaved typing per item
 * in a draft store, and supplies the default save for hosts without a layout of their own. A load
 * fills the form from the item's row through FormWidgets while the loading_ flag is set, so field
 * changes during it neither move the stored place nor announce anything. It then snapshots the
 * draft fields into loaded_. Closing the window or loading another item compares the fields with
 * that snapshot and hands only the changed ones to the DraftStore. A later load offers them back
 * through the restore button. A save gathers the row cells, settings keys and final geometry into
 * one ItemSave for the host.
 */
#include "properties/property_window.h"

#include "document/item_bounds.h"
#include "document/layer.h"
#include "document/settings_file.h"
#include "generation/text_rules.h"
#include "properties/item_preview.h"
#include "properties/long_text.h"
#include "properties/picture_fetch.h"

#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace vitrine {
using namespace Qt::StringLiterals;
using namespace properties;

void PropertyHost::saveItem(const ItemSave& save) {
    // save.layer must be set. Cells are written first, then the settings keys, then the geometry,
    // so companions are moved only after the row holds its new values.
    for (const auto& [column, value] : save.columns) save.layer->setCell(save.row, column, value);
    // All keys in one write; a file that cannot be written is not reported.
    if (!save.keys.empty() && settings() && !save.prefix.isEmpty())
        settings()->file(save.prefix, save.row).write(save.keys);
    if (save.item) {
        // Companions follow only a change of position: an item moved from (100,120) to (110,120)
        // passes a delta of (10,0), while a resize alone moves no companion.
        const QPoint before = save.item->pos();
        save.item->setGeometry(save.geometry);
        if (save.item->pos() != before) moveCompanions(save.item, save.item->pos() - before);
    }
    // No merge key is given, so every save is a step of its own and never merges with the typing
    // before it.
    layoutChanged(u"保存设置"_s);
}

// ---- DraftStore ------------------------------------------------------------

void DraftStore::purge() {
    // Entries whose item was destroyed have a null QPointer and are dropped here, so the store
    // does not grow with removed items.
    std::erase_if(entries_, [](const Entry& e) { return e.item.isNull(); });
}

void DraftStore::keep(QWidget* item, const Edits& edits) {
    purge();
    // An empty set of edits never creates an entry, so find() on an item whose window changed
    // nothing returns an empty map.
    if (!item || edits.isEmpty()) return;
    for (Entry& e : entries_)
        if (e.item == item) {
            // QMap::insert with a map overwrites keys already present, which is how a later edit
            // of a field replaces the earlier one.
            e.edits.insert(edits);
            return;
        }
    entries_.push_back({item, edits});
}

DraftStore::Edits DraftStore::find(QWidget* item) const {
    for (const Entry& e : entries_)
        if (e.item && e.item == item) return e.edits;
    return {};
}

void DraftStore::discard(QWidget* item) {
    // Dead entries are dropped on the same pass as the requested item.
    std::erase_if(entries_, [item](const Entry& e) { return e.item.isNull() || e.item == item; });
}

// ---- PropertyWindow --------------------------------------------------------

namespace {

// Colours are packed with red in the low byte: 0x0000FF gives red 255, green 0, blue 0.
QColor fromBgr(unsigned bgr) { return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF); }

// Shown when typed geometry lay beyond what an item may be; the field keeps
// the text as typed, and a save stores it so.
const QString kHeldAtLimit =
    u"数值超出范围：组件的宽度、高度和与画布的距离最多为 %1 PX，组件已停在上限处...."_s.arg(kItemSizeLimit);

}  // namespace

PropertyWindow::PropertyWindow(PropertyHost& host, const WindowForm& declaration, QString settingsPrefix,
                               DraftStore* drafts)
    : QWidget(host.hostWindow(), Qt::Tool),
      host_(host),
      declaration_(declaration),
      prefix_(std::move(settingsPrefix)),
      drafts_(drafts) {
    setWindowTitle(declaration.caption);
    setAccessibleName(declaration.caption);
    // The form gets two hidden fields besides the declared ones: the saved flag, starting at the
    // declaration's initial value, and the load trigger, starting empty.
    form_ = std::make_unique<FormWidgets>(declaration, this,
                                       std::vector<std::pair<QString, QString>>{{kSavedField, declaration.savedInitial},
                                                                                {kLoadField, QString()}});

    // The ordinal inside the circle glyph, in the top right corner.
    auto* corner = new QWidget(this);
    corner->setFixedSize(40, 40);
    auto* circle = new QLabel(kCircleGlyph, corner);
    circle->setObjectName(kCircleLabel);
    circle->setGeometry(0, 0, 40, 40);
    circle->setAlignment(Qt::AlignCenter);
    QFont big = circle->font();
    big.setPointSize(22);
    circle->setFont(big);
    ordinal_ = new QLabel(corner);
    ordinal_->setObjectName(kOrdinalLabel);
    ordinal_->setGeometry(0, 0, 40, 40);
    ordinal_->setAlignment(Qt::AlignCenter);
    // The ordinal label shares the circle's 40×40 rectangle and is raised so its number draws over
    // the glyph.
    ordinal_->raise();

    form_->setCanvas(this);

    auto* save = new QPushButton(kSaveText, this);
    save->setObjectName(declaration.saveButtonName);
    save->setAccessibleName(kSaveText);
    // A window that only shows keeps its save button, disabled; save() returns early for it
    // anyway.
    save->setEnabled(declaration.saves);
    const SavedDataForm& saved = declaration.savedData;
    if (!saved.buttonName.isEmpty()) {
        reload_ = new QPushButton(saved.buttonText, this);
        reload_->setObjectName(saved.buttonName);
        reload_->setAccessibleName(saved.buttonText);
        reload_->setEnabled(declaration.saves);
        connect(reload_, &QPushButton::clicked, this, &PropertyWindow::reloadSavedData);
    }
    restore_ = new QPushButton(kRestoreText, this);
    restore_->setObjectName(kRestoreButton);
    restore_->setAccessibleName(kRestoreText);
    // It stays hidden until offerUnsavedEdits finds kept edits that differ from what a load put
    // in.
    restore_->hide();

    auto* top = new QHBoxLayout;
    top->addWidget(form_->content(), 1);
    top->addWidget(corner, 0, Qt::AlignTop);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(restore_);
    if (reload_) buttons->addWidget(reload_);
    buttons->addWidget(save);
    buttons->addStretch();
    auto* outer = new QVBoxLayout(this);
    outer->addLayout(top, 1);
    outer->addLayout(buttons);
    resize(declaration.size);

    const QString initial = declaration.savedInitial;
    setMarker(initial == u"1"_s ? kSavedColour : kUnsavedColour);

    // Only forms with repeated rows change height as rows are added or removed.
    if (declaration.repeated.maxCount > 0) fitHeight();

    connect(form_.get(), &FormWidgets::fieldChanged, this, &PropertyWindow::onFieldChanged);
    connect(form_.get(), &FormWidgets::rowsChanged, this, &PropertyWindow::fitHeight);
    connect(form_.get(), &FormWidgets::textCut, this, [this] { host_.showStatus(longTextCutMessage()); });
    connect(save, &QPushButton::clicked, this, &PropertyWindow::save);
    connect(restore_, &QPushButton::clicked, this, &PropertyWindow::restoreUnsavedEdits);
}

// Closing the window keeps what was typed, so a later load of the same item can offer it back.
PropertyWindow::~PropertyWindow() { keepUnsavedEdits(); }

void followSavedGeometry(PropertyHost& host, const WindowForm& form, const QString& prefix) {
    QWidget* item = host.selectedItem();
    const int n = host.selectedNumber();
    // A component form reads the component layer; every other row source reads the background
    // layer.
    Layer& layer = form.row == RowSource::SelectedComponent ? static_cast<Layer&>(host.components())
                                                            : static_cast<Layer&>(host.background());
    // Nothing is written when there is no item, the form does not save, the row number is below 1,
    // or the row's saved cell is not "1".
    if (!item || !form.saves || n < 1 || layer.getCell(n, col::Saved) != u"1"_s) return;
    const StoredGeometry stored =
        storedGeometry(form, QRect(item->x() - host.canvasLeft(), item->y() - kCanvasTop, item->width(), item->height()));
    for (const auto& [column, value] : stored.columns) layer.setCell(n, column, value);
    if (!stored.keys.empty() && host.settings() && !prefix.isEmpty()) host.settings()->file(prefix, n).write(stored.keys);
}

QRect PropertyWindow::groupMember(int position) const {
    const QWidget* w = host_.groupMember(position);
    return w ? w->geometry() : QRect();
}

int PropertyWindow::selectedPosition() const { return host_.groupPosition(); }

int PropertyWindow::canvasLeft() const { return host_.canvasLeft(); }

void PropertyWindow::showGroup(bool shown) { host_.showGroup(shown); }

void PropertyWindow::fitHeight() {
    // The pages grow and shrink with the rows shown; the window follows,
    // keeping its width and never going below its declared height.
    if (QLayout* l = layout()) l->activate();
    // Activating the layout first makes sizeHint reflect the rows just shown or hidden, rather
    // than the previous set.
    resize(width(), std::max(declaration_.size.height(), sizeHint().height()));
}

void PropertyWindow::placeBesideHost() {
    const QWidget* main = host_.hostWindow();
    // With a main window 1200 wide and this window 400 wide, the left edge is 795. Without a main
    // window the left edge is −width − 5.
    move((main ? main->width() : 0) - width() - 5, 95);
}

void PropertyWindow::requestLoad() {
    // The load field mirrors that a load ran; writing it is not what loads.
    if (QLineEdit* trigger = form_->field(kLoadField)) {
        // Blocking signals keeps onFieldChanged from seeing the "1" and running a second load on
        // top of the one below.
        const QSignalBlocker quiet(trigger);
        trigger->setText(u"1"_s);
    }
    load();
}

void PropertyWindow::showSavedState(bool announceUnsaved) {
    const QString flag = form_->text(kSavedField);
    if (flag == u"1"_s) {
        setMarker(kSavedColour);
    } else if (flag.isEmpty() || flag == u"0"_s) {
        setMarker(kUnsavedColour);
        if (announceUnsaved && !declaration_.unsavedText.isEmpty()) host_.showStatus(declaration_.unsavedText);
    }
}

void PropertyWindow::setMarker(unsigned bgr) {
    QPalette p = ordinal_->palette();
    p.setColor(QPalette::WindowText, fromBgr(bgr));
    ordinal_->setPalette(p);
}

void PropertyWindow::onFieldChanged(const QString& name) {
    if (name == kLoadField) {
        // A "1" written into the load field by other code, with signals on, is what starts a load
        // from outside.
        if (form_->text(kLoadField) == u"1"_s) load();
        return;
    }
    if (name == kSavedField) {
        // A load shows the marker once its fields are in; a write from
        // elsewhere shows it at once.
        if (!loading_) showSavedState(true);
        return;
    }
    if (const FieldForm* f = form_->fieldForm(name); f && f->geometry != Geometry::None && f->live) {
        // The item moves as the user types, through withGeometry's bounds.
        applyGeometry(f->geometry, form_->text(name));
        // Typed by the user, not loaded: the stored place follows, and the
        // typing into one field is one step.
        if (!loading_) {
            followSavedGeometry(host_, declaration_, prefix_);
            // The merge key is the field name, '#' and the row number, so typing into one field of
            // one item forms a single step.
            host_.layoutChanged(u"修改位置和大小"_s, name + u'#' + QString::number(host_.selectedNumber()));
        }
    }
    if (const FieldForm* f = form_->fieldForm(name); f && f->preview != Preview::None)
        if (QWidget* item = host_.selectedItem(); showOnItem(item, f->preview, form_->text(name)))
            // The item grew to show its text: the height field says so, and a save keeps it.
            for (const FieldForm& g : declaration_.fields)
                if (g.geometry == Geometry::Height) form_->setText(g.name, formatInteger(item->height()));
}

QRect PropertyWindow::withGeometry(QRect place, Geometry geometry, const QString& text) {
    // Width and height use the size bounds, left and top the offset bounds. Offsets are shifted to
    // main-window pixels: left "30" with canvasLeft 200 gives x 230, and top "30" gives y 120.
    const long long value = textToInteger(text);
    const bool size = geometry == Geometry::Width || geometry == Geometry::Height;
    const BoundedValue bounded = size ? boundedSize(value) : boundedOffset(value);
    const int v = bounded.value;
    switch (geometry) {
    case Geometry::Left: place.moveLeft(v + host_.canvasLeft()); break;
    case Geometry::Top: place.moveTop(v + kCanvasTop); break;
    case Geometry::Width: place.setWidth(v); break;
    case Geometry::Height: place.setHeight(v); break;
    case Geometry::None: break;
    }
    if (bounded.held) host_.showStatus(kHeldAtLimit);
    return place;
}

void PropertyWindow::applyGeometry(Geometry geometry, const QString& text) {
    QWidget* item = host_.selectedItem();
    if (!item) return;
    const QRect place = withGeometry(item->geometry(), geometry, text);
    // The geometry is set only when it changed, so an unchanged value causes no move.
    if (place != item->geometry()) item->setGeometry(place);
}

int PropertyWindow::rowNumber() const {
    // Module settings always use the fixed module settings row, whatever is selected.
    return declaration_.row == RowSource::ModuleSettings ? ModuleSettingsRow : host_.selectedNumber();
}

RowAccess PropertyWindow::rowAccess(QWidget* item) const {
    RowAccess a;
    a.layer = declaration_.row == RowSource::SelectedComponent ? static_cast<Layer*>(&host_.components())
                                                        : static_cast<Layer*>(&host_.background());
    a.row = rowNumber();
    a.settings = host_.settings();
    a.prefix = prefix_;
    a.item = item;
    const QWidget* main = host_.hostWindow();
    // Without a main window, the width and height passed to the form are 0.
    a.metrics = {main ? main->width() : 0, main ? main->height() : 0, host_.canvasLeft()};
    return a;
}

QStringList PropertyWindow::draftFields() const {
    // What a save stores and a load would overwrite; the live geometry is
    // safe on the item itself.
    QStringList fields;
    for (const SaveStep& s : declaration_.save) {
        const FieldForm* f = form_->fieldForm(s.field);
        // Live geometry fields are left out, and a field saved by several steps is listed once.
        if (f && f->geometry != Geometry::None && f->live) continue;
        if (!fields.contains(s.field)) fields << s.field;
    }
    return fields;
}

void PropertyWindow::keepUnsavedEdits() {
    // loadedItem_ is set only by a load of a window that saves, so other windows keep nothing.
    if (!loadedItem_ || !drafts_) return;
    DraftStore::Edits edits;
    for (auto it = loaded_.cbegin(); it != loaded_.cend(); ++it) {
        const QString now = form_->text(it.key());
        if (now != it.value()) edits.insert(it.key(), now);
    }
    drafts_->keep(loadedItem_, edits);
}

void PropertyWindow::load() {
    QWidget* item = host_.selectedItem();
    if (!item) return;
    // A reload overwrites the fields: keep what was typed for the item shown so far.
    keepUnsavedEdits();
    const int n = rowNumber();
    // For row n = 2 with 5 component rows, NumberMinusOne shows 1 and the other rule shows 5.
    const int ordinal = declaration_.ordinal == Ordinal::NumberMinusOne ? n - 1 : n + host_.components().rowCount() - 2;
    ordinal_->setText(formatInteger(ordinal));
    // While loading_ is set, onFieldChanged applies live geometry to the item but neither follows
    // the stored geometry nor records a layout step nor announces the saved state.
    loading_ = true;
    form_->load(rowAccess(item));
    loading_ = false;
    // Every load shows the marker and, for a component never saved, says so.
    if (declaration_.protocol) showSavedState(true);
    if (declaration_.openPage >= 0)
        if (auto* tabs = qobject_cast<QTabWidget*>(form_->content())) tabs->setCurrentIndex(declaration_.openPage);
    if (!declaration_.saves) return;  // nothing to keep for a window that only shows
    loadedItem_ = item;
    // The snapshot is taken after the load and before drafts are offered, so restored edits count
    // as changes against it.
    loaded_ = form_->values(draftFields());
    offerUnsavedEdits();
}

void PropertyWindow::reloadSavedData() {
    QWidget* item = host_.selectedItem();
    if (!item) return;
    const SavedDataForm& saved = declaration_.savedData;
    host_.showStatus(saved.loadingText);
    const bool found = form_->loadSavedData(rowAccess(item));
    // The nothing-saved text is used only when nothing was found and that text is not empty;
    // otherwise the loaded text shows.
    host_.showStatus(found || saved.nothingSavedText.isEmpty() ? saved.loadedText : saved.nothingSavedText);
    // What was typed is discarded on purpose: nothing to offer back.
    if (drafts_) drafts_->discard(item);
    restore_->hide();
    // The reloaded values become the new baseline, so they are not mistaken for typing when the
    // window closes.
    if (loadedItem_ == item) loaded_ = form_->values(draftFields());
}

void PropertyWindow::offerUnsavedEdits() {
    restore_->hide();
    if (!drafts_ || !loadedItem_) return;
    const DraftStore::Edits edits = drafts_->find(loadedItem_);
    bool differs = false;
    for (auto it = edits.cbegin(); it != edits.cend(); ++it)
        differs = differs || form_->text(it.key()) != it.value();
    // Kept edits that all equal the current fields are dropped silently, and no restore button is
    // shown.
    if (!differs) {
        drafts_->discard(loadedItem_);
        return;
    }
    restore_->show();
    host_.showStatus(kUnsavedEditsText);
}

void PropertyWindow::restoreUnsavedEdits() {
    if (!drafts_ || !loadedItem_) return;
    const DraftStore::Edits edits = drafts_->find(loadedItem_);
    // The entry is discarded before the fields are written, so it cannot be offered again.
    drafts_->discard(loadedItem_);
    for (auto it = edits.cbegin(); it != edits.cend(); ++it) form_->setText(it.key(), it.value());
    restore_->hide();
    host_.showStatus(kEditsRestoredText);
}

void PropertyWindow::save() {
    QWidget* item = host_.selectedItem();
    if (!item) return;
    // The saving text is shown even by a window that stores nothing.
    if (declaration_.announcesSaving) host_.showStatus(kSavingText);
    if (!declaration_.saves) return;
    if (!declaration_.requireHttpIn.isEmpty() && !form_->text(declaration_.requireHttpIn).contains(u"http"_s, Qt::CaseSensitive)) {
        host_.showStatus(declaration_.refusedText);
        return;
    }
    // The hook runs before the stored values are collected, so whatever it writes into the form is
    // saved.
    if (declaration_.hooks.beforeSave) declaration_.hooks.beforeSave(*form_);
    // Everything the save stores goes to the host at once, as one change.
    const RowAccess row = rowAccess(item);
    ItemSave save{.layer = row.layer, .row = row.row, .prefix = prefix_, .item = item, .geometry = item->geometry()};
    form_->stored(&save.columns, &save.keys);
    // The saved cell is appended last, after every cell the form stores.
    save.columns.emplace_back(col::Saved, u"1"_s);
    for (const auto& [field, geometry] : declaration_.geometryOnSave) {
        const bool size = geometry == Geometry::Width || geometry == Geometry::Height;
        // A width or height of 0 or less, or empty text, keeps the item's current size; left and
        // top are always applied.
        if (!size || textToInteger(form_->text(field)) > 0) save.geometry = withGeometry(save.geometry, geometry, form_->text(field));
    }
    if (QLineEdit* saved = form_->field(kSavedField)) {
        // Blocked, so onFieldChanged does not show the unsaved status. The marker is set below
        // without announcing.
        const QSignalBlocker quiet(saved);
        saved->setText(u"1"_s);
    }
    host_.saveItem(save);
    showSavedState(false);
    // The picture is fetched only after the host has stored the save; an address with nothing to
    // fetch cancels an earlier fetch.
    if (!declaration_.fetchAfterSave.isEmpty()) fetchItemPicture(host_, item, form_->text(declaration_.fetchAfterSave));
    if (!declaration_.savedText.isEmpty()) host_.showStatus(declaration_.savedText);

    // What is saved is no draft any more.
    if (drafts_) drafts_->discard(item);
    restore_->hide();
    // The saved values become the baseline, so closing now keeps nothing as a draft.
    if (loadedItem_ == item) loaded_ = form_->values(draftFields());
}

}  // namespace vitrine
