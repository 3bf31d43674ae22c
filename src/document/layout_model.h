#pragma once
// The layout the user builds, kept in one place: the module settings row,
// the canvas components and the texts in number order, each with an identity
// that outlives renumbering, its row, its place and size on the canvas, its
// visibility and its settings file. Every change is a command on the model's
// undo stack, so each can be undone and redone exactly; the layers, the
// numbers and the settings files in "bj" are derived from the model, and
// whatever shows the layout follows its `changed` signal.
//
// A command replaces a run of consecutive items (a component, a group, a
// text) with what they become, and keeps both: undoing puts the run back as
// it was, identities included, and touches nothing else.

#include "document/layer.h"
#include "document/layout_file.h"
#include "document/settings_file.h"

#include <QObject>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QUndoStack>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace vitrine {

using ItemId = std::uint64_t;

struct ModelItem {
    ItemId id = 0;
    StoredItem item;  // its numbers are kept by the model, by identity (see numbers())

    bool operator==(const ModelItem&) const = default;
};

// Which list an item is in: the canvas components (numbers from 2) or the
// texts (numbers from 1).
enum class ItemList { Components, Texts };

// What one command, undo or redo changed: in `list`, from index `first`,
// `removed` items went and `added` took their place; or the module row.
struct ModelChange {
    ItemList list = ItemList::Components;
    int first = 0;
    int removed = 0;
    int added = 0;
    bool module = false;
    // An undo or a redo of an earlier step, not a new one.
    bool replay = false;
};

class LayoutModel : public QObject {
    Q_OBJECT
public:
    explicit LayoutModel(QObject* parent = nullptr);

    // ---- reading ----
    const QStringList& moduleRow() const { return moduleRow_; }
    const std::vector<ModelItem>& components() const { return components_; }
    const std::vector<ModelItem>& texts() const { return texts_; }
    // The item of that identity, or null.
    const ModelItem* find(ItemId id) const;
    // Its number: 2, 3, ... for a component, 1, 2, ... for a text; 0 when there is none.
    int numberOf(ItemId id) const;
    std::optional<ItemList> listOf(ItemId id) const;
    // The identity of component `number` (from 2) or text `number` (from 1); 0 when there is none.
    ItemId componentAt(int number) const;
    ItemId textAt(int number) const;
    // The random numbers the code of component `id` drew, kept for the next generation.
    const std::vector<int>& numbers(ItemId id) const;

    // The layout as a document keeps it.
    LayoutFile file() const;
    // The two layers as the generation and the windows read them, kept in
    // step with every change.
    const ComponentLayer& componentLayer() const { return componentLayer_; }
    const BackgroundLayer& backgroundLayer() const { return backgroundLayer_; }
    // The settings file of component `number` (from 2) when its kind's
    // prefix is `prefix`, or of text `number` (from 1) for the texts'
    // prefix; SettingsSnapshot::none() for anything else. Made once per
    // state of the item and kept until the item changes.
    const SettingsSnapshot& settingsFile(QStringView prefix, int number) const;

    QUndoStack& undoStack() { return stack_; }

    // ---- commands: each is one step on the undo stack, and false (no step)
    // when it would change nothing or names nothing ----

    // A component of `kind` with its top-left corner at `place` (canvas
    // pixels), with its companions; 0 for a kind that is no component or
    // only comes with its leader.
    ItemId addComponent(const QString& kind, QPoint place);
    ItemId addText(QPoint place);
    // Removes the item by the rule of its kind: a group whole; a companion
    // alone hides its group and records it in the leader's row.
    bool remove(ItemId id);
    // Moves or resizes an item (canvas pixels). A leader's companions move
    // with it. A saved item keeps its new place and size as its save would
    // have stored them, and a leader keeps the offset of a companion moved
    // alone. Steps with the same non-empty `mergeKey` in a row on the same
    // item make one.
    bool setGeometry(ItemId id, const QRect& geometry, const QString& mergeKey = {});
    // Several items moved at once (a group dragged, nudged, aligned), as one
    // step, each as setGeometry moves it; a leader before its companions.
    bool setGeometries(const std::vector<std::pair<ItemId, QRect>>& places, const QString& text,
                       const QString& mergeKey = {});
    // Adds the components and texts of `fragment` after those there are,
    // `shift` pixels from the places it keeps, each with an identity of its
    // own and no numbers drawn; a saved one keeps its new place as its save
    // stores it. Returns the identities added, components first.
    std::vector<ItemId> append(const LayoutFile& fragment, QPoint shift, const QString& text);
    // A property window's save: the row becomes `cells`, `keys` are written
    // into the settings file, and the item takes `geometry` (a leader's
    // companions move with it).
    bool saveItem(ItemId id, const QStringList& cells, const std::vector<std::pair<QString, QString>>& keys,
                  const QRect& geometry);
    bool saveModule(const QStringList& row);
    // Shows or hides the companions of the group `id` belongs to; `record`
    // writes it into the leader's row.
    bool showGroup(ItemId id, bool shown, bool record);

