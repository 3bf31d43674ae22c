#pragma once
// The mouse on the canvas: a left press on an item selects it and starts
// moving it, a press on a handle starts resizing the selected item, the
// release ends the gesture, and a right press selects the item and pops up
// its menu. After each step the item's property window opens (through the
// host) and the handles go round the item. The interaction watches the items
// and handles as their event filter.

#include "app/editor_document.h"
#include "app/pointer_drag.h"

#include <QObject>
#include <QPoint>

class QMouseEvent;

namespace vitrine {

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
    };

    CanvasInteraction(EditorDocument& doc, ComponentEditing& editing, SelectionFrame& frame, Host& host,
                      QObject* parent = nullptr);

    // Selects as a left click does, without a drag.
    void select(CanvasItem* item);
    void select(TextItem* item);
    bool dragging() const { return drag_.active(); }
    // A release on the empty canvas or the window's own surface.
    void releasedOutside(QMouseEvent* event);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool pressOn(QObject* watched, QMouseEvent* event);
    bool releaseOn(QObject* watched, QMouseEvent* event);
    // Ends the drag in progress and runs the after-step of what was dragged.
    void endDrag();
    // After a press, a drag (`reshaped`) or a selection from elsewhere.
    void afterItemStep(CanvasItem* item, bool reshaped = false);
    void afterTextStep(TextItem* item, bool reshaped = false);
    void remember(CanvasItem* item);

    EditorDocument& doc_;
    ComponentEditing& editing_;
    SelectionFrame& frame_;
    Host& host_;
    PointerDrag drag_;
};

}  // namespace vitrine
