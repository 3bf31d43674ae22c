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

CanvasItem* ComponentEditing::newCanvasItem(const KindInfo& kind) {
    CanvasItem* item = CanvasItem::cloneOf(*templateItem_);
    if (!kind.newSize.isEmpty()) item->resize(kind.newSize);
    item->setPicture(kindPicture(kind));
    if (eventFilter_) item->installEventFilter(eventFilter_);
    doc_.addComponent(kind.kind, item);
    item->show();
    return item;
}

CanvasItem* ComponentEditing::addComponent(const KindInfo& kind) {
    if (leaderOfCompanion(kind.kind)) return nullptr;
    CanvasItem* item = newCanvasItem(kind);
    item->move(newItemPlace(canvasLeft_(), placements_++));
    if (kind.group) {
        doc_.components.setCell(tagNumber(item), kind.group->flagColumn, kind.group->shownFlag);
        const QRect l = item->geometry();
        for (const Companion& c : kind.group->companions) {
            const KindInfo* info = findKind(c.kind);
            if (!info) continue;
            CanvasItem* companion = newCanvasItem(*info);
            // Inside the leader's bottom corner.
            const int left = c.rightCorner ? l.x() + l.width() - companion->width() : l.x();
            companion->move(left, l.y() + l.height() - companion->height());
        }
    }
    return item;
}

TextItem* ComponentEditing::addText() {
    TextItem* item = TextItem::cloneOf(*templateText_);
    item->resize(textKind().newSize);
    item->move(newItemPlace(canvasLeft_(), placements_++));
    if (eventFilter_) item->installEventFilter(eventFilter_);
    doc_.addText(item);
    item->show();
    return item;
}

void ComponentEditing::removeSelected() {
    if (doc_.selection.canvasItemFlag == 1) {
        const int n = tagNumber(doc_.selection.item.data());
        const QString kind = doc_.components.getCell(n, col::Kind);
        if (const KindInfo* leader = leaderOfCompanion(kind)) {
            // A companion is not removed on its own: the group is hidden,
            // and the windows of the group show it hidden without running
            // their rules.
            showGroupOf(n, false, true);
            if (windows_) {
                windows_->showGroupHidden(leader->kind);
                for (const Companion& c : leader->group->companions) windows_->showGroupHidden(c.kind);
            }
        } else if (findKind(kind) && windows_) {
            windows_->close(kind);
            if (const ItemGroup* group = groupLedBy(kind))
                for (const Companion& c : group->companions) windows_->close(c.kind);
        }
        for (const QPointer<CanvasItem>& item : doc_.removeComponent(n)) delete item.data();
    } else {
        const int t = tagNumber(doc_.selection.text.data());
        if (windows_) windows_->close(textKind().kind);
        for (const QPointer<TextItem>& item : doc_.removeText(t)) delete item.data();
    }
}

CanvasItem* ComponentEditing::registeredItem(QObject* object) const {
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
    int position = 0;
    const KindInfo* leader = leaderOfCompanion(kind, &position);
    if (!leader || doc_.components.getCell(number - position, col::Kind) != leader->kind) return -1;
    return number - position;
}

void ComponentEditing::showGroupOf(int number, bool shown, bool record) {
    const int leader = leaderOf(number);
    if (leader < 0) return;
    const ItemGroup* group = groupLedBy(doc_.components.getCell(leader, col::Kind));
    const int count = static_cast<int>(group->companions.size());
    for (int i = 1; i <= count; ++i)
        if (doc_.items.contains(leader + i))
            if (CanvasItem* c = doc_.items.at(leader + i)) c->setVisible(shown);
    if (record) doc_.components.setCell(leader, group->flagColumn, shown ? group->shownFlag : group->hiddenFlag);
}

QWidget* ComponentEditing::groupMember(int position) const {
    QWidget* selected = selectedItem();
    if (doc_.selection.canvasItemFlag != 1 || !selected) return position == 0 ? selected : nullptr;
    const int leader = leaderOf(tagNumber(selected));
    if (leader < 0) return position == 0 ? selected : nullptr;
    const QString leaderKind = doc_.components.getCell(leader, col::Kind);
    const ItemGroup* group = groupLedBy(leaderKind);
    if (position < 0 || position > static_cast<int>(group->companions.size())) return nullptr;
    const QString expected =
        position == 0 ? leaderKind : group->companions[static_cast<std::size_t>(position - 1)].kind;
    const int member = leader + position;
    if (!doc_.items.contains(member) || doc_.components.getCell(member, col::Kind) != expected) return nullptr;
    return doc_.items.at(member).data();
}

