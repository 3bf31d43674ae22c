#pragma once
// The canvas items of the components and texts, and the groups they form
// (the carousel with its arrows): the items follow the layout model, made
// from the hidden templates, registered in the document and shown, or taken
// away; "移除" asks the model, which takes a group whole and only hides the
// group of an arrow alone.

#include "app/editor_document.h"
#include "document/layout_file.h"
#include "document/layout_model.h"

#include <QPoint>
#include <QPointer>
#include <functional>

class QWidget;

namespace vitrine {

struct KindInfo;
class PropertyWindowManager;
class SettingsFolder;

class ComponentEditing {
public:
    // New items are children of `canvasParent`, copied from the two hidden
    // templates, and watched by `eventFilter`. `canvasLeft` says where the
    // canvas starts; `windows` (may be null) are the property windows a
    // removal closes or updates.
    ComponentEditing(EditorDocument& doc, CanvasItem* templateItem, TextItem* templateText, QObject* eventFilter,
                     std::function<int()> canvasLeft, PropertyWindowManager* windows);

    // New items are watched by `eventFilter` from now on.
    void watchWith(QObject* eventFilter) { eventFilter_ = eventFilter; }

    // "移除" of the selected component or text.
    void removeSelected(LayoutModel& model);

    // Every component and text as a layout file keeps it, with the settings
    // files `folder` holds (none without a folder).
    LayoutFile capture(const SettingsFolder* folder) const;
    // Whether `layout` holds only kinds this editor has, each group whole
    // and in order, and only texts among the texts.
    static bool fits(const LayoutFile& layout);
    // Replaces every component and text with those of `layout` (which
    // fits), writing their settings files into `folder`. Items whose row or
    // settings changed in place are added to `changed` (may be null).
    void restore(const LayoutFile& layout, const SettingsFolder* folder, std::vector<QWidget*>* changed = nullptr);

    // The canvas follows `change` of `model`: the items of the changed run
    // are set to what the model holds, built or taken away where their
    // number or kinds changed, with their rows and settings files in
    // `folder`. Items set in place whose row or settings changed are added
    // to `changed` (may be null).
    void follow(const LayoutModel& model, const ModelChange& change, const SettingsFolder* folder,
                std::vector<QWidget*>* changed = nullptr);
    // Where the next item added appears, in canvas pixels.
    QPoint nextPlace();
    // The components and texts among `items` as a layout keeps them, with
    // their settings files: a group leader with its companions, a companion
    // only with its leader; the module row is left empty.
    // `sources` (may be null) gets the item each component of it was taken from.
    LayoutFile fragmentOf(const std::vector<QWidget*>& items, const SettingsFolder* folder,
                          std::vector<QPointer<CanvasItem>>* sources = nullptr) const;
    // Removes the components and texts among `items` as "移除" does each.
    void removeItems(const std::vector<QWidget*>& items, LayoutModel& model);

    // The registered item `object` is, or null (the templates are not).
    CanvasItem* registeredItem(QObject* object) const;
    TextItem* registeredText(QObject* object) const;
    // The selected canvas item or text, whichever the selection counts.
    QWidget* selectedItem() const;

    // The number of the group leader of component `number`, -1 when it is in no group.
    int leaderOf(int number) const;
    // Member `position` of the selected item's group (0 the leader); for an
    // item in no group, position 0 is the item itself.
    QWidget* groupMember(int position) const;
    int groupPosition() const;
    // Moves the companions of `leader` by `delta`; nothing for another item.
    void moveCompanions(QWidget* leader, QPoint delta);

private:
    CanvasItem* newCanvasItem(const KindInfo& kind);
    // A canvas item of `kind` made from the template, not yet registered or shown.
    CanvasItem* makeCanvasItem(const KindInfo& kind) const;
    // Makes the components match `layout`, keeping those at the start and the end.
    void replaceMiddle(const LayoutFile& layout, const SettingsFolder* folder);
    bool restoreInPlace(const LayoutFile& layout, const SettingsFolder* folder, std::vector<QWidget*>* changed);
    // Keeps the first components and texts and builds the rest of `layout` after them.
    void rebuildFrom(const LayoutFile& layout, const SettingsFolder* folder, int keepComponents, int keepTexts);

    EditorDocument& doc_;
    CanvasItem* templateItem_;
    TextItem* templateText_;
    QObject* eventFilter_;
    std::function<int()> canvasLeft_;
    QPointer<PropertyWindowManager> windows_;
    int placements_ = 0;  // items the user added, for where the next one appears
};

}  // namespace vitrine
