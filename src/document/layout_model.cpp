/*
 * Keeps the layout as two lists of ModelItem, components numbered from 2 and texts from 1, plus
 * the module row, and changes them only through undoable steps. Each edit builds Runs (a list, a
 * first index, and the items before and after) and pushes them as a ModelEdit, whose redo and undo
 * call apply; apply splices the list, drops cached settings snapshots of the ids it touches,
 * mirrors the rows into the two layers through putRows and emits changed. writeSettingsFiles then
 * brings the settings folder in line with each change.
 */
#include "document/layout_model.h"

#include "components/kinds.h"
#include "properties/window_form.h"

#include <QUndoCommand>

#include <algorithm>

namespace vitrine {
using namespace Qt::StringLiterals;

// One step: runs of items replaced, and the module row.
class ModelEdit : public QUndoCommand {
public:
    // Runs are applied in order on redo and in reverse on undo; module holds the row before and
    // after, when the step changes it.
    ModelEdit(LayoutModel& model, const QString& text, std::vector<LayoutModel::Run> runs,
              std::optional<std::pair<QStringList, QStringList>> module, QString mergeKey)
        : QUndoCommand(text),
          model_(model),
          runs_(std::move(runs)),
          module_(std::move(module)),
          mergeKey_(std::move(mergeKey)),
          // A merge only joins steps of one gesture: the step before must be
          // the newest one and carry the same key.
          joinsPrevious_(!mergeKey_.isEmpty() && mergeKey_ == model.lastMergeKey_ &&
                         model.stack_.index() == model.stack_.count()) {}

    // QUndoStack::push calls redo at once; pushed_ tells that first call (replay false) from a
    // redo after an undo (replay true), and a replay forgets the last merge key so a later edit
    // cannot join a step that was undone and redone.
    void redo() override {
        const bool replay = pushed_;
        if (replay) model_.lastMergeKey_.clear();
        pushed_ = true;
        for (const LayoutModel::Run& r : runs_) model_.apply(r.list, r.first, r.before, r.after, replay);
        if (module_) putModule(module_->second, replay);
    }
    void undo() override {
        // The module row is restored first and runs are unwound in reverse with before and after
        // swapped, mirroring redo's order.
        model_.lastMergeKey_.clear();
        if (module_) putModule(module_->first, true);
        for (auto r = runs_.rbegin(); r != runs_.rend(); ++r)
            model_.apply(r->list, r->first, r->after, r->before, true);
    }
    // QUndoStack only tries mergeWith between commands of the same id, so only keyed steps can
    // merge and -1 opts out.
    int id() const override { return mergeKey_.isEmpty() ? -1 : 1; }
    bool mergeWith(const QUndoCommand* other) override {
        const auto* next = static_cast<const ModelEdit*>(other);  // every command with an id is one
        if (!next->joinsPrevious_ || next->mergeKey_ != mergeKey_ || next->runs_.size() != runs_.size() ||
            next->module_.has_value() != module_.has_value())
            return false;
        for (std::size_t i = 0; i < runs_.size(); ++i) {
            const LayoutModel::Run &mine = runs_[i], &theirs = next->runs_[i];
            // Each new run must start where this one ends: same list, same first index, and its
            // before equal to this after. For example, with step A moving an item from x to y and
            // step B from y to z, the merged step goes from x to z.
            if (theirs.list != mine.list || theirs.first != mine.first || theirs.before != mine.after) return false;
        }
        // Keeps its own before and takes the next step's after, so undoing the merged step returns
        // to the state before the whole gesture.
        for (std::size_t i = 0; i < runs_.size(); ++i) runs_[i].after = next->runs_[i].after;
        if (module_) module_->second = next->module_->second;
        return true;
    }

private:
    void putModule(const QStringList& row, bool replay) {
        // Writes the row into the model and into background row 0 before notifying, so listeners
        // read the new values.
        model_.moduleRow_ = row;
        model_.putModuleRow();
        emit model_.changed(ModelChange{.module = true, .replay = replay});
    }