int ComponentEditing::groupPosition() const {
    if (doc_.selection.canvasItemFlag != 1) return 0;
    const int n = tagNumber(selectedItem());
    const int leader = leaderOf(n);
    return leader < 0 ? 0 : n - leader;
}

void ComponentEditing::showGroup(bool shown) {
    if (doc_.selection.canvasItemFlag != 1 || !selectedItem()) return;
    const int n = tagNumber(selectedItem());
    showGroupOf(n, shown, leaderOf(n) == n);
}

void ComponentEditing::moveCompanions(QWidget* leader, QPoint delta) {
    // A text's number counts among the texts: it leads no group.
    if (!registeredItem(leader)) return;
    const int n = tagNumber(leader);
    if (leaderOf(n) != n) return;
    const ItemGroup* group = groupLedBy(doc_.components.getCell(n, col::Kind));
    const int count = static_cast<int>(group->companions.size());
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
    for (int c = 0; c < std::min(static_cast<int>(cells.size()), layer.columnCount()); ++c) layer.setCell(row, c, cells[c]);
}

StoredItem stored(const Layer& layer, int row, const QWidget* item, QPoint origin, const SettingsFolder* folder,
                  const QString& prefix) {
    StoredItem s;
    s.cells = rowCells(layer, row);
    s.geometry = QRect(item->pos() - origin, item->size());
    s.visible = !item->isHidden();
    s.numbers = keptNumbers(item);
    if (folder && !prefix.isEmpty()) {
        const SettingsSnapshot& file = folder->snapshot(prefix, row);
        s.hasSettingsFile = file.exists();
        s.settings = file.values();
    }
    return s;
}

void writeSettings(const StoredItem& s, const SettingsFolder* folder, const QString& prefix, int number) {
    if (!folder || prefix.isEmpty() || !s.hasSettingsFile) return;
    std::vector<std::pair<QString, QString>> entries(s.settings.begin(), s.settings.end());
    folder->file(prefix, number).write(entries);
}

}  // namespace

void ComponentEditing::followCompanionOffset(QWidget* companion, const SettingsFolder* folder) {
    const int n = tagNumber(companion);
    int position = 0;
    const KindInfo* leader = leaderOfCompanion(doc_.components.getCell(n, col::Kind), &position);
    const int l = leaderOf(n);
    if (!leader || l < 0 || !folder || leader->settingsPrefix.isEmpty()) return;
    if (doc_.components.getCell(l, col::Saved) != u"1"_s || !doc_.items.contains(l)) return;
    const Companion& c = leader->group->companions[static_cast<std::size_t>(position - 1)];
    const CanvasItem* leaderItem = doc_.items.at(l).data();
    if (c.offsetLeftKey.isEmpty() || !leaderItem) return;
    const QPoint offset = companion->pos() - leaderItem->pos();
    folder->file(leader->settingsPrefix, l)
        .write({{c.offsetLeftKey, QString::number(offset.x())}, {c.offsetTopKey, QString::number(offset.y())}});
}

