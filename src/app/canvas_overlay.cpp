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
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
}

void CanvasOverlay::setGroupFrame(const QRect& frame) {
    if (frame == frame_) return;
    frame_ = frame;
    update();
}

void CanvasOverlay::setBand(const QRect& band) {
    if (band == band_) return;
    band_ = band;
    update();
}

void CanvasOverlay::setSnapLines(std::optional<int> x, std::optional<int> y) {
    if (x == snapX_ && y == snapY_) return;
    snapX_ = x;
    snapY_ = y;
    update();
}

void CanvasOverlay::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QPoint origin = pos();  // the rectangles are in the window's pixels
    if (!frame_.isEmpty()) {
        QPen pen(kFrameColour, 1, Qt::DashLine);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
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
    if (snapX_) p.drawLine(*snapX_ - origin.x(), 0, *snapX_ - origin.x(), height());
    if (snapY_) p.drawLine(0, *snapY_ - origin.y(), width(), *snapY_ - origin.y());
}

}  // namespace vitrine
