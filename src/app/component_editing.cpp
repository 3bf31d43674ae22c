/*
 * Keeps the canvas controls in step with the document's component and background layers. It builds
 * items from a kind by cloning a template and installing the interaction's filter, removes
 * selected items along with their groups' windows, and finds group leaders and companions by their
 * consecutive numbers. capture and fragmentOf turn the items into a LayoutFile of rows,
 * canvas-relative places and settings. restore and follow bring the items back to a layout or a
 * model change, reusing items in place when the kinds line up and otherwise deleting and
 * rebuilding a range. Components are numbered from 2 and texts from 1 throughout.
 */
#include "app/component_editing.h"

#include "app/builtin_pictures.h"
#include "app/main_layout.h"
#include "components/kinds.h"
#include "document/settings_file.h"
#include "properties/property_host.h"
#include "properties/property_windows.h"

#include <QWidget>

#include <algorithm>

namespace vitrine {
using namespace Qt::StringLiterals;

ComponentEditing::ComponentEditing(EditorDocument& doc, CanvasItem* templateItem, TextItem* templateText,
                                   QObject* eventFilter, std::function<int()> canvasLeft,
                                   PropertyWindowManager* windows)
    : doc_(doc),
      templateItem_(templateItem),
      templateText_(templateText),
      eventFilter_(eventFilter),
      canvasLeft_(std::move(canvasLeft)),
      windows_(windows) {}

CanvasItem* ComponentEditing::makeCanvasItem(const KindInfo& kind) const {
    // The template gives the parent, the place and the cursor; a kind with an empty newSize keeps
    // the template's size.
    CanvasItem* item = CanvasItem::cloneOf(*templateItem_);
    if (!kind.newSize.isEmpty()) item->resize(kind.newSize);
    item->setPicture(kindPicture(kind));
    // Without the filter, the interaction would not see presses on the new item.
    if (eventFilter_) item->installEventFilter(eventFilter_);
    return item;
}

CanvasItem* ComponentEditing::newCanvasItem(const KindInfo& kind) {
    CanvasItem* item = makeCanvasItem(kind);
    // Registered before it is shown; rebuildFrom reads back the number it was given through
    // tagNumber.
    doc_.addComponent(kind.kind, item);
    item->show();
    return item;
}

void ComponentEditing::removeSelected(LayoutModel& model) {
    // A flag of 1 means a picture item is selected; any other value means the selected text.
    if (doc_.selection.canvasItemFlag == 1) {
        const int n = tagNumber(doc_.selection.item.data());
        const QString kind = doc_.components.getCell(n, col::Kind);
        if (const KindInfo* leader = leaderOfCompanion(kind)) {
            // A companion is not removed on its own: the group is hidden,
            // and the windows of the group show it hidden without running
            // their rules.
            if (windows_) {
                windows_->showGroupHidden(leader->kind);
                for (const Companion& c : leader->group->companions) windows_->showGroupHidden(c.kind);
            }
        } else if (findKind(kind) && windows_) {
            windows_->close(kind);
            if (const ItemGroup* group = groupLedBy(kind))
                for (const Companion& c : group->companions) windows_->close(c.kind);
        }
        // The model's entry is found by the item's number n, so n must still be the number of the
        // selected item.
        model.remove(model.componentAt(n));
    } else {
        const int t = tagNumber(doc_.selection.text.data());
        if (windows_) windows_->close(textKind().kind);
        model.remove(model.textAt(t));
    }
}

CanvasItem* ComponentEditing::registeredItem(QObject* object) const {
    // Only items that the document lists count; the template and any unlisted label give null.
    auto* item = qobject_cast<CanvasItem*>(object);
    if (!item || item == templateItem_) return nullptr;
    return doc_.items.indexOf(QPointer<CanvasItem>(item)) > 0 ? item : nullptr;
}

TextItem* ComponentEditing::registeredText(QObject* object) const {
    auto* item = qobject_cast<TextItem*>(object);
    if (!item || item == templateText_) return nullptr;
    return doc_.texts.indexOf(QPointer<TextItem>(item)) > 0 ? item : nullptr;
}

QWidget* ComponentEditing::selectedItem() const {
    if (doc_.selection.canvasItemFlag == 1) return doc_.selection.item.data();
    return doc_.selection.text.data();
}

int ComponentEditing::leaderOf(int number) const {
    const QString kind = doc_.components.getCell(number, col::Kind);
    if (groupLedBy(kind)) return number;
    // A companion at position p of its group (1 for the first) has its leader p numbers before it.
    // For example, companion number 7 at position 2 gives 5 if row 5 holds the leader's kind, and
    // otherwise gives -1.
    int position = 0;
    const KindInfo* leader = leaderOfCompanion(kind, &position);
    if (!leader || doc_.components.getCell(number - position, col::Kind) != leader->kind) return -1;
    return number - position;
}

QWidget* ComponentEditing::groupMember(int position) const {
    QWidget* selected = selectedItem();
    // Without a selected picture item, only position 0, meaning the selection itself, is answered.
    if (doc_.selection.canvasItemFlag != 1 || !selected) return position == 0 ? selected : nullptr;
    const int leader = leaderOf(tagNumber(selected));
    if (leader < 0) return position == 0 ? selected : nullptr;
    const QString leaderKind = doc_.components.getCell(leader, col::Kind);
    const ItemGroup* group = groupLedBy(leaderKind);
    // Position 0 is the leader and 1 up to the companion count are the companions in order; any
    // other position gives null.
    if (position < 0 || position > static_cast<int>(group->companions.size())) return nullptr;
    const QString expected =
        position == 0 ? leaderKind : group->companions[static_cast<std::size_t>(position - 1)].kind;
    const int member = leader + position;
    // The expected kind is checked, so a group broken by an earlier removal gives null rather than
    // an unrelated item.
    if (!doc_.items.contains(member) || doc_.components.getCell(member, col::Kind) != expected) return nullptr;
    return doc_.items.at(member).data();
}

int ComponentEditing::groupPosition() const {
    // Texts, plain components and leaders give 0; a companion gives its distance from its leader.
    if (doc_.selection.canvasItemFlag != 1) return 0;
    const int n = tagNumber(selectedItem());
    const int leader = leaderOf(n);
    return leader < 0 ? 0 : n - leader;
}

void ComponentEditing::moveCompanions(QWidget* leader, QPoint delta) {
    // A text's number counts among the texts: it leads no group.
    if (!registeredItem(leader)) return;
    const int n = tagNumber(leader);
    // Only a leader moves companions: a companion's leader lies before it, and a plain component
    // gives -1.
    if (leaderOf(n) != n) return;
    const ItemGroup* group = groupLedBy(doc_.components.getCell(n, col::Kind));
    const int count = static_cast<int>(group->companions.size());
    // The loop stops at the first number without an item, and it skips a row whose kind is not the
    // companion expected there.
    for (int i = 1; i <= count && doc_.items.contains(n + i); ++i) {
        if (doc_.components.getCell(n + i, col::Kind) != group->companions[static_cast<std::size_t>(i - 1)].kind) continue;
        if (CanvasItem* c = doc_.items.at(n + i)) c->move(c->pos() + delta);
    }
}

namespace {

QStringList rowCells(const Layer& layer, int row) {
    QStringList cells;
    for (int c = 0; c < layer.columnCount(); ++c) cells << layer.getCell(row, c);
    return cells;
}

void setRowCells(Layer& layer, int row, const QStringList& cells) {
    // Writes no more cells than the layer has columns, and leaves any columns beyond a shorter
    // list unchanged.
    for (int c = 0; c < std::min(static_cast<int>(cells.size()), layer.columnCount()); ++c) layer.setCell(row, c, cells[c]);
}

StoredItem stored(const Layer& layer, int row, const QWidget* item, QPoint origin, const SettingsFolder* folder,
                  const QString& prefix) {
    StoredItem s;
    s.cells = rowCells(layer, row);
    // Places are stored relative to the canvas origin, so a layout still fits when the canvas's
    // left edge moves.
    s.geometry = QRect(item->pos() - origin, item->size());
    s.visible = !item->isHidden();
    s.numbers = keptNumbers(item);
    // Without a folder or a settings prefix, no settings are read for the item.
    if (folder && !prefix.isEmpty()) {
        const SettingsSnapshot& file = folder->snapshot(prefix, row);
        s.hasSettingsFile = file.exists();
        s.settings = file.values();
    }
    return s;
}

void writeSettings(const StoredItem& s, const SettingsFolder* folder, const QString& prefix, int number) {
    // A file is written only when the stored item had one, so a missing file is never created
    // here.
    if (!folder || prefix.isEmpty() || !s.hasSettingsFile) return;
    std::vector<std::pair<QString, QString>> entries(s.settings.begin(), s.settings.end());
    folder->file(prefix, number).write(entries);
}

}  // namespace

LayoutFile ComponentEditing::capture(const SettingsFolder* folder) const {
    LayoutFile layout;
    // The module settings row of the background layer travels with the layout.
    layout.moduleRow = rowCells(doc_.background, ModuleSettingsRow);
    const QPoint origin(canvasLeft_(), kCanvasTop);
    // Components are numbered from 2; a number whose item is gone is skipped.
    for (int n = 2; n <= doc_.items.size(); ++n) {
        const CanvasItem* item = doc_.items.at(n).data();
        if (!item) continue;
        // A row of unknown kind is still stored, with its cells but no settings.
        const KindInfo* kind = findKind(doc_.components.getCell(n, col::Kind));
        layout.components.push_back(
            stored(doc_.components, n, item, origin, folder, kind ? kind->settingsPrefix : QString()));
    }
    for (int t = 1; t <= doc_.texts.size(); ++t)
        if (const TextItem* item = doc_.texts.at(t).data())
            layout.texts.push_back(stored(doc_.background, t, item, origin, folder, textKind().settingsPrefix));
    return layout;
}

LayoutFile ComponentEditing::fragmentOf(const std::vector<QWidget*>& items, const SettingsFolder* folder,
                                        std::vector<QPointer<CanvasItem>>* sources) const {
    LayoutFile fragment;
    const QPoint origin(canvasLeft_(), kCanvasTop);
    // Membership is decided by pointer, so the order of `items` does not matter: the rows are
    // walked by number.
    auto chosen = [&items](QWidget* w) { return std::find(items.begin(), items.end(), w) != items.end(); };
    for (int n = 2; n <= doc_.items.size(); ++n) {
        const CanvasItem* item = doc_.items.at(n).data();
        if (!item || !chosen(doc_.items.at(n).data())) continue;
        const QString kind = doc_.components.getCell(n, col::Kind);
        const KindInfo* info = findKind(kind);
        if (!info || leaderOfCompanion(kind)) continue;  // an arrow goes only with its carousel
        fragment.components.push_back(stored(doc_.components, n, item, origin, folder, info->settingsPrefix));
        if (sources) sources->push_back(doc_.items.at(n));
        // A leader brings every companion that follows it, chosen or not, so the fragment holds
        // whole groups.
        if (!info->group) continue;
        for (int i = 1; i <= static_cast<int>(info->group->companions.size()); ++i) {
            // A missing companion item, or a row of unknown kind, is left out of the fragment.
            const CanvasItem* c = doc_.items.contains(n + i) ? doc_.items.at(n + i).data() : nullptr;
            const KindInfo* companion = findKind(doc_.components.getCell(n + i, col::Kind));
            if (!c || !companion) continue;
            fragment.components.push_back(stored(doc_.components, n + i, c, origin, folder, companion->settingsPrefix));
            if (sources) sources->push_back(doc_.items.at(n + i));
        }
    }
    for (int t = 1; t <= doc_.texts.size(); ++t)
        if (const TextItem* item = doc_.texts.at(t).data(); item && chosen(doc_.texts.at(t).data()))
            fragment.texts.push_back(stored(doc_.background, t, item, origin, folder, textKind().settingsPrefix));
    return fragment;
}

void ComponentEditing::removeItems(const std::vector<QWidget*>& items, LayoutModel& model) {
    // From the last number back, so that each number still names its item.
    std::vector<std::pair<int, QWidget*>> components, texts;
    for (QWidget* w : items) {
        if (CanvasItem* c = registeredItem(w)) {
            const int n = tagNumber(c);
            const int leader = leaderOf(n);
            // A companion goes with its leader when that goes too; alone it hides its group.
            if (leader >= 0 && leader != n && doc_.items.contains(leader) &&
                std::find(items.begin(), items.end(), doc_.items.at(leader).data()) != items.end())
                continue;
            components.emplace_back(n, c);
        } else if (TextItem* t = registeredText(w)) {
            texts.emplace_back(tagNumber(t), t);
        }
    }
    // Sorted into descending numbers, so that removing a higher number never shifts a lower one:
    // items 3 and 5 are removed as 5, then 3.
    std::sort(components.begin(), components.end(), [](auto& a, auto& b) { return a.first > b.first; });
    std::sort(texts.begin(), texts.end(), [](auto& a, auto& b) { return a.first > b.first; });
    auto& sel = doc_.selection;
    for (auto& [n, w] : components) {
        // Checked again before each removal, since an earlier removal may have taken it out of the
        // document's list.
        if (!registeredItem(w)) continue;
        // removeSelected works on the document's selection, so each item is made the selection
        // before it is removed.
        sel.item = static_cast<CanvasItem*>(w);
        sel.canvasItemFlag = 1;
        removeSelected(model);
    }
    for (auto& [t, w] : texts) {
        if (!registeredText(w)) continue;
        sel.text = static_cast<TextItem*>(w);
        sel.canvasItemFlag = 0;
        removeSelected(model);
    }
}

bool ComponentEditing::fits(const LayoutFile& layout) {
    const std::vector<StoredItem>& items = layout.components;
    // The components must come as leaders each followed by exactly its companions in order. A
    // companion with no leader before it, an unknown kind, or a group cut short makes the layout
    // unfit.
    for (std::size_t i = 0; i < items.size();) {
        const QString kind = items[i].cells.value(col::Kind);
        const KindInfo* info = findKind(kind);
        if (!info || leaderOfCompanion(kind)) return false;  // unknown, or a companion without its leader
        ++i;
        if (info->group)
            for (const Companion& c : info->group->companions) {
                if (i >= items.size() || items[i].cells.value(col::Kind) != c.kind) return false;
                ++i;
            }
    }
    // Every text row must carry the text kind.
    return std::all_of(layout.texts.begin(), layout.texts.end(),
                       [](const StoredItem& t) { return t.cells.value(col::Kind) == textKind().kind; });
}

bool ComponentEditing::restoreInPlace(const LayoutFile& layout, const SettingsFolder* folder,
                                      std::vector<QWidget*>* changed) {
    // Only when every item is still there, of the same kind, and each
    // settings file can be brought to what the layout holds by writing keys.
    if (static_cast<int>(layout.components.size()) != doc_.items.size() - 1 ||
        static_cast<int>(layout.texts.size()) != doc_.texts.size())
        return false;
    // A file fits when it exists exactly when the stored one did and holds no key that the stored
    // settings lack, since writing keys cannot remove one.
    auto fileFits = [&](const StoredItem& s, const QString& prefix, int number) {
        if (prefix.isEmpty() || !folder) return true;
        const SettingsSnapshot& now = folder->snapshot(prefix, number);
        if (now.exists() != s.hasSettingsFile) return false;
        for (const auto& [key, value] : now.values())
            if (!s.settings.contains(key)) return false;
        return true;
    };
    // Layout component i must match number i+2 in kind and must still have its item.
    for (std::size_t i = 0; i < layout.components.size(); ++i) {
        const int n = static_cast<int>(i) + 2;
        const QString kind = layout.components[i].cells.value(col::Kind);
        const KindInfo* info = findKind(kind);
        if (!info || doc_.components.getCell(n, col::Kind) != kind || !doc_.items.at(n) ||
            !fileFits(layout.components[i], info->settingsPrefix, n))
            return false;
    }
    for (std::size_t i = 0; i < layout.texts.size(); ++i) {
        const int t = static_cast<int>(i) + 1;
        if (!doc_.texts.at(t) || !fileFits(layout.texts[i], textKind().settingsPrefix, t)) return false;
    }
    // Every check passes before anything changes, so a false return leaves the document untouched.
    setRowCells(doc_.background, ModuleSettingsRow, layout.moduleRow);
    const QPoint origin(canvasLeft_(), kCanvasTop);
    auto put = [&](QWidget* item, Layer& layer, int number, const StoredItem& s, const QString& prefix) {
        const QRect place(origin + s.geometry.topLeft(), s.geometry.size());
        if (item->geometry() != place) item->setGeometry(place);
        // isHidden equal to s.visible means the visibility differs from the stored one.
        if (item->isHidden() == s.visible) item->setVisible(s.visible);
        setKeptNumbers(item, s.numbers);
        // An item counts as changed when its cells or its settings were rewritten; a new place or
        // visibility alone does not add it.
        bool stored = rowCells(layer, number) != s.cells;
        setRowCells(layer, number, s.cells);
        // Keys are written over the current file; fileFits has already made sure that no extra key
        // remains.
        if (folder && !prefix.isEmpty() && s.hasSettingsFile && folder->snapshot(prefix, number).values() != s.settings) {
            writeSettings(s, folder, prefix, number);
            stored = true;
        }
        if (stored && changed) changed->push_back(item);
    };
    for (std::size_t i = 0; i < layout.components.size(); ++i) {
        const int n = static_cast<int>(i) + 2;
        put(doc_.items.at(n).data(), doc_.components, n, layout.components[i],
            findKind(layout.components[i].cells.value(col::Kind))->settingsPrefix);
    }
    for (std::size_t i = 0; i < layout.texts.size(); ++i) {
        const int t = static_cast<int>(i) + 1;
        put(doc_.texts.at(t).data(), doc_.background, t, layout.texts[i], textKind().settingsPrefix);
    }
    return true;
}

void ComponentEditing::restore(const LayoutFile& layout, const SettingsFolder* folder,
                               std::vector<QWidget*>* changed) {
    // A move, a resize or a save undone changes a few items: they are set
    // in place. An add or a removal changes the lists from some number on:
    // the items before it stay, those from it on are built again.
    if (restoreInPlace(layout, folder, changed)) return;
    // After replaceMiddle the components already match the layout, so all of them are kept, and
    // only the texts past the shorter of the two lists are rebuilt.
    replaceMiddle(layout, folder);
    rebuildFrom(layout, folder, static_cast<int>(layout.components.size()),
                std::min(static_cast<int>(layout.texts.size()), doc_.texts.size()));
    // What stayed takes the rest in place; should a settings file hold a key
    // the layout lacks, everything is built again.
    if (restoreInPlace(layout, folder, changed)) return;
    // When a settings file still holds a key the layout lacks, everything is rebuilt from nothing
    // and then set in place.
    rebuildFrom(layout, folder, 0, 0);
    restoreInPlace(layout, folder, changed);
}

void ComponentEditing::replaceMiddle(const LayoutFile& layout, const SettingsFolder* folder) {
    // The components both lists share at the start and at the end stay;
    // those between are taken away and the layout's built in their place.
    // Shared means the same row, place and visibility: of three pictures
    // the middle one removed, the third stays the third's item.
    const int now = doc_.items.size() - 1, wanted = static_cast<int>(layout.components.size());
    const QPoint origin(canvasLeft_(), kCanvasTop);
    auto same = [&](int i, int j) {
        const StoredItem& s = layout.components[static_cast<std::size_t>(j)];
        const CanvasItem* item = doc_.items.at(i + 2).data();
        return item && item->geometry() == QRect(origin + s.geometry.topLeft(), s.geometry.size()) &&
               item->isHidden() != s.visible && rowCells(doc_.components, i + 2) == s.cells;
    };
    auto kindWanted = [&](int i) { return layout.components[static_cast<std::size_t>(i)].cells.value(col::Kind); };
    int head = 0;
    while (head < now && head < wanted && same(head, head)) ++head;
    int tail = 0;
    while (tail < now - head && tail < wanted - head && same(now - 1 - tail, wanted - 1 - tail)) ++tail;
    // The items taken out of the lists are deleted here.
    for (const QPointer<CanvasItem>& item : doc_.removeComponents(head + 2, now - head - tail)) delete item.data();
    std::vector<std::pair<QString, QPointer<CanvasItem>>> added;
    for (int i = head; i < wanted - tail; ++i) {
        const KindInfo* kind = findKind(kindWanted(i));
        if (!kind) return;  // the layout fits: it names only kinds this editor has
        added.emplace_back(kind->kind, makeCanvasItem(*kind));
    }
    std::vector<CanvasItem*> shown;
    for (const auto& [kind, item] : added) shown.push_back(item.data());
    // Inserted at head+2, so the tail items take the numbers after the new ones.
    doc_.insertComponents(head + 2, std::move(added));
    // They lie under the components after them, as they did.
    const int after = head + 2 + static_cast<int>(shown.size());
    QWidget* above = doc_.items.contains(after) ? doc_.items.at(after).data() : nullptr;
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const int n = head + 2 + static_cast<int>(i);
        const StoredItem& s = layout.components[static_cast<std::size_t>(n - 2)];
        CanvasItem* item = shown[i];
        if (above) item->stackUnder(above);
        item->setGeometry(QRect(origin + s.geometry.topLeft(), s.geometry.size()));
        item->setVisible(s.visible);
        setKeptNumbers(item, s.numbers);
        setRowCells(doc_.components, n, s.cells);
        // Each new item takes its place, visibility, numbers, row and any settings file from the
        // layout entry at its number.
        writeSettings(s, folder, findKind(s.cells.value(col::Kind))->settingsPrefix, n);
    }
}