    LayoutModel& model_;
    std::vector<LayoutModel::Run> runs_;
    std::optional<std::pair<QStringList, QStringList>> module_;
    QString mergeKey_;
    bool joinsPrevious_;
    bool pushed_ = false;
};

namespace {

const KindInfo* kindOf(const ModelItem& m, ItemList list) {
    // Every text shares the text kind; a component's kind is looked up from cell 0 and is null
    // when unknown.
    return list == ItemList::Texts ? &textKind() : findKind(m.item.cells.value(col::Kind));
}

QStringList emptyRow(int columns, const QString& kind) {
    // A row of empty strings with only the kind cell set; columns must exceed col::Kind.
    QStringList cells(columns, QString());
    cells[col::Kind] = kind;
    return cells;
}

void mergeKeys(StoredItem& item, const std::vector<std::pair<QString, QString>>& keys) {
    // Later keys overwrite existing ones; any key marks the item as having a settings file, while
    // an empty list leaves that flag as it was.
    for (const auto& [key, value] : keys) item.settings.insert_or_assign(key, value);
    if (!keys.empty()) item.hasSettingsFile = true;
}

void setCells(StoredItem& item, const std::vector<std::pair<int, QString>>& cells) {
    // Columns outside the row are ignored.
    for (const auto& [column, value] : cells)
        if (column >= 0 && column < item.cells.size()) item.cells[column] = value;
}

bool isSaved(const StoredItem& item) { return item.cells.value(col::Saved) == u"1"_s; }

}  // namespace

void LayoutModel::putModuleRow() {
    // value() yields empty text for columns the stored row lacks, and entries beyond the layer's
    // width are dropped.
    for (int c = 0; c < backgroundLayer_.columnCount(); ++c)
        backgroundLayer_.setCell(ModuleSettingsRow, c, moduleRow_.value(c));
}

LayoutModel::LayoutModel(QObject* parent) : QObject(parent), textPrefix_(textKind().settingsPrefix) {
    // The module row starts as empty strings, one per background column.
    moduleRow_ = QStringList(BackgroundLayer().columnCount(), QString());
    stack_.setUndoLimit(0);  // every step stays
}

const ModelItem* LayoutModel::find(ItemId id) const {
    for (ItemList list : {ItemList::Components, ItemList::Texts})
        for (const ModelItem& m : items(list))
            if (m.id == id) return &m;
    return nullptr;
}

std::optional<ItemList> LayoutModel::listOf(ItemId id) const {
    for (ItemList list : {ItemList::Components, ItemList::Texts})
        for (const ModelItem& m : items(list))
            if (m.id == id) return list;
    return std::nullopt;
}

// Index 0 in components_ is number 2 and in texts_ number 1, matching the layer rows; 0 means the
// id is in neither list.
int LayoutModel::numberOf(ItemId id) const {
    for (std::size_t i = 0; i < components_.size(); ++i)
        if (components_[i].id == id) return static_cast<int>(i) + 2;
    for (std::size_t i = 0; i < texts_.size(); ++i)
        if (texts_[i].id == id) return static_cast<int>(i) + 1;
    return 0;
}

ItemId LayoutModel::componentAt(int number) const {
    // The inverse of numberOf for components; 0 stands for no item.
    return number >= 2 && number - 2 < static_cast<int>(components_.size()) ? components_[number - 2].id : 0;
}

ItemId LayoutModel::textAt(int number) const {
    return number >= 1 && number - 1 < static_cast<int>(texts_.size()) ? texts_[number - 1].id : 0;
}

// The drawn numbers are kept apart from the items, keyed by id, so runTo's comparisons never see
// them.
const std::vector<int>& LayoutModel::numbers(ItemId id) const {
    static const std::vector<int> none;
    const auto it = numbers_.find(id);
    return it == numbers_.end() ? none : it->second;
}

LayoutFile LayoutModel::file() const {
    LayoutFile layout;
    layout.moduleRow = moduleRow_;
    for (const ModelItem& m : components_) {
        layout.components.push_back(m.item);
        // Numbers are put back into each stored component so a written file keeps them; texts
        // carry none.
        layout.components.back().numbers = numbers(m.id);
    }
    for (const ModelItem& m : texts_) layout.texts.push_back(m.item);
    return layout;
}

// Brings the layer rows of items first .. first+added-1 in line with the vector after a splice
// that removed `removed` and added `added`. When the counts differ, rows are deleted and
// reinserted so later rows shift; equal counts overwrite in place. For example, a component splice
// at index 3 removing 2 and adding 1 deletes row 5 twice, inserts one empty row 5, then fills it.
void LayoutModel::putRows(ItemList list, int first, int removed, int added) {
    auto put = [](Layer& layer, int row, const QStringList& cells) {
        // Cells beyond the layer's width are dropped and missing ones cleared, so no stale text
        // remains in the row.
        const int n = std::min(static_cast<int>(cells.size()), layer.columnCount());
        for (int c = 0; c < n; ++c) layer.setCell(row, c, cells[c]);
        for (int c = n; c < layer.columnCount(); ++c) layer.setCell(row, c, QString());
    };
    Layer& layer = list == ItemList::Components ? static_cast<Layer&>(componentLayer_) : backgroundLayer_;
    const int base = list == ItemList::Components ? 2 : 1;
    const std::vector<ModelItem>& v = items(list);
    if (removed != added) {
        for (int i = 0; i < removed; ++i) layer.deleteRow(base + first);
        layer.insertRows(base + first, added);
    }
    for (int i = first; i < first + added; ++i) put(layer, base + i, v[static_cast<std::size_t>(i)].item.cells);
}

// Builds the snapshot lazily from the item's stored values and caches it per id in files_, which
// apply clears for every id it touches. The cache entry keeps its kind's prefix, so asking with a
// prefix the kind does not own gives none().
const SettingsSnapshot& LayoutModel::settingsFile(QStringView prefix, int number) const {
    if (prefix.isEmpty()) return SettingsSnapshot::none();
    // The text prefix selects the text list; any other prefix is looked up among the components.
    const bool text = prefix == textPrefix_;
    const std::vector<ModelItem>& v = text ? texts_ : components_;
    const int index = number - (text ? 1 : 2);
    if (index < 0 || index >= static_cast<int>(v.size())) return SettingsSnapshot::none();
    const ModelItem& m = v[static_cast<std::size_t>(index)];
    auto it = files_.find(m.id);
    if (it == files_.end()) {
        const KindInfo* kind = text ? &textKind() : findKind(m.item.cells.value(col::Kind));
        File f{kind ? kind->settingsPrefix : QString(),
               std::make_shared<const SettingsSnapshot>(
                   SettingsSnapshot::fromValues(m.item.settings, m.item.hasSettingsFile))};
        it = files_.emplace(m.id, std::move(f)).first;
    }
    return it->second.prefix == prefix ? *it->second.snapshot : SettingsSnapshot::none();
}

// Returns the first index and length of the run of consecutive components forming the group that
// holds index, or {index, 1} when it is in none. A companion at position p points back p items to
// its leader, and the run then covers as many of the group's companions as follow in order; for
// example, index 6 with position 2 gives leader 4 and, with two companions in place, {4, 3}.
std::pair<int, int> LayoutModel::groupRun(int index) const {
    const QString& kind = components_[static_cast<std::size_t>(index)].item.cells.value(col::Kind);
    int leader = index;
    int position = 0;
    if (const KindInfo* l = leaderOfCompanion(kind, &position)) {
        leader = index - position;
        if (leader < 0 || components_[static_cast<std::size_t>(leader)].item.cells.value(col::Kind) != l->kind)
            return {index, 1};
    }
    const ItemGroup* group = groupLedBy(components_[static_cast<std::size_t>(leader)].item.cells.value(col::Kind));
    if (!group) return {index, 1};
    int count = 1;
    for (const Companion& c : group->companions) {
        const std::size_t at = static_cast<std::size_t>(leader + count);
        if (at >= components_.size() || components_[at].item.cells.value(col::Kind) != c.kind) break;
        ++count;
    }
    // A companion beyond the matched run, as when an earlier companion is missing, is treated as
    // standing alone.
    if (index >= leader + count) return {index, 1};
    return {leader, count};
}

// Equal sizes overwrite in place; otherwise the out items are erased and the in items inserted at
// the same index. Cached snapshots of both sides are dropped so settingsFile rebuilds them from
// the new values.
void LayoutModel::apply(ItemList list, int first, const std::vector<ModelItem>& out, const std::vector<ModelItem>& in,
                        bool replay) {
    std::vector<ModelItem>& v = items(list);
    const auto at = v.begin() + first;
    if (out.size() == in.size()) {
        std::copy(in.begin(), in.end(), at);
    } else {
        const auto after = v.erase(at, at + static_cast<std::ptrdiff_t>(out.size()));
        v.insert(after, in.begin(), in.end());
    }
    for (const ModelItem& m : out) files_.erase(m.id);
    for (const ModelItem& m : in) files_.erase(m.id);
    putRows(list, first, static_cast<int>(out.size()), static_cast<int>(in.size()));
    emit changed(ModelChange{.list = list, .first = first, .removed = static_cast<int>(out.size()),
                             .added = static_cast<int>(in.size()), .replay = replay});
}

bool LayoutModel::push(const QString& text, Run run, const QString& mergeKey) {
    // An unchanged run makes no step; the result says whether one was pushed.
    if (run.before == run.after) return false;
    std::vector<Run> runs;
    runs.push_back(std::move(run));
    return pushRuns(text, std::move(runs), std::nullopt, mergeKey);
}

bool LayoutModel::pushModule(const QString& text, const QStringList& after) {
    if (after == moduleRow_) return false;
    return pushRuns(text, {}, std::pair{moduleRow_, after}, {});
}

bool LayoutModel::pushRuns(const QString& text, std::vector<Run> runs,
                           std::optional<std::pair<QStringList, QStringList>> module, const QString& mergeKey) {
    if (runs.empty() && !module) return false;
    stack_.push(new ModelEdit(*this, text, std::move(runs), std::move(module), mergeKey));
    // Recorded after the push, so the new command's constructor compared its key against the step
    // before it.
    lastMergeKey_ = mergeKey;
    return true;
}

namespace {

// Like operator== but ignoring numbers, which runTo clears in the items it builds.
bool sameItem(const StoredItem& a, const StoredItem& b) {
    return a.cells == b.cells && a.geometry == b.geometry && a.visible == b.visible && a.settings == b.settings &&
           a.hasSettingsFile == b.hasSettingsFile;
}

}  // namespace

// Finds the single changed stretch between the current list and after by trimming a common head
// and tail, and returns a run replacing it, or nullopt when they match. For example, now A B C D
// and after A X D give head 1, tail 1, before {B, C} and after {X}. The tail loop is bounded by
// what the head left, so the two never overlap.
std::optional<LayoutModel::Run> LayoutModel::runTo(ItemList list, const std::vector<StoredItem>& after) {
    const std::vector<ModelItem>& now = items(list);
    std::size_t head = 0;
    while (head < now.size() && head < after.size() && sameItem(now[head].item, after[head])) ++head;
    std::size_t tail = 0;
    while (tail < now.size() - head && tail < after.size() - head &&
           sameItem(now[now.size() - 1 - tail].item, after[after.size() - 1 - tail]))
        ++tail;
    if (head == now.size() && head == after.size()) return std::nullopt;
    Run run{.list = list, .first = static_cast<int>(head)};
    run.before.assign(now.begin() + static_cast<std::ptrdiff_t>(head), now.end() - static_cast<std::ptrdiff_t>(tail));
    // Old and new items are paired by position only when the stretch keeps its length; otherwise
    // every new item gets a fresh id.
    const bool inPlace = run.before.size() == after.size() - head - tail;
    for (std::size_t i = head; i < after.size() - tail; ++i) {
        // An item changed in place keeps its identity; one added is new.
        const ModelItem* was = inPlace ? &now[i] : nullptr;
        // The id also survives only when the kind is unchanged, so a row whose kind was replaced
        // counts as a new item.
        ModelItem m{was && was->item.cells.value(col::Kind) == after[i].cells.value(col::Kind) ? was->id : newId(),
                    after[i]};
        m.item.numbers.clear();
        run.after.push_back(std::move(m));
    }
    return run;
}

// Pushes at most one run per list plus the module change as a single step; numbers are recorded
// even when nothing else changed.
bool LayoutModel::commit(const LayoutFile& after, const QString& text, const QString& mergeKey) {
    std::vector<Run> runs;
    if (std::optional<Run> r = runTo(ItemList::Components, after.components)) runs.push_back(std::move(*r));
    if (std::optional<Run> r = runTo(ItemList::Texts, after.texts)) runs.push_back(std::move(*r));
    std::optional<std::pair<QStringList, QStringList>> module;
    if (after.moduleRow != moduleRow_) module = std::pair{moduleRow_, after.moduleRow};
    const bool stepped = pushRuns(text, std::move(runs), std::move(module), mergeKey);
    // After the push, so components_ already holds the new items and componentAt finds them by
    // number.
    keepNumbersOf(after);
    return stepped;
}

void LayoutModel::keepNumbersOf(const LayoutFile& layout) {
    std::map<int, std::vector<int>> byNumber;
    // The i-th component of the layout is number i + 2, limited to the components the model now
    // holds.
    for (std::size_t i = 0; i < layout.components.size() && i < components_.size(); ++i)
        byNumber[static_cast<int>(i) + 2] = layout.components[i].numbers;
    keepNumbers(byNumber);
}

// Returns 0 for unknown kinds, kinds of the other layer and companions, which only arrive with
// their leader. A leader gets its flag set to shown and one new item per companion kind found,
// each inside the leader's bottom corner: a leader at (100, 50) sized 300 by 200 puts a 20 by 30
// right-corner companion at (380, 220).
ItemId LayoutModel::addComponent(const QString& kind, QPoint place) {
    const KindInfo* info = findKind(kind);
    if (!info || info->layer != KindLayer::Components || leaderOfCompanion(kind)) return 0;
    // The column count is taken once from a fresh layer.
    static const int columns = ComponentLayer().columnCount();
    Run run{.list = ItemList::Components, .first = static_cast<int>(components_.size())};
    ModelItem leader{newId(), {}};
    leader.item.cells = emptyRow(columns, info->kind);
    leader.item.geometry = QRect(place, info->newSize);
    const QRect l = leader.item.geometry;
    if (info->group) leader.item.cells[info->group->flagColumn] = info->group->shownFlag;
    run.after.push_back(leader);
    if (info->group)
        for (const Companion& c : info->group->companions) {
            const KindInfo* ci = findKind(c.kind);
            if (!ci) continue;
            ModelItem companion{newId(), {}};
            companion.item.cells = emptyRow(columns, ci->kind);
            // Inside the leader's bottom corner.
            const QSize size = ci->newSize;
            const int left = c.rightCorner ? l.x() + l.width() - size.width() : l.x();
            companion.item.geometry = QRect(QPoint(left, l.y() + l.height() - size.height()), size);
            run.after.push_back(companion);
        }
    push(u"添加%1"_s.arg(info->kind), std::move(run));
    return leader.id;
}

ItemId LayoutModel::addText(QPoint place) {
    static const int columns = BackgroundLayer().columnCount();
    Run run{.list = ItemList::Texts, .first = static_cast<int>(texts_.size())};
    ModelItem text{newId(), {}};
    text.item.cells = emptyRow(columns, textKind().kind);
    text.item.geometry = QRect(place, textKind().newSize);
    run.after.push_back(text);
    push(u"添加文字"_s, std::move(run));
    return text.id;
}

// A text goes alone. A companion is hidden with its group, recording the flag, instead of removed.
// Other kinds take removalSpan(kind) items from this one, cut at the list's end; a span of 0 or
// less leaves the layout as it is and returns false.
bool LayoutModel::remove(ItemId id) {
    const std::optional<ItemList> list = listOf(id);
    if (!list) return false;
    const int index = numberOf(id) - (*list == ItemList::Components ? 2 : 1);
    Run run{.list = *list, .first = index};
    if (*list == ItemList::Texts) {
        run.before.push_back(texts_[static_cast<std::size_t>(index)]);
        return push(u"移除"_s, std::move(run));
    }
    const QString kind = components_[static_cast<std::size_t>(index)].item.cells.value(col::Kind);
    if (leaderOfCompanion(kind)) return showGroup(id, false, true);
    const int span = std::min(removalSpan(kind), static_cast<int>(components_.size()) - index);
    if (span <= 0) return false;
    run.before.assign(components_.begin() + index, components_.begin() + index + span);
    return push(u"移除"_s, std::move(run));
}

// Sets run[offset]'s geometry; moving the first item shifts the rest of the run by the same delta,
// so a leader carries its companions. For a saved item the kind's form turns the geometry into
// cells and settings keys, so its saved values follow the move.
void LayoutModel::placeInRun(std::vector<ModelItem>& run, int offset, ItemList list, const QRect& geometry) const {
    StoredItem& target = run[static_cast<std::size_t>(offset)].item;
    const QPoint delta = geometry.topLeft() - target.geometry.topLeft();
    target.geometry = geometry;
    if (offset == 0)
        for (std::size_t i = 1; i < run.size(); ++i) run[i].item.geometry.translate(delta);
    // A saved item keeps its place and size as its save stores them.
    const KindInfo* kind = kindOf(run[static_cast<std::size_t>(offset)], list);
    if (kind && kind->form && isSaved(target)) {
        const properties::StoredGeometry stored = properties::storedGeometry(*kind->form(), geometry);
        setCells(target, stored.columns);
        if (!kind->settingsPrefix.isEmpty()) mergeKeys(target, stored.keys);
    }
    // A companion moved alone: a saved leader keeps its offset.
    if (offset > 0) {
        StoredItem& leader = run.front().item;
        const ItemGroup* group = groupLedBy(leader.cells.value(col::Kind));
        const Companion& c = group->companions[static_cast<std::size_t>(offset - 1)];
        const KindInfo* leaderKind = findKind(leader.cells.value(col::Kind));
        if (isSaved(leader) && !c.offsetLeftKey.isEmpty() && !leaderKind->settingsPrefix.isEmpty()) {
            // For example, a companion moved to (380, 220) beside a leader at (100, 50) stores
            // offsets 280 and 170.
            const QPoint o = geometry.topLeft() - leader.geometry.topLeft();
            mergeKeys(leader, {{c.offsetLeftKey, QString::number(o.x())}, {c.offsetTopKey, QString::number(o.y())}});
        }
    }
}

// Returns an unchanged run over the item's group, or the item alone, with the item's place in it
// through offset, ready for the caller to edit run.after.
std::optional<LayoutModel::Run> LayoutModel::runOf(ItemId id, int* offset) const {
    const std::optional<ItemList> list = listOf(id);
    if (!list) return std::nullopt;
    const int index = numberOf(id) - (*list == ItemList::Components ? 2 : 1);
    const auto [first, count] = *list == ItemList::Components ? groupRun(index) : std::pair{index, 1};
    const std::vector<ModelItem>& v = items(*list);
    Run run{.list = *list, .first = first};
    run.before.assign(v.begin() + first, v.begin() + first + count);
    run.after = run.before;
    *offset = index - first;
    return run;
}

bool LayoutModel::setGeometry(ItemId id, const QRect& geometry, const QString& mergeKey) {
    int offset = 0;
    std::optional<Run> run = runOf(id, &offset);
    if (!run) return false;
    placeInRun(run->after, offset, run->list, geometry);
    // The id joins the merge key so a drag of one item never merges with a drag of another.
    return push(u"移动或缩放"_s, std::move(*run), mergeKey.isEmpty() ? QString() : mergeKey + QString::number(id));
}

// Groups all moves into one step, with one run per group, so moving a leader and its companion
// together does not yield two runs over the same items. Ids not in the model are skipped and
// unchanged runs are dropped before the push.
bool LayoutModel::setGeometries(const std::vector<std::pair<ItemId, QRect>>& places, const QString& text,
                                const QString& mergeKey) {
    struct Target {
        ItemList list;
        int index;
        QRect geometry;
    };
    std::vector<Target> targets;
    for (const auto& [id, geometry] : places)
        if (const std::optional<ItemList> list = listOf(id))
            targets.push_back({*list, numberOf(id) - (*list == ItemList::Components ? 2 : 1), geometry});
    // In number order, so that runs come in order and a leader comes before its companions.
    std::sort(targets.begin(), targets.end(), [](const Target& a, const Target& b) {
        // Components before texts, then by index.
        return a.list != b.list ? a.list == ItemList::Components : a.index < b.index;
    });
    std::vector<Run> runs;
    for (const Target& t : targets) {
        const auto [first, count] = t.list == ItemList::Components ? groupRun(t.index) : std::pair{t.index, 1};
        // Sorting keeps targets of one group together, so comparing with the last run is enough.
        if (runs.empty() || runs.back().list != t.list || runs.back().first != first) {
            const std::vector<ModelItem>& v = items(t.list);
            Run run{.list = t.list, .first = first};
            run.before.assign(v.begin() + first, v.begin() + first + count);
            run.after = run.before;
            runs.push_back(std::move(run));
        }
        placeInRun(runs.back().after, t.index - first, t.list, t.geometry);
    }
    std::erase_if(runs, [](const Run& r) { return r.before == r.after; });
    return pushRuns(text, std::move(runs), std::nullopt, mergeKey);
}

// Appends copies of the fragment's items at the end of each list with fresh ids as one step, each
// group shifted by shift; returns the new ids in fragment order, or none when nothing was pushed.
std::vector<ItemId> LayoutModel::append(const LayoutFile& fragment, QPoint shift, const QString& text) {
    std::vector<ItemId> added;
    std::vector<Run> runs;
    for (ItemList list : {ItemList::Components, ItemList::Texts}) {
        const std::vector<StoredItem>& from = list == ItemList::Components ? fragment.components : fragment.texts;
        if (from.empty()) continue;
        Run run{.list = list, .first = static_cast<int>(items(list).size())};
        for (const StoredItem& s : from) {
            ModelItem m{newId(), s};
            m.item.numbers.clear();
            run.after.push_back(std::move(m));
            added.push_back(run.after.back().id);
        }
        // Each saved item keeps its new place; a leader's companions move with it.
        for (std::size_t i = 0; i < run.after.size();) {
            // A leader takes the companion kinds that follow it; placing the leader moves them all
            // and lets saved items rewrite their stored geometry.
            const bool leads = list == ItemList::Components && groupLedBy(run.after[i].item.cells.value(col::Kind));
            std::size_t count = 1;
            if (leads)
                while (i + count < run.after.size() && leaderOfCompanion(run.after[i + count].item.cells.value(col::Kind)))
                    ++count;
            std::vector<ModelItem> group(run.after.begin() + static_cast<std::ptrdiff_t>(i),
                                         run.after.begin() + static_cast<std::ptrdiff_t>(i + count));
            placeInRun(group, 0, list, group.front().item.geometry.translated(shift));
            std::copy(group.begin(), group.end(), run.after.begin() + static_cast<std::ptrdiff_t>(i));
            i += count;
        }
        runs.push_back(std::move(run));
    }
    if (!pushRuns(text, std::move(runs), std::nullopt, {})) return {};
    return added;
}

// Applies what a settings form saved: the given cells over the row, leaving the kind as it was,
// keys merged into the settings, and the save's own geometry, with companions following a leader.
// Cells beyond the row's length are ignored.
bool LayoutModel::saveItem(ItemId id, const QStringList& cells, const std::vector<std::pair<QString, QString>>& keys,
                           const QRect& geometry) {
    int offset = 0;
    std::optional<Run> found = runOf(id, &offset);
    if (!found) return false;
    Run run = std::move(*found);
    StoredItem& target = run.after[static_cast<std::size_t>(offset)].item;
    // The kind stays what it is: a save writes the fields of its row.
    const QString kind = target.cells.value(col::Kind);
    for (int c = 0; c < std::min(cells.size(), target.cells.size()); ++c) target.cells[c] = cells[c];
    target.cells[col::Kind] = kind;
    mergeKeys(target, keys);
    // The save stored its own geometry: the item and its companions only follow it.
    const QPoint delta = geometry.topLeft() - target.geometry.topLeft();
    target.geometry = geometry;
    if (offset == 0)
        for (std::size_t i = 1; i < run.after.size(); ++i) run.after[i].item.geometry.translate(delta);
    return push(u"保存设置"_s, std::move(run));
}

bool LayoutModel::saveModule(const QStringList& row) { return pushModule(u"背景设置"_s, row); }

// Sets visibility on every companion of the group holding id; with record, the leader's flag
// column is also set so the choice is saved with its row. Returns false for texts, unknown ids and
// items in no group.
bool LayoutModel::showGroup(ItemId id, bool shown, bool record) {
    const int number = numberOf(id);
    // Checked before groupRun, which an unknown id's number 0 would send a negative index.
    if (listOf(id) != ItemList::Components) return false;
    const auto [first, count] = groupRun(number - 2);
    const ItemGroup* group = groupLedBy(components_[static_cast<std::size_t>(first)].item.cells.value(col::Kind));
    if (!group) return false;
    Run run{.list = ItemList::Components, .first = first};
    run.before.assign(components_.begin() + first, components_.begin() + first + count);
    run.after = run.before;
    for (std::size_t i = 1; i < run.after.size(); ++i) run.after[i].item.visible = shown;
    if (record) run.after.front().item.cells[group->flagColumn] = shown ? group->shownFlag : group->hiddenFlag;
    return push(shown ? u"显示箭头"_s : u"隐藏箭头"_s, std::move(run));
}

// Replaces everything and starts a fresh undo history: items get new ids, drawn numbers move into
// numbers_, and caches and layers are rebuilt. The old counts let listeners know how many rows
// each list lost.
void LayoutModel::load(const LayoutFile& layout) {
    stack_.clear();
    lastMergeKey_.clear();
    const int components = static_cast<int>(components_.size()), texts = static_cast<int>(texts_.size());
    moduleRow_ = layout.moduleRow;
    components_.clear();
    texts_.clear();
    numbers_.clear();
    for (const StoredItem& s : layout.components) {
        components_.push_back({newId(), s});
        components_.back().item.numbers.clear();
        if (!s.numbers.empty()) numbers_[components_.back().id] = s.numbers;
    }
    for (const StoredItem& s : layout.texts) {
        texts_.push_back({newId(), s});
        texts_.back().item.numbers.clear();
    }
    files_.clear();
    componentLayer_ = ComponentLayer();
    backgroundLayer_ = BackgroundLayer();
    putModuleRow();
    putRows(ItemList::Components, 0, 0, static_cast<int>(components_.size()));
    putRows(ItemList::Texts, 0, 0, static_cast<int>(texts_.size()));
    emit changed(ModelChange{.module = true});
    emit changed(ModelChange{.list = ItemList::Components, .removed = components,
                             .added = static_cast<int>(components_.size())});
    emit changed(ModelChange{.list = ItemList::Texts, .removed = texts, .added = static_cast<int>(texts_.size())});
}

void LayoutModel::keepNumbers(const std::map<int, std::vector<int>>& byNumber) {
    for (const auto& [number, drawn] : byNumber)
        if (const ItemId id = componentAt(number)) {
            // An empty list erases the entry; numbers without a component at that number are
            // skipped.
            if (drawn.empty())
                numbers_.erase(id);
            else
                numbers_[id] = drawn;
        }
}

// ---- what the generation reads ----

LayoutSnapshot::LayoutSnapshot(const LayoutModel& model)
    : components(model.componentLayer()), background(model.backgroundLayer()), model_(model) {
    // Keyed by component number, starting at 2 like the rows.
    int number = 2;
    for (const ModelItem& m : model.components()) {
        if (!model.numbers(m.id).empty()) numbers[number] = model.numbers(m.id);
        ++number;
    }
}

// ---- the settings files in "bj" ----

void writeSettingsFiles(const LayoutModel& model, const ModelChange& change, const SettingsFolder& folder) {
    // Changes to the module row touch no settings file.
    if (change.module) return;
    const bool components = change.list == ItemList::Components;
    const std::vector<ModelItem>& items = components ? model.components() : model.texts();
    const QStringList prefixes = components ? componentSettingsPrefixes() : QStringList{textKind().settingsPrefix};
    const int base = components ? 2 : 1;
    // When the numbers after the change moved, every file from there on is
    // written again; otherwise only those of the changed items.
    const bool renumbered = change.removed != change.added;
    const int firstNumber = base + change.first;
    // For example, 5 components and a change at index 1 removing 2 and adding 1 leave 4 items:
    // firstNumber 3, oldEnd 7, newEnd 6, so numbers 3 to 6 are gone through and number 6, now
    // without an item, loses all its files.
    const int oldEnd = base + static_cast<int>(items.size()) - change.added + change.removed;  // one past
    const int newEnd = renumbered ? base + static_cast<int>(items.size()) : firstNumber + change.added;
    const int clearEnd = renumbered ? std::max(oldEnd, newEnd) : newEnd;
    for (int n = firstNumber; n < clearEnd; ++n) {
        const ModelItem* m = n < base + static_cast<int>(items.size()) ? &items[static_cast<std::size_t>(n - base)] : nullptr;
        const KindInfo* kind = !m ? nullptr : components ? findKind(m->item.cells.value(col::Kind)) : &textKind();
        // An item with no settings file, or of an unknown kind, owns no prefix, so every file at
        // its number is removed.
        const QString own = kind && m->item.hasSettingsFile ? kind->settingsPrefix : QString();
        for (const QString& prefix : prefixes) {
            const SettingsSnapshot& now = folder.snapshot(prefix, n);
            if (prefix != own) {
                if (now.exists()) folder.removeFile(prefix, n);
                continue;
            }
            // A file already holding exactly these values is left alone; otherwise it is removed
            // and written afresh.
            if (now.exists() && now.values() == m->item.settings) continue;
            folder.removeFile(prefix, n);
            {
                const std::vector<std::pair<QString, QString>> entries(m->item.settings.begin(), m->item.settings.end());
                folder.file(prefix, n).write(entries);
            }
        }
    }
}

}  // namespace vitrine
