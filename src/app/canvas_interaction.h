#pragma once
// The mouse on the canvas: a left press on an item selects it and starts
// moving it, a press on a handle starts resizing the selected item, the
// release ends the gesture, and a right press selects the item and pops up
// its menu. After each step the item's property window opens (through the
// host) and the handles go round the item. The interaction watches the items
// and handles as their event filter.
//
// It also owns the selection of several items: Ctrl+click and Shift+click
// add and remove an item, a drag on the empty canvas selects what its
// rectangle touches, and a press on a selected item moves them all. While an
// item or a selection moves or an item is resized, its edges and centre snap
// to the canvas, the shown guide line and the other items (not with Alt
// held), and it stays within reach of the mouse.

#include "app/editor_document.h"
#include "app/pointer_drag.h"
#include "document/snapping.h"

#include <QList>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <vector>

class QMouseEvent;

namespace vitrine {

class CanvasOverlay;
class ComponentEditing;
class SelectionFrame;

class CanvasInteraction : public QObject {
    Q_OBJECT
public:
    // What the interaction asks of the window it works in.
    class Host {
    public:
        virtual ~Host() = default;
        // Opens the property window of the selected item's kind.
        virtual void openWindowFor(const QString& kind) = 0;
        // Hides the handles and closes every property window.
        virtual void clearSelection() = 0;
        virtual void popUpMenu(QPoint global) = 0;
        virtual void showStatus(const QString& text) = 0;
        virtual int canvasLeft() = 0;
        // The selected item of `kind` was moved or resized by the mouse.
        virtual void itemReshaped(QWidget* item, const QString& kind) = 0;
        // Items of a selection of several were moved together.
        virtual void itemsMoved(const std::vector<QWidget*>& items) = 0;
        // The part of the window where the mouse reaches the items (main-window pixels).
        virtual QRect reachableArea() = 0;
        // The tops of the horizontal guide lines shown, in main-window pixels.
        virtual std::vector<int> guideLineTops() = 0;
        // Which items are selected changed.
        virtual void selectionChanged() = 0;
    };

    CanvasInteraction(EditorDocument& doc, ComponentEditing& editing, SelectionFrame& frame, CanvasOverlay& overlay,
                      Host& host, QObject* parent = nullptr);

    // Selects as a left click does, without a drag.
    void select(CanvasItem* item);
    void select(TextItem* item);
    // Selects `items` (canvas items and texts); one alone as a click does.
    void selectItems(const QList<QWidget*>& items);
    bool dragging() const { return drag_.active() || group_.active; }
    // A press, move and release on the empty canvas or the window's own
    // surface; a press on the canvas (`onCanvas`) starts a selecting rectangle.
    void pressedOutside(QMouseEvent* event, bool onCanvas);
    void movedOutside(QMouseEvent* event);
    void releasedOutside(QMouseEvent* event);

    // The selected items, in the order they were selected; one or none
    // for a plain selection.
    QList<QWidget*> selectedItems() const;
    bool severalSelected() const { return selectedItems().size() > 1; }
    // Forgets the selection (the host hides the handles and windows).
    void forgetSelection();
    // The selected items with the companions of each selected group leader,
    // each once: what moves when the selection moves.
    std::vector<QWidget*> movingItems() const;
    // Puts the one frame round a selection of several where its items are now.
    void updateGroupFrame();
    // The selected items were moved from elsewhere (keys, aligning): the
    // handles or the frame follow, and a later resize starts from here.
    void selectionMoved();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool pressOn(QObject* watched, QMouseEvent* event);
    bool releaseOn(QObject* watched, QMouseEvent* event);
    // Ctrl or Shift held: the item joins or leaves the selection.
    void toggle(QWidget* item);
    void setSelected(const QList<QWidget*>& items);
    // Ends the drag in progress and runs the after-step of what was dragged.
    void endDrag();
    // After a press, a drag (`reshaped`) or a selection from elsewhere.
    void afterItemStep(CanvasItem* item, bool reshaped = false);
    void afterTextStep(TextItem* item, bool reshaped = false);
    void remember(CanvasItem* item);

    // Snapping: the lines for a gesture that moves `moving`, in canvas pixels.
    SnapLines snapLinesWithout(const std::vector<QWidget*>& moving);
    // The single drag's geometry after snapping and keeping it in reach.
    QRect adjustDrag(const QRect& wanted);
    void beginGroupDrag(QWidget* pressed, QPoint global);
    void followGroup(QPoint global);
    void endGroupDrag();
    void showPlace(const QRect& windowRect);
    QPoint origin();

    EditorDocument& doc_;
    ComponentEditing& editing_;
    SelectionFrame& frame_;
    CanvasOverlay& overlay_;
    Host& host_;
    PointerDrag drag_;
    SnapLines dragLines_;
    Qt::KeyboardModifiers modifiers_;
    QList<QPointer<QWidget>> selected_;

    struct GroupDrag {
        bool active = false;
        QPoint press;
        QRect startBounds;
        std::vector<std::pair<QPointer<QWidget>, QPoint>> starts;
        QPoint delta;
        QPointer<QWidget> pressed;
        bool mouseMoved = false;  // else it was a click, which selects the pressed item alone
    } group_;

    struct Band {
        bool active = false;
        bool adding = false;
        QPoint start;
    } band_;
};

}  // namespace vitrine