void ComponentEditing::rebuildFrom(const LayoutFile& layout, const SettingsFolder* folder, int keepComponents,
                                   int keepTexts) {
    // Everything after the first keepComponents components and keepTexts texts is taken out of the
    // lists and deleted.
    auto [items, texts] = doc_.truncate(keepComponents, keepTexts);
    for (const QPointer<CanvasItem>& item : items) delete item.data();
    for (const QPointer<TextItem>& item : texts) delete item.data();
    const QPoint origin(canvasLeft_(), kCanvasTop);
    for (std::size_t i = static_cast<std::size_t>(keepComponents); i < layout.components.size(); ++i) {
        const StoredItem& s = layout.components[i];
        const KindInfo* kind = findKind(s.cells.value(col::Kind));
        if (!kind) continue;
        // newCanvasItem registers and shows the item, and the number it was given places its row
        // and settings file.
        CanvasItem* item = newCanvasItem(*kind);
        const int n = tagNumber(item);
        item->setGeometry(QRect(origin + s.geometry.topLeft(), s.geometry.size()));
        item->setVisible(s.visible);
        setKeptNumbers(item, s.numbers);
        setRowCells(doc_.components, n, s.cells);
        writeSettings(s, folder, kind->settingsPrefix, n);
    }
    for (std::size_t i = static_cast<std::size_t>(keepTexts); i < layout.texts.size(); ++i) {
        const StoredItem& s = layout.texts[i];
        // Texts are cloned from the template directly, and addText gives each one its number.
        TextItem* item = TextItem::cloneOf(*templateText_);
        if (eventFilter_) item->installEventFilter(eventFilter_);
        const int t = doc_.addText(item);
        item->setGeometry(QRect(origin + s.geometry.topLeft(), s.geometry.size()));
        item->setVisible(s.visible);
        setRowCells(doc_.background, t, s.cells);
        writeSettings(s, folder, textKind().settingsPrefix, t);
    }
}

