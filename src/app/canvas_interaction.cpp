/*
 * Turns mouse events on canvas items, text items and the eight selection-frame handles into
 * selection, single-item move or resize drags through drag_, and moves of several selected items
 * through group_. Presses on the empty canvas build a selecting rectangle in band_. The selection
 * lives in selected_ as guarded pointers and is always read through selectedItems(), which drops
 * widgets no longer registered. doc_.selection holds the current item, its press position and
 * canvasItemFlag, and these are updated alongside. Drag steps pass through adjustDrag() or
 * followGroup(), which snap to other items and guide lines unless Alt is held and keep the result
 * in the host's reachable area.
 */
#include "app/canvas_interaction.h"

#include "app/canvas_overlay.h"
#include "app/component_editing.h"
#include "app/selection_frame.h"
#include "components/kinds.h"
#include "properties/property_host.h"

#include <QMouseEvent>
#include <QWidget>
#include <algorithm>

namespace vitrine {
using namespace Qt::StringLiterals;

namespace {

const QString kSelectedStatus =
    u"可拖动图片四周方格或设置右侧属性值对图片尺寸进行缩放调节，在图片中间按住鼠标左键拖动或设置右侧对应属性值可移动图片位置..."_s;
const QString kSeveralSelectedStatus =
    u"已选中 %1 个组件：拖动或用方向键一起移动，右键可对齐、分布或移除，Ctrl 或 Shift 加点击可增减..."_s;
const QString kDragPlaceStatus = u"距左 %1，距顶 %2，宽 %3，高 %4（按住 Alt 拖动不吸附）"_s;

// Smaller than this, a rectangle dragged on the canvas is a click.
constexpr int kBandThreshold = 3;

// The global position is truncated to whole pixels.
QPoint globalPoint(const QMouseEvent* e) { return e->globalPosition().toPoint(); }

bool adding(Qt::KeyboardModifiers m) { return m & (Qt::ControlModifier | Qt::ShiftModifier); }

// Maps the handle being dragged to the sides a resize moves. A corner sets two sides, for example
// TopLeft sets left and top.
MovingEdges movingEdges(Edge e) {
    MovingEdges m;
    m.left = e == Edge::Left || e == Edge::TopLeft || e == Edge::BottomLeft;
    m.right = e == Edge::Right || e == Edge::TopRight || e == Edge::BottomRight;
    m.top = e == Edge::Top || e == Edge::TopLeft || e == Edge::TopRight;
    m.bottom = e == Edge::Bottom || e == Edge::BottomLeft || e == Edge::BottomRight;
    return m;
}

}  // namespace

CanvasInteraction::CanvasInteraction(EditorDocument& doc, ComponentEditing& editing, SelectionFrame& frame,
                                     CanvasOverlay& overlay, Host& host, QObject* parent)
    : QObject(parent), doc_(doc), editing_(editing), frame_(frame), overlay_(overlay), host_(host) {
    // The handles are numbered 1 to 8, and each is filtered so that a press on it starts a resize.
    for (int i = 1; i <= 8; ++i) frame_.handle(i)->installEventFilter(this);
}

// The canvas's top-left in widget coordinates. Subtracting it gives the canvas coordinates used
// for snapping and for the status text.
QPoint CanvasInteraction::origin() { return {host_.canvasLeft(), kCanvasTop}; }

// The press position is the base from which afterItemStep measures how far companions must follow.
void CanvasInteraction::remember(CanvasItem* item) {
    auto& sel = doc_.selection;
    sel.item = item;
    sel.pressLeft = item->x();
    sel.pressTop = item->y();
}

// ---- the selection ----

QList<QWidget*> CanvasInteraction::selectedItems() const {
    // Each still registered under its number (found by its tag, not by a search).
    auto registered = [this](QWidget* w) {
        // Identity is compared as well as the number, so a widget whose number now maps to another
        // widget is not counted. Canvas item numbers start at 2.
        const int n = tagNumber(w);
        if (auto* c = qobject_cast<CanvasItem*>(w)) return n >= 2 && doc_.items.contains(n) && doc_.items.at(n) == c;
        if (auto* t = qobject_cast<TextItem*>(w)) return doc_.texts.contains(n) && doc_.texts.at(n) == t;
        return false;
    };
    QList<QWidget*> out;
    for (const QPointer<QWidget>& w : selected_)
        if (w && registered(w.data())) out << w.data();
    return out;
}

void CanvasInteraction::setSelected(const QList<QWidget*>& items) {
    selected_.clear();
    for (QWidget* w : items)
        if (w && !selected_.contains(w)) selected_ << w;
    updateGroupFrame();
    host_.selectionChanged();
}

void CanvasInteraction::forgetSelection() {
    // Already empty: returning early avoids a redundant selectionChanged notification.
    if (selected_.isEmpty() && overlay_.groupFrame().isEmpty()) return;
    selected_.clear();
    overlay_.setGroupFrame({});
    host_.selectionChanged();
}

void CanvasInteraction::updateGroupFrame() {
    const QList<QWidget*> items = selectedItems();
    // Bounds are only gathered for two or more selected items, so a single selection clears the
    // group frame. movingItems() adds companions, and hidden widgets do not widen the frame.
    QRect bounds;
    if (items.size() > 1)
        for (QWidget* w : movingItems())
            if (!w->isHidden()) bounds = bounds.united(w->geometry());
    overlay_.setGroupFrame(bounds);
}

void CanvasInteraction::selectionMoved() {
    auto& sel = doc_.selection;
    // The press position is reset to where the item now is, so later companion moves measure only
    // from here.
    if (sel.item) {
        sel.pressLeft = sel.item->x();
        sel.pressTop = sel.item->y();
    }
    // The handles follow the item only for a single selection whose frame is shown.
    if (!severalSelected() && frame_.visible())
        if (QWidget* current = editing_.selectedItem()) frame_.showAround(current);
    updateGroupFrame();
}

std::vector<QWidget*> CanvasInteraction::movingItems() const {
    std::vector<QWidget*> out;
    auto add = [&out](QWidget* w) {
        if (w && std::find(out.begin(), out.end(), w) == out.end()) out.push_back(w);
    };
    for (QWidget* w : selectedItems()) {
        add(w);
        if (!editing_.registeredItem(w)) continue;
        const int n = tagNumber(w);
        // Only a group's leader brings its companions. An item led by another number is added
        // alone.
        if (editing_.leaderOf(n) != n) continue;
        const ItemGroup* group = groupLedBy(doc_.components.getCell(n, col::Kind));
        // Companions are the items numbered right after the leader. Leader 5 with two companions
        // adds 6 and 7, stopping early at the first number not registered.
        for (int i = 1; i <= static_cast<int>(group->companions.size()) && doc_.items.contains(n + i); ++i)
            add(doc_.items.at(n + i).data());
    }
    return out;
}

void CanvasInteraction::select(CanvasItem* item) {
    host_.clearSelection();
    remember(item);
    host_.showStatus(kSelectedStatus);
    afterItemStep(item);
    setSelected({item});
}

void CanvasInteraction::select(TextItem* item) {
    host_.clearSelection();
    doc_.selection.text = item;
    afterTextStep(item);
    setSelected({item});
}

void CanvasInteraction::selectItems(const QList<QWidget*>& items) {
    if (items.size() == 1) {
        // A single registered item takes the full single-selection path with handles and status.
        // An unregistered one falls through to the several-items path.
        if (CanvasItem* c = editing_.registeredItem(items[0])) return select(c);
        if (TextItem* t = editing_.registeredText(items[0])) return select(t);
    }
    host_.clearSelection();
    // An empty list leaves only the cleared selection.
    if (items.isEmpty()) return;
    setSelected(items);
    host_.showStatus(kSeveralSelectedStatus.arg(items.size()));
}

void CanvasInteraction::toggle(QWidget* item) {
    QList<QWidget*> items = selectedItems();
    // With no group selection, the item the handles surround is the base that the toggle adds to
    // or removes from.
    if (items.isEmpty()) {
        // The item the handles are round counts as selected.
        if (QWidget* current = editing_.selectedItem(); current && frame_.visible()) items << current;
    }
    if (items.contains(item))
        items.removeAll(item);
    else
        items << item;
    selectItems(items);
}

// ---- the mouse ----

bool CanvasInteraction::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        // A double-click is handled exactly like a press.
        case QEvent::MouseButtonDblClick: return pressOn(watched, static_cast<QMouseEvent*>(event));
        case QEvent::MouseMove: {
            auto* me = static_cast<QMouseEvent*>(event);
            modifiers_ = me->modifiers();
            if (group_.active) {
                // Mouse tracking on group members lets a move without the left button reveal a
                // release that was lost.
                if (!(me->buttons() & Qt::LeftButton))
                    endGroupDrag();
                else
                    followGroup(globalPoint(me));
                return true;
            }
            if (drag_.active()) {
                // The release went elsewhere (another window took the mouse):
                // the drag ends where the item is.
                if (!(me->buttons() & Qt::LeftButton))
                    endDrag();
                else
                    drag_.follow(globalPoint(me));
                return true;
            }
            break;
        }
        case QEvent::MouseButtonRelease: return releaseOn(watched, static_cast<QMouseEvent*>(event));
        default: break;
    }
    return QObject::eventFilter(watched, event);
}