    // A change made outside these commands (the editor's widgets and
    // windows): the items that differ from `after` are replaced in one step,
    // keeping the identity of an item changed in place. The numbers `after`
    // carries are kept. False when nothing but numbers differed.
    bool commit(const LayoutFile& after, const QString& text, const QString& mergeKey = {});

    // ---- outside the history ----

    // Replaces the whole layout with `layout` (an opened document, a
    // restored autosave): every item gets a new identity and nothing before
    // can be undone.
    void load(const LayoutFile& layout);
    // The numbers the generation drew, by component number; no step.
    void keepNumbers(const std::map<int, std::vector<int>>& byNumber);
    // The numbers `layout`'s components carry, by number; no step.
    void keepNumbersOf(const LayoutFile& layout);

signals:
    void changed(const ModelChange& change);

private:
    friend class ModelEdit;
    struct Run {
        ItemList list = ItemList::Components;
        int first = 0;
        std::vector<ModelItem> before, after;
    };
    std::vector<ModelItem>& items(ItemList list) { return list == ItemList::Components ? components_ : texts_; }
    const std::vector<ModelItem>& items(ItemList list) const {
        return list == ItemList::Components ? components_ : texts_;
    }
    // The run of the group item `index` of the components belongs to
    // (first index, count); the item alone when it is in no group.
    std::pair<int, int> groupRun(int index) const;
    // The run of `id`'s group (the item alone when it is in none), before
    // and after alike; `offset` gets the item's place in it.
    std::optional<Run> runOf(ItemId id, int* offset) const;
    bool push(const QString& text, Run run, const QString& mergeKey = {});
    bool pushModule(const QString& text, const QStringList& after);
    bool pushRuns(const QString& text, std::vector<Run> runs, std::optional<std::pair<QStringList, QStringList>> module,
                  const QString& mergeKey);
    // The run that turns `list` into `after`: what lies between the items
    // both share at the start and at the end; none when they are the same.
    std::optional<Run> runTo(ItemList list, const std::vector<StoredItem>& after);
    void apply(ItemList list, int first, const std::vector<ModelItem>& out, const std::vector<ModelItem>& in,
               bool replay = false);
    // Moves the items of `run` (from the group's leader) for the leader at
    // `index` taking `geometry`, and lets saved items keep their geometry.
    void placeInRun(std::vector<ModelItem>& run, int leaderOffset, ItemList list, const QRect& geometry) const;
    ItemId newId() { return nextId_++; }

    QStringList moduleRow_;
    std::vector<ModelItem> components_;
    std::vector<ModelItem> texts_;
    std::unordered_map<ItemId, std::vector<int>> numbers_;
    ComponentLayer componentLayer_;
    BackgroundLayer backgroundLayer_;
    // The settings files as generation reads them, by identity, with the
    // prefix of the item's kind; an item's entry goes when it changes.
    struct File {
        QString prefix;
        std::shared_ptr<const SettingsSnapshot> snapshot;
    };
    mutable std::unordered_map<ItemId, File> files_;
    QString textPrefix_;  // of the texts' settings files
    // The layer rows of `list` from `first` on become what the items say.
    void putRows(ItemList list, int first, int removed, int added);
    void putModuleRow();
    QUndoStack stack_;
    QString lastMergeKey_;  // of the newest step, while nothing was undone or redone since
    ItemId nextId_ = 1;
};

// What a generation or the check reads of the model: the layers and the
// settings files as they stand, and the kept numbers by row.
class LayoutSnapshot : public SettingsSource {
public:
    // The model must not change while the snapshot is in use.
    explicit LayoutSnapshot(const LayoutModel& model);

    const ComponentLayer& components;
    const BackgroundLayer& background;
    std::map<int, std::vector<int>> numbers;

    const SettingsSnapshot& snapshot(QStringView prefix, int number) const override {
        return model_.settingsFile(prefix, number);
    }

private:
    const LayoutModel& model_;
};

// Keeps the settings files of `folder` as the model says after `change`:
// the files from the change's first number on are written again.
void writeSettingsFiles(const LayoutModel& model, const ModelChange& change, const SettingsFolder& folder);

}  // namespace vitrine
