#pragma once
// Adding and removing components and texts, and the groups they form (the
// carousel with its arrows): the canvas items are made from the hidden
// templates, registered in the document and shown; removal takes a group
// whole, and an arrow alone only hides its group.

#include "app/editor_document.h"
#include "document/layout_file.h"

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

    // What the toolbar buttons do: null for a companion, which comes only
    // with its leader.
    CanvasItem* addComponent(const KindInfo& kind);
    TextItem* addText();
    // "移除" of the selected component or text.
    void removeSelected();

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

    // The components and texts among `items` as a layout keeps them, with
    // their settings files: a group leader with its companions, a companion
    // only with its leader; the module row is left empty.
    // `sources` (may be null) gets the item each component of it was taken from.
    LayoutFile fragmentOf(const std::vector<QWidget*>& items, const SettingsFolder* folder,
                          std::vector<QPointer<CanvasItem>>* sources = nullptr) const;
    // Adds the components and texts of `fragment` (which fits) after those
    // there are, `shift` pixels from the places it keeps, each with a number
    // and a settings file of its own and new class numbers. Returns the new
    // items the user selects: the components that lead or stand alone, and the texts.
    std::vector<QWidget*> append(const LayoutFile& fragment, const SettingsFolder* folder, QPoint shift);
    // Removes the components and texts among `items` as "移除" does each.
    void removeItems(const std::vector<QWidget*>& items);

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
    // Shows or hides the companions of the selected item's group; the
    // leader's row records it when the leader is selected.
    void showGroup(bool shown);
    void showGroupOf(int number, bool shown, bool record);
    // Moves the companions of `leader` by `delta`; nothing for another item.
    void moveCompanions(QWidget* leader, QPoint delta);
    // A companion was moved on its own: once its leader was saved, the
    // offset its leader's settings file keeps for it follows.
    void followCompanionOffset(QWidget* companion, const SettingsFolder* folder);

private:
    CanvasItem* newCanvasItem(const KindInfo& kind);
    bool restoreInPlace(const LayoutFile& layout, const SettingsFolder* folder, std::vector<QWidget*>* changed);

    EditorDocument& doc_;
    CanvasItem* templateItem_;
    TextItem* templateText_;
    QObject* eventFilter_;
    std::function<int()> canvasLeft_;
    QPointer<PropertyWindowManager> windows_;
    int placements_ = 0;  // items the user added, for where the next one appears
};

}  // namespace vitrine