bool CanvasInteraction::pressOn(QObject* watched, QMouseEvent* event) {
    if (group_.active) {
        // True when the left button was already held before this press. With left held and right
        // pressed, buttons is L|R and button is R, so (L|R) & ~R & L is L and the press is
        // swallowed.
        if (event->buttons() & ~event->button() & Qt::LeftButton) return true;
        endGroupDrag();
    }
    if (drag_.active()) {
        // One interaction at a time: a second button during a drag does nothing.
        if (event->buttons() & ~event->button() & Qt::LeftButton) return true;
        endDrag();  // its release was lost
    }
    modifiers_ = event->modifiers();
    auto& sel = doc_.selection;
    const bool left = event->button() == Qt::LeftButton;
    const bool right = event->button() == Qt::RightButton;
    // The keys go to the canvas once an item is pressed, not to a field
    // clicked into before.
    if (auto* w = qobject_cast<QWidget*>(watched); w && (left || right)) w->window()->setFocus(Qt::MouseFocusReason);
    QWidget* pressed = editing_.registeredItem(watched);
    if (!pressed) pressed = editing_.registeredText(watched);
    // Ctrl or Shift with a left press changes membership and starts no drag.
    if (pressed && left && adding(event->modifiers())) {
        toggle(pressed);
        return true;
    }
    // This is checked before the single-item branches, so a press on a member of a multi-selection
    // does not collapse it.
    if (pressed && severalSelected() && selectedItems().contains(pressed)) {
        // The selection stays: a left press moves it, a right press offers its menu.
        if (left) beginGroupDrag(pressed, globalPoint(event));
        return true;
    }
    if (CanvasItem* item = editing_.registeredItem(watched)) {
        if (left) {
            host_.clearSelection();
            remember(item);
            setSelected({item});
            host_.showStatus(kSelectedStatus);
            drag_.begin(item, DragMode::Move, globalPoint(event));
            drag_.holdNear(origin());
            // The item and its companions are left out of the snap targets, so it cannot snap to
            // itself.
            dragLines_ = snapLinesWithout(movingItems());
            // The callback runs on each drag step and may change the rectangle the drag wants.
            drag_.adjustWith([this](const QRect& g) { return adjustDrag(g); });
        } else if (right) {
            remember(item);
            setSelected({item});
            // A right press only selects the item. Its menu opens on release, when
            // doc_.selection.item matches.
            afterItemStep(item);
        }
        return true;
    }
    if (TextItem* item = editing_.registeredText(watched)) {
        if (left) {
            sel.text = item;
            setSelected({item});
            drag_.begin(item, DragMode::Move, globalPoint(event));
            drag_.holdNear(origin());
            dragLines_ = snapLinesWithout({item});
            drag_.adjustWith([this](const QRect& g) { return adjustDrag(g); });
        } else if (right) {
            sel.text = item;
            // Unlike a canvas item, a text shows its menu on the press, with canvasItemFlag 0
            // marking a text as current.
            sel.canvasItemFlag = 0;
            setSelected({item});
            host_.popUpMenu(globalPoint(event));
        }
        return true;
    }
    if (const std::optional<Edge> edge = frame_.edgeOf(watched)) {
        // A handle resizes whichever item is currently selected. A press with nothing selected is
        // still consumed.
        if (left)
            if (QWidget* target = editing_.selectedItem()) {
                drag_.begin(target, DragMode::Resize, globalPoint(event), *edge);
                drag_.holdNear(origin());
                dragLines_ = snapLinesWithout({target});
                drag_.adjustWith([this](const QRect& g) { return adjustDrag(g); });
            }
        return true;
    }
    // Events on other objects go on to their normal handling.
    return false;
}

