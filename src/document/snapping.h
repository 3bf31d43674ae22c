#pragma once
// The geometry of arranging items on the canvas, in canvas pixels (left from
// the canvas's left edge, top from its top): snapping a moving or resized
// item to lines, aligning and distributing a selection, and keeping a dragged
// item within reach of the mouse.

#include <QPoint>
#include <QRect>
#include <optional>
#include <vector>

namespace vitrine {

// How near (in pixels) an edge or centre must come to a line to snap to it.
inline constexpr int kSnapDistance = 5;
// The component area: its left edge, centre and right edge, whatever the
// module's width.
inline constexpr int kComponentAreaWidth = 950;

// The lines an item may snap to: vertical lines by their x, horizontal by their y.
struct SnapLines {
    std::vector<int> xs;
    std::vector<int> ys;

    // The canvas's left edge, centre and right edge, and its top.
    static SnapLines canvas();
    // Adds the left edge, centre and right edge, and the top, middle and
    // bottom of `r`.
    void addItem(const QRect& r);
    // Sorts and drops repeats, for the look-ups of a drag.
    void settle();
};

// What a snap found: the shift to add to the item and the lines it snapped to.
struct Snap {
    QPoint shift;
    std::optional<int> x;  // the vertical line snapped to
    std::optional<int> y;  // the horizontal line snapped to
};

// Where the nearest of `edges` comes within kSnapDistance of one of `lines`
// (sorted): the shift that puts it on the line, and the line.
std::optional<std::pair<int, int>> nearestSnap(const std::vector<int>& edges, const std::vector<int>& lines);

// A moving item: its left edge, centre or right edge snaps to the nearest
// vertical line within reach, its top, middle or bottom to the nearest
// horizontal one, each direction on its own.
Snap snapMove(const QRect& item, const SnapLines& lines);

// Which edges a resize moves.
struct MovingEdges {
    bool left = false, right = false, top = false, bottom = false;
};
// A resized item: only the edges that move snap; the others stay where they are.
QRect snapResize(const QRect& item, MovingEdges edges, const SnapLines& lines, Snap* found = nullptr);

enum class Alignment { Left, Centre, Right, Top, Middle, Bottom };
// The top left of each of `items` once aligned: to the leftmost left edge,
// the centre of their common bounds, the rightmost right edge, and so on.
std::vector<QPoint> aligned(const std::vector<QRect>& items, Alignment alignment);

// The top left of each of `items` once spread with equal gaps between them,
// from left to right (`horizontally`) or top to bottom; the first and last
// in that order stay where they are. Fewer than three stay as they are.
std::vector<QPoint> distributed(const std::vector<QRect>& items, bool horizontally);

// How many pixels of a dragged item stay within the area the mouse reaches.
inline constexpr int kReachableMargin = 12;
// `item` moved as little as needed for at least kReachableMargin pixels of
// it (or all of it, when it is smaller) to lie within `area`.
QRect keptReachable(const QRect& item, const QRect& area);

}  // namespace vitrine
