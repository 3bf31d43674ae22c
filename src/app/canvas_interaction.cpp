#include "app/canvas_interaction.h"

#include "app/component_editing.h"
#include "app/selection_frame.h"
#include "components/kinds.h"
#include "properties/property_host.h"

#include <QMouseEvent>

namespace vitrine {
using namespace Qt::StringLiterals;

namespace {

const QString kSelectedStatus =
    u"可拖动图片四周方格或设置右侧属性值对图片尺寸进行缩放调节，在图片中间按住鼠标左键拖动或设置右侧对应属性值可移动图片位置..."_s;

QPoint globalPoint(const QMouseEvent* e) { return e->globalPosition().toPoint(); }

}  // namespace

CanvasInteraction::CanvasInteraction(EditorDocument& doc, ComponentEditing& editing, SelectionFrame& frame,
                                     Host& host, QObject* parent)
    : QObject(parent), doc_(doc), editing_(editing), frame_(frame), host_(host) {
    for (int i = 1; i <= 8; ++i) frame_.handle(i)->installEventFilter(this);
}

void CanvasInteraction::remember(CanvasItem* item) {
    auto& sel = doc_.selection;
    sel.item = item;
    sel.pressLeft = item->x();
    sel.pressTop = item->y();
}

void CanvasInteraction::select(CanvasItem* item) {
    host_.clearSelection();
    remember(item);
    host_.showStatus(kSelectedStatus);
    afterItemStep(item);
}

void CanvasInteraction::select(TextItem* item) {
    host_.clearSelection();
    doc_.selection.text = item;
    afterTextStep(item);
}

bool CanvasInteraction::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick: return pressOn(watched, static_cast<QMouseEvent*>(event));
        case QEvent::MouseMove:
            if (drag_.active()) {
                auto* me = static_cast<QMouseEvent*>(event);
                // The release went elsewhere (another window took the mouse):
                // the drag ends where the item is.
                if (!(me->buttons() & Qt::LeftButton))
                    endDrag();
                else
                    drag_.follow(globalPoint(me));
                return true;
            }
            break;
        case QEvent::MouseButtonRelease: return releaseOn(watched, static_cast<QMouseEvent*>(event));
        default: break;
    }
    return QObject::eventFilter(watched, event);
}

bool CanvasInteraction::pressOn(QObject* watched, QMouseEvent* event) {
    if (drag_.active()) {
        // One interaction at a time: a second button during a drag does nothing.
        if (event->buttons() & ~event->button() & Qt::LeftButton) return true;
        endDrag();  // its release was lost
    }
    auto& sel = doc_.selection;
    const bool left = event->button() == Qt::LeftButton;
    const bool right = event->button() == Qt::RightButton;
    const QPoint origin(host_.canvasLeft(), kCanvasTop);
    if (CanvasItem* item = editing_.registeredItem(watched)) {
        if (left) {
            host_.clearSelection();
            remember(item);
            host_.showStatus(kSelectedStatus);
            drag_.begin(item, DragMode::Move, globalPoint(event));
            drag_.holdNear(origin);
        } else if (right) {
            remember(item);
            afterItemStep(item);
        }
        return true;
    }
    if (TextItem* item = editing_.registeredText(watched)) {
        if (left) {
            sel.text = item;
            drag_.begin(item, DragMode::Move, globalPoint(event));
            drag_.holdNear(origin);
        } else if (right) {
            sel.text = item;
            sel.canvasItemFlag = 0;
            host_.popUpMenu(globalPoint(event));
        }
        return true;
    }
    if (const std::optional<Edge> edge = frame_.edgeOf(watched)) {
        if (left)
            if (QWidget* target = editing_.selectedItem()) {
                drag_.begin(target, DragMode::Resize, globalPoint(event), *edge);
                drag_.holdNear(origin);
            }
        return true;
    }
    return false;
}

bool CanvasInteraction::releaseOn(QObject* watched, QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && drag_.active()) {
        drag_.follow(globalPoint(event));
        endDrag();
        return true;
    }
    if (CanvasItem* item = editing_.registeredItem(watched)) {
        if (event->button() == Qt::RightButton && doc_.selection.item == item) host_.popUpMenu(globalPoint(event));
        return true;
    }
    return editing_.registeredText(watched) || frame_.edgeOf(watched);
}

void CanvasInteraction::endDrag() {
    QWidget* target = drag_.end();
    if (CanvasItem* item = editing_.registeredItem(target))
        afterItemStep(item, true);
    else if (TextItem* text = editing_.registeredText(target))
        afterTextStep(text, true);
}

void CanvasInteraction::afterItemStep(CanvasItem* item, bool reshaped) {
    auto& sel = doc_.selection;
    sel.canvasItemFlag = 1;
    const QString kind = doc_.components.getCell(tagNumber(item), col::Kind);
    if (groupLedBy(kind)) {
        editing_.moveCompanions(item, item->pos() - QPoint(sel.pressLeft, sel.pressTop));
        // Counted once: a later resize from a handle moves them only by what it moves.
        sel.pressLeft = item->x();
        sel.pressTop = item->y();
    }
    if (reshaped) host_.itemReshaped(item, kind);
    host_.openWindowFor(kind);
    const KindInfo* info = findKind(kind);
    if (info && !info->showsHandles)
        frame_.hideAll();
    else
        frame_.showAround(item);
}

void CanvasInteraction::afterTextStep(TextItem* item, bool reshaped) {
    doc_.selection.canvasItemFlag = 0;
    if (reshaped) host_.itemReshaped(item, textKind().kind);
    host_.openWindowFor(textKind().kind);
    frame_.showAround(item);
}

void CanvasInteraction::releasedOutside(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && !drag_.active()) host_.clearSelection();
}

}  // namespace vitrine