bool CanvasInteraction::releaseOn(QObject* watched, QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && group_.active) {
        modifiers_ = event->modifiers();
        // Following the release point first applies the last position before the drag ends.
        followGroup(globalPoint(event));
        endGroupDrag();
        return true;
    }
    if (event->button() == Qt::LeftButton && drag_.active()) {
        modifiers_ = event->modifiers();
        drag_.follow(globalPoint(event));
        endDrag();
        return true;
    }
    QWidget* released = editing_.registeredItem(watched);
    if (!released) released = editing_.registeredText(watched);
    // A right release on a member of a multi-selection opens the menu for the whole selection.
    if (released && event->button() == Qt::RightButton && severalSelected() && selectedItems().contains(released)) {
        host_.popUpMenu(globalPoint(event));
        return true;
    }
    if (CanvasItem* item = editing_.registeredItem(watched)) {
        if (event->button() == Qt::RightButton && doc_.selection.item == item) host_.popUpMenu(globalPoint(event));
        return true;
    }
    // Releases on texts and handles are consumed too, so they do not reach those widgets.
    return editing_.registeredText(watched) || frame_.edgeOf(watched);
}

void CanvasInteraction::endDrag() {
    QWidget* target = drag_.end();
    // The snap guides are cleared when the drag ends, and the item is then treated as reshaped.
    overlay_.setSnapLines({}, {});
    if (CanvasItem* item = editing_.registeredItem(target))
        afterItemStep(item, true);
    else if (TextItem* text = editing_.registeredText(target))
        afterTextStep(text, true);
}