QPoint ComponentEditing::nextPlace() {
    // placements_ grows at every call, so each new item gets the next spot that newItemPlace
    // gives, expressed relative to the canvas origin.
    return newItemPlace(canvasLeft_(), placements_++) - QPoint(canvasLeft_(), kCanvasTop);
}

namespace {

// Makes the settings file of `prefix` and `number` hold exactly what `s` holds.
void writeExactly(const StoredItem& s, const SettingsFolder* folder, const QString& prefix, int number, bool* stored) {
    if (!folder || prefix.isEmpty()) return;
    const SettingsSnapshot& now = folder->snapshot(prefix, number);
    // Unlike writeSettings, any difference removes the file and writes it anew, so keys the stored
    // item lacks are dropped as well.
    if (now.exists() == s.hasSettingsFile && now.values() == s.settings) return;
    // When the stored item had no file, the removal leaves none, because writeSettings then writes
    // nothing.
    folder->removeFile(prefix, number);
    writeSettings(s, folder, prefix, number);
    *stored = true;
}

}  // namespace

void ComponentEditing::follow(const LayoutModel& model, const ModelChange& change, const SettingsFolder* folder,
                              std::vector<QWidget*>* changed) {
    // A module change touches only the background's module row.
    if (change.module) {
        setRowCells(doc_.background, ModuleSettingsRow, model.moduleRow());
        return;
    }
    const QPoint origin(canvasLeft_(), kCanvasTop);
    auto put = [&](QWidget* item, Layer& layer, int number, const StoredItem& s, const QString& prefix,
                   const std::vector<int>* numbers) {
        const QRect place(origin + s.geometry.topLeft(), s.geometry.size());
        if (item->geometry() != place) item->setGeometry(place);
        if (item->isHidden() == s.visible) item->setVisible(s.visible);
        // Texts pass no numbers, which leaves their property as it was.
        if (numbers) setKeptNumbers(item, *numbers);
        bool stored = rowCells(layer, number) != s.cells;
        setRowCells(layer, number, s.cells);
        writeExactly(s, folder, prefix, number, &stored);
        if (stored && changed) changed->push_back(item);
    };
    if (change.list == ItemList::Components) {
        const std::vector<ModelItem>& items = model.components();
        const int first = change.first + 2;
        // Items are reused only when as many rows are added as were removed and each row keeps its
        // kind; otherwise the range is deleted and built anew.
        bool inPlace = change.removed == change.added;
        for (int i = 0; inPlace && i < change.added; ++i)
            inPlace = doc_.components.getCell(first + i, col::Kind) ==
                      items[static_cast<std::size_t>(change.first + i)].item.cells.value(col::Kind);
        if (!inPlace) {
            for (const QPointer<CanvasItem>& item : doc_.removeComponents(first, change.removed)) delete item.data();
            std::vector<std::pair<QString, QPointer<CanvasItem>>> added;
            for (int i = 0; i < change.added; ++i) {
                const QString& kind = items[static_cast<std::size_t>(change.first + i)].item.cells.value(col::Kind);
                const KindInfo* info = findKind(kind);
                // An unknown kind still gets a bare template clone, so the item numbers stay in
                // step with the model's rows.
                added.emplace_back(kind, info ? makeCanvasItem(*info) : CanvasItem::cloneOf(*templateItem_));
            }
            // After the removal, `first` names the item that followed the range, and the new items
            // go under it.
            QWidget* above = doc_.items.contains(first) ? doc_.items.at(first).data() : nullptr;
            for (const auto& [kind, item] : added)
                if (above) item->stackUnder(above);
            doc_.insertComponents(first, std::move(added));
        }
        // Whether reused or rebuilt, each item of the range then takes its place, row, numbers and
        // settings from the model.
        for (int i = 0; i < change.added; ++i) {
            const ModelItem& m = items[static_cast<std::size_t>(change.first + i)];
            const KindInfo* info = findKind(m.item.cells.value(col::Kind));
            put(doc_.items.at(first + i).data(), doc_.components, first + i, m.item,
                info ? info->settingsPrefix : QString(), &model.numbers(m.id));
        }
        return;
    }
    const std::vector<ModelItem>& items = model.texts();
    // Texts are numbered from 1, while components start at 2.
    const int first = change.first + 1;
    // Texts carry no kind to compare, so only a change in their count rebuilds them.
    if (change.removed != change.added) {
        for (const QPointer<TextItem>& item : doc_.removeTexts(first, change.removed)) delete item.data();
        std::vector<QPointer<TextItem>> added;
        QWidget* above = doc_.texts.contains(first) ? doc_.texts.at(first).data() : nullptr;
        for (int i = 0; i < change.added; ++i) {
            TextItem* item = TextItem::cloneOf(*templateText_);
            if (eventFilter_) item->installEventFilter(eventFilter_);
            if (above) item->stackUnder(above);
            added.emplace_back(item);
        }
        doc_.insertTexts(first, std::move(added));
    }
    // Every text in the range is set from the model, including texts that were reused.
    for (int i = 0; i < change.added; ++i)
        put(doc_.texts.at(first + i).data(), doc_.background, first + i,
            items[static_cast<std::size_t>(change.first + i)].item, textKind().settingsPrefix, nullptr);
}

}  // namespace vitrine