LayoutFile ComponentEditing::capture(const SettingsFolder* folder) const {
    LayoutFile layout;
    layout.moduleRow = rowCells(doc_.background, ModuleSettingsRow);
    const QPoint origin(canvasLeft_(), kCanvasTop);
    for (int n = 2; n <= doc_.items.size(); ++n) {
        const CanvasItem* item = doc_.items.at(n).data();
        if (!item) continue;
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
    auto chosen = [&items](QWidget* w) { return std::find(items.begin(), items.end(), w) != items.end(); };
    for (int n = 2; n <= doc_.items.size(); ++n) {
        const CanvasItem* item = doc_.items.at(n).data();
        if (!item || !chosen(doc_.items.at(n).data())) continue;
        const QString kind = doc_.components.getCell(n, col::Kind);
        const KindInfo* info = findKind(kind);
        if (!info || leaderOfCompanion(kind)) continue;  // an arrow goes only with its carousel
        fragment.components.push_back(stored(doc_.components, n, item, origin, folder, info->settingsPrefix));
        if (sources) sources->push_back(doc_.items.at(n));
        if (!info->group) continue;
        for (int i = 1; i <= static_cast<int>(info->group->companions.size()); ++i) {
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

std::vector<QWidget*> ComponentEditing::append(const LayoutFile& fragment, const SettingsFolder* folder, QPoint shift) {
    std::vector<QWidget*> added;
    const QPoint origin(canvasLeft_(), kCanvasTop);
    for (const StoredItem& s : fragment.components) {
        const KindInfo* kind = findKind(s.cells.value(col::Kind));
        if (!kind) continue;
        CanvasItem* item = newCanvasItem(*kind);
        const int n = tagNumber(item);
        item->setGeometry(QRect(origin + s.geometry.topLeft() + shift, s.geometry.size()));
        item->setVisible(s.visible);
        setRowCells(doc_.components, n, s.cells);
        writeSettings(s, folder, kind->settingsPrefix, n);
        if (!leaderOfCompanion(kind->kind)) added.push_back(item);
    }
    for (const StoredItem& s : fragment.texts) {
        TextItem* item = TextItem::cloneOf(*templateText_);
        if (eventFilter_) item->installEventFilter(eventFilter_);
        const int t = doc_.addText(item);
        item->setGeometry(QRect(origin + s.geometry.topLeft() + shift, s.geometry.size()));
        item->setVisible(s.visible);
        setRowCells(doc_.background, t, s.cells);
        writeSettings(s, folder, textKind().settingsPrefix, t);
        added.push_back(item);
    }
    return added;
}

void ComponentEditing::removeItems(const std::vector<QWidget*>& items) {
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
    std::sort(components.begin(), components.end(), [](auto& a, auto& b) { return a.first > b.first; });
    std::sort(texts.begin(), texts.end(), [](auto& a, auto& b) { return a.first > b.first; });
    auto& sel = doc_.selection;
    for (auto& [n, w] : components) {
        if (!registeredItem(w)) continue;
        sel.item = static_cast<CanvasItem*>(w);
        sel.canvasItemFlag = 1;
        removeSelected();
    }
    for (auto& [t, w] : texts) {
        if (!registeredText(w)) continue;
        sel.text = static_cast<TextItem*>(w);
        sel.canvasItemFlag = 0;
        removeSelected();
    }
}

bool ComponentEditing::fits(const LayoutFile& layout) {
    const std::vector<StoredItem>& items = layout.components;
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
    auto fileFits = [&](const StoredItem& s, const QString& prefix, int number) {
        if (prefix.isEmpty() || !folder) return true;
        const SettingsSnapshot& now = folder->snapshot(prefix, number);
        if (now.exists() != s.hasSettingsFile) return false;
        for (const auto& [key, value] : now.values())
            if (!s.settings.contains(key)) return false;
        return true;
    };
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
    setRowCells(doc_.background, ModuleSettingsRow, layout.moduleRow);
    const QPoint origin(canvasLeft_(), kCanvasTop);
    auto put = [&](QWidget* item, Layer& layer, int number, const StoredItem& s, const QString& prefix) {
        const QRect place(origin + s.geometry.topLeft(), s.geometry.size());
        if (item->geometry() != place) item->setGeometry(place);
        if (item->isHidden() == s.visible) item->setVisible(s.visible);
        setKeptNumbers(item, s.numbers);
        bool stored = rowCells(layer, number) != s.cells;
        setRowCells(layer, number, s.cells);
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
    // in place; anything else is built again.
    if (restoreInPlace(layout, folder, changed)) return;
    auto [items, texts] = doc_.clear();
    for (const QPointer<CanvasItem>& item : items) delete item.data();
    for (const QPointer<TextItem>& item : texts) delete item.data();
    setRowCells(doc_.background, ModuleSettingsRow, layout.moduleRow);
    const QPoint origin(canvasLeft_(), kCanvasTop);
    for (const StoredItem& s : layout.components) {
        const KindInfo* kind = findKind(s.cells.value(col::Kind));
        if (!kind) continue;
        CanvasItem* item = newCanvasItem(*kind);
        const int n = tagNumber(item);
        item->setGeometry(QRect(origin + s.geometry.topLeft(), s.geometry.size()));
        item->setVisible(s.visible);
        setKeptNumbers(item, s.numbers);
        setRowCells(doc_.components, n, s.cells);
        writeSettings(s, folder, kind->settingsPrefix, n);
    }
    for (const StoredItem& s : layout.texts) {
        TextItem* item = TextItem::cloneOf(*templateText_);
        if (eventFilter_) item->installEventFilter(eventFilter_);
        const int t = doc_.addText(item);
        item->setGeometry(QRect(origin + s.geometry.topLeft(), s.geometry.size()));
        item->setVisible(s.visible);
        setRowCells(doc_.background, t, s.cells);
        writeSettings(s, folder, textKind().settingsPrefix, t);
    }
}

}  // namespace vitrine
