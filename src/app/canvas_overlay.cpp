/*
 * Paints the selection frame, the selecting band and the snap lines over the canvas, as a child
 * widget of the window that takes no mouse input. Each setter returns at once when the value is
 * unchanged. Otherwise it asks for repaints of only the strips that the old and the new shape
 * cover. paintEvent then draws the stored rectangles and lines, which are kept in window pixels,
 * shifted by the overlay's own position.
 */
#include "app/canvas_overlay.h"

#include <QPainter>

namespace vitrine {
using namespace Qt::StringLiterals;

namespace {
const QColor kFrameColour(0x1e, 0x6f, 0xe8);
const QColor kSnapColour(0xf0, 0x2e, 0x7a);
}  // namespace

CanvasOverlay::CanvasOverlay(QWidget* window) : QWidget(window) {
    setObjectName(u"外形框_选区"_s);
    // Presses pass through to the items and the canvas beneath, where the interaction's filter
    // sees them.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
}

// Only what changes is painted again: the overlay lies over every item,
// and all under a repainted part is painted with it.
void CanvasOverlay::repaintOutline(const QRect& r) {
    if (r.isEmpty()) return;
    // Converted into the overlay's own pixels and widened by 3 to cover the frame drawn outside
    // the rectangle. Each strip is 5 pixels wide: a frame at window x 100, in an overlay at x 20,
    // repaints columns 77 to 81 on its left side.
    const QRect o = r.translated(-pos()).adjusted(-3, -3, 3, 3);
    update(QRect(o.left(), o.top(), o.width(), 5));
    update(QRect(o.left(), o.bottom() - 4, o.width(), 5));
    update(QRect(o.left(), o.top(), 5, o.height()));
    update(QRect(o.right() - 4, o.top(), 5, o.height()));
}

void CanvasOverlay::repaintLines(std::optional<int> x, std::optional<int> y) {
    if (x) update(QRect(*x - pos().x() - 1, 0, 3, height()));
    if (y) update(QRect(0, *y - pos().y() - 1, width(), 3));
}

void CanvasOverlay::setGroupFrame(const QRect& frame) {
    if (frame == frame_) return;
    // Both the old and the new outline are invalidated, so that a moved frame is also cleared from
    // where it was.
    repaintOutline(frame_);
    frame_ = frame;
    repaintOutline(frame_);
}

void CanvasOverlay::setBand(const QRect& band) {
    if (band == band_) return;
    // The union of the old and new band, one pixel wider, covers both a shrinking and a growing
    // band in one update.
    update(band_.united(band).translated(-pos()).adjusted(-1, -1, 1, 1));
    band_ = band;
}

void CanvasOverlay::setSnapLines(std::optional<int> x, std::optional<int> y) {
    if (x == snapX_ && y == snapY_) return;
    repaintLines(snapX_, snapY_);
    snapX_ = x;
    snapY_ = y;
    repaintLines(snapX_, snapY_);
}

void CanvasOverlay::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QPoint origin = pos();  // the rectangles are in the window's pixels
    if (!frame_.isEmpty()) {
        QPen pen(kFrameColour, 1, Qt::DashLine);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        // Drawn just outside the selection's rectangle, so that the dashes lie beside the items'
        // edges rather than on them.
        p.drawRect(frame_.translated(-origin).adjusted(-2, -2, 1, 1));
    }
    if (!band_.isEmpty()) {
        p.setPen(QPen(kFrameColour, 1));
        QColor fill = kFrameColour;
        fill.setAlpha(40);
        p.setBrush(fill);
        p.drawRect(band_.translated(-origin).adjusted(0, 0, -1, -1));
    }
    p.setPen(QPen(kSnapColour, 1));
    // Each line spans the whole overlay, at the window coordinate shifted into overlay pixels.
    if (snapX_) p.drawLine(*snapX_ - origin.x(), 0, *snapX_ - origin.x(), height());
    if (snapY_) p.drawLine(0, *snapY_ - origin.y(), width(), *snapY_ - origin.y());
}

}  // namespace vitrine
