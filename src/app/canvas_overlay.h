#pragma once
// What is drawn over the canvas items while arranging them and lets every
// press through: one frame round a selection of several items, the
// rectangle dragged out on the empty canvas to select, and the thin lines
// an edge or centre snapped to.

#include <QRect>
#include <QWidget>
#include <optional>

namespace vitrine {

class CanvasOverlay : public QWidget {
    Q_OBJECT
public:
    explicit CanvasOverlay(QWidget* window);

    // In main-window pixels; empty: none.
    void setGroupFrame(const QRect& frame);
    void setBand(const QRect& band);
    // The vertical line at main-window x, the horizontal at y; none: hidden.
    void setSnapLines(std::optional<int> x, std::optional<int> y);

    QRect groupFrame() const { return frame_; }
    QRect band() const { return band_; }
    std::optional<int> snapX() const { return snapX_; }
    std::optional<int> snapY() const { return snapY_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void repaintOutline(const QRect& r);
    void repaintLines(std::optional<int> x, std::optional<int> y);

    QRect frame_;
    QRect band_;
    std::optional<int> snapX_;
    std::optional<int> snapY_;
};

}  // namespace vitrine