void CanvasInteraction::afterItemStep(CanvasItem* item, bool reshaped) {
    auto& sel = doc_.selection;
    // A flag of 1 marks a canvas item as the current item and 0 marks a text.
    sel.canvasItemFlag = 1;
    const QString kind = doc_.components.getCell(tagNumber(item), col::Kind);
    if (groupLedBy(kind)) {
        // Companions move by the distance from the press position. A press at (100, 50) with the
        // item now at (130, 70) moves them by (30, 20).
        editing_.moveCompanions(item, item->pos() - QPoint(sel.pressLeft, sel.pressTop));
        // Counted once: a later resize from a handle moves them only by what it moves.
        sel.pressLeft = item->x();
        sel.pressTop = item->y();
    }
    if (reshaped) host_.itemReshaped(item, kind);
    host_.openWindowFor(kind);
    const KindInfo* info = findKind(kind);
    // An unknown kind (info null) still gets handles. Only kinds that declare no handles hide
    // them.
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

// ---- the empty canvas: the selecting rectangle ----

void CanvasInteraction::pressedOutside(QMouseEvent* event, bool onCanvas) {
    // A band starts only from a left press on the canvas itself while no drag is running.
    if (event->button() != Qt::LeftButton || drag_.active() || group_.active || !onCanvas) return;
    band_ = {true, adding(event->modifiers()), event->position().toPoint()};
}

void CanvasInteraction::movedOutside(QMouseEvent* event) {
    if (!band_.active) return;
    const QRect band = QRect(band_.start, event->position().toPoint()).normalized();
    overlay_.setBand(band);
}

void CanvasInteraction::releasedOutside(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || drag_.active() || group_.active) return;
    const bool wasBand = band_.active;
    const Band band = band_;
    // band_ is reset before the selection is made, so stray moves cannot redraw the band.
    band_ = {};
    overlay_.setBand({});
    const QRect r = QRect(band.start, event->position().toPoint()).normalized();
    // It is a click only when both sides are under 3. A 2 × 5 rectangle still selects. A click
    // clears the selection unless Ctrl or Shift was held.
    if (!wasBand || (r.width() < kBandThreshold && r.height() < kBandThreshold)) {
        if (!(wasBand && band.adding)) host_.clearSelection();
        return;
    }
    // Ctrl or Shift extends the existing selection, or the item with visible handles when nothing
    // is group-selected.
    QList<QWidget*> chosen = band.adding ? selectedItems() : QList<QWidget*>();
    if (band.adding && chosen.isEmpty())
        if (QWidget* current = editing_.selectedItem(); current && frame_.visible()) chosen << current;
    // Every item the rectangle touches; an arrow comes with its carousel.
    for (int n = 2; n <= doc_.items.size(); ++n) {
        CanvasItem* item = doc_.items.at(n).data();
        if (!item || item->isHidden() || !item->geometry().intersects(r) || chosen.contains(item)) continue;
        // An item whose leader is already chosen is skipped, because moving the leader already
        // moves it.
        const int leader = editing_.leaderOf(n);
        if (leader >= 0 && leader != n && doc_.items.contains(leader) && chosen.contains(doc_.items.at(leader).data()))
            continue;
        chosen << item;
    }
    for (int t = 1; t <= doc_.texts.size(); ++t) {
        TextItem* item = doc_.texts.at(t).data();
        if (item && !item->isHidden() && item->geometry().intersects(r) && !chosen.contains(item)) chosen << item;
    }
    selectItems(chosen);
}

