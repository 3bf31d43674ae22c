#pragma once
// What a property window and the module settings window need of the main
// window. The main window implements it; tests may use a small host of
// their own.

#include "document/layer.h"
#include "document/settings_file.h"

#include <QPoint>
#include <QRect>
#include <QString>
#include <QtGlobal>
#include <utility>
#include <vector>

class QLabel;
class QNetworkAccessManager;
class QPixmap;
class QWidget;

namespace vitrine {

// What a property window's save stores for its item, all at once.
struct ItemSave {
    Layer* layer = nullptr;  // the item's layer and row
    int row = -1;
    QString prefix;          // of the kind's settings file; empty when it has none
    std::vector<std::pair<int, QString>> columns;    // the row's cells, in order
    std::vector<std::pair<QString, QString>> keys;   // the settings file's keys, in order
    QWidget* item = nullptr;
    QRect geometry;          // the item's place and size after the save, in main-window pixels
};

class PropertyHost {
public:
    virtual ~PropertyHost() = default;

    // The main window: property windows are placed by its width.
    virtual QWidget* hostWindow() = 0;

    // The item the selection names: the selected canvas item when the
    // canvas-item flag is 1, else the selected text item. Null when none.
    // Items are children of the main window; their geometry is in
    // main-window pixels.
    virtual QWidget* selectedItem() = 0;
    // The number in the selected item's tag (its layer row).
    virtual int selectedNumber() = 0;
    // Shows a fetched picture in a canvas item.
    virtual void setItemPicture(QWidget* item, const QPixmap& picture) = 0;

    // Left edge of the line "外形框_左边线" in main-window pixels; the canvas
    // top is always 90.
    virtual int canvasLeft() = 0;
    // The canvas label "标签_背景" that the module settings preview.
    virtual QLabel* canvasLabel() = 0;

    virtual ComponentLayer& components() = 0;
    virtual BackgroundLayer& background() = 0;
    // Null when the settings folder could not be opened.
    virtual const SettingsFolder* settings() = 0;

    // One message at a time in "状态提示".
    virtual void showStatus(const QString& text) = 0;

    // For pictures fetched after saving.
    virtual QNetworkAccessManager& network() = 0;

    // Groups of items (a carousel and its arrows). A host without groups
    // keeps these: every item is a group of its own.
    // Member `position` of the selected item's group, 0 the leader.
    virtual QWidget* groupMember(int position) { return position == 0 ? selectedItem() : nullptr; }
    // Where the selected item stands in its group.
    virtual int groupPosition() { return 0; }
    // Shows or hides the companions of the selected item's group; the
    // leader's row records it when the leader is the selected item.
    virtual void showGroup(bool shown) { Q_UNUSED(shown); }
    // The user changed the layout through a window (`what` names the step);
    // changes with the same non-empty `mergeKey` in a row are one step.
    virtual void layoutChanged(const QString& what, const QString& mergeKey = {}) {
        Q_UNUSED(what);
        Q_UNUSED(mergeKey);
    }
    // A window's save: the host stores it as one change of the layout.
    // Without a layout of its own, the row and file are written here, the
    // item takes its geometry and its companions follow.
    virtual void saveItem(const ItemSave& save);
    // `leader` was moved by its window: its companions keep their places beside it.
    virtual void moveCompanions(QWidget* leader, QPoint delta) {
        Q_UNUSED(leader);
        Q_UNUSED(delta);
    }
};

inline constexpr int kCanvasTop = 90;

}  // namespace vitrine