// ---- snapping and keeping in reach ----

SnapLines CanvasInteraction::snapLinesWithout(const std::vector<QWidget*>& moving) {
    // Targets are the canvas's own lines, every visible item not being moved in canvas
    // coordinates, and the guide-line tops.
    SnapLines lines = SnapLines::canvas();
    const QPoint o = origin();
    auto others = [&](QWidget* w) {
        if (w && !w->isHidden() && std::find(moving.begin(), moving.end(), w) == moving.end())
            lines.addItem(w->geometry().translated(-o));
    };
    for (int n = 2; n <= doc_.items.size(); ++n) others(doc_.items.at(n).data());
    for (int t = 1; t <= doc_.texts.size(); ++t) others(doc_.texts.at(t).data());
    for (int top : host_.guideLineTops()) lines.ys.push_back(top - o.y());
    lines.settle();
    return lines;
}

void CanvasInteraction::showPlace(const QRect& r) {
    const QPoint o = origin();
    host_.showStatus(kDragPlaceStatus.arg(r.x() - o.x()).arg(r.y() - o.y()).arg(r.width()).arg(r.height()));
}

QRect CanvasInteraction::adjustDrag(const QRect& wanted) {
    const QPoint o = origin();
    QRect g = wanted;
    Snap snap;
    // Holding Alt turns snapping off for this step.
    const bool snapping = !(modifiers_ & Qt::AltModifier);
    if (drag_.mode() == DragMode::Resize) {
        // A resize is snapped on its moving sides only and is not kept reachable.
        if (snapping) g = snapResize(g.translated(-o), movingEdges(drag_.edge()), dragLines_, &snap).translated(o);
    } else {
        if (snapping) {
            snap = snapMove(g.translated(-o), dragLines_);
            g.translate(snap.shift);
        }
        // Reachability is applied after snapping, so it wins when the two disagree.
        g = keptReachable(g, host_.reachableArea());
    }
    // Snap positions are canvas coordinates, so the origin is added back before the overlay draws
    // them.
    overlay_.setSnapLines(snap.x ? std::optional<int>(*snap.x + o.x()) : std::nullopt,
                          snap.y ? std::optional<int>(*snap.y + o.y()) : std::nullopt);
    showPlace(g);
    return g;
}

void CanvasInteraction::beginGroupDrag(QWidget* pressed, QPoint global) {
    // Clearing group_ first drops any start positions left over from an earlier drag.
    group_ = {};
    group_.active = true;
    group_.press = global;
    group_.pressed = pressed;
    const std::vector<QWidget*> moving = movingItems();
    for (QWidget* w : moving) {
        group_.starts.emplace_back(w, w->pos());
        if (!w->isHidden()) group_.startBounds = group_.startBounds.united(w->geometry());
    }
    dragLines_ = snapLinesWithout(moving);
    // Tracking makes moves without a button arrive, which the MouseMove handler uses to end a drag
    // whose release was lost.
    for (QWidget* w : moving) w->setMouseTracking(true);
}

void CanvasInteraction::followGroup(QPoint global) {
    if (!group_.active) return;
    const QPoint o = origin();
    QPoint delta = global - group_.press;
    // Until the mouse really moves, a step back to the press point is ignored, so a press and
    // release stays a click.
    if (delta.isNull() && !group_.mouseMoved) return;
    group_.mouseMoved = true;
    Snap snap;
    if (!(modifiers_ & Qt::AltModifier)) {
        // The whole bounding rectangle snaps as one, so the items keep their relative positions.
        snap = snapMove(group_.startBounds.translated(delta - o), dragLines_);
        delta += snap.shift;
    }
    const QRect wanted = group_.startBounds.translated(delta);
    // Any correction for reachability is added to the delta, shifting every item by the same
    // amount.
    delta += keptReachable(wanted, host_.reachableArea()).topLeft() - wanted.topLeft();
    group_.delta = delta;
    for (auto& [w, start] : group_.starts)
        if (w && w->pos() != start + delta) w->move(start + delta);
    overlay_.setSnapLines(snap.x ? std::optional<int>(*snap.x + o.x()) : std::nullopt,
                          snap.y ? std::optional<int>(*snap.y + o.y()) : std::nullopt);
    overlay_.setGroupFrame(group_.startBounds.translated(delta));
    showPlace(group_.startBounds.translated(delta));
}

void CanvasInteraction::endGroupDrag() {
    if (!group_.active) return;
    std::vector<QWidget*> moved;
    for (auto& [w, start] : group_.starts)
        if (w) {
            w->setMouseTracking(false);
            moved.push_back(w);
        }
    // Only the net delta counts. A drag that ends where it started reports no move.
    const bool changed = group_.delta != QPoint();
    const bool click = !group_.mouseMoved;
    QWidget* pressed = group_.pressed;
    group_ = {};
    // A press and release with no motion on a member selects that member alone.
    if (click && pressed) {
        // A click on one of several selected selects it alone.
        if (CanvasItem* item = editing_.registeredItem(pressed)) return select(item);
        if (TextItem* text = editing_.registeredText(pressed)) return select(text);
    }
    overlay_.setSnapLines({}, {});
    updateGroupFrame();
    // The host hears of the move only when something shifted, and it gets every moved widget that
    // still exists.
    if (changed) host_.itemsMoved(moved);
}

}  // namespace vitrine
