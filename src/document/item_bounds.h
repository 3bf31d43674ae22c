#pragma once
// How far an item may grow and stray: whatever is typed into a geometry
// field or dragged with the mouse, an item stays within these bounds, so that
// neither its size nor its place can make the editor take memory or time in
// proportion to a number.

#include <QPoint>
#include <QRect>

namespace vitrine {

// The largest width and height of an item, in pixels.
inline constexpr int kItemSizeLimit = 10000;
// The farthest an item's left or top edge may lie from the canvas origin.
inline constexpr int kItemDistanceLimit = 10000;

struct BoundedValue {
    int value = 0;
    bool held = false;  // the wanted value lay beyond the limit
};

// A width or height: 0 .. kItemSizeLimit (a negative size is no size).
BoundedValue boundedSize(long long wanted);
// A canvas coordinate: -kItemDistanceLimit .. kItemDistanceLimit.
BoundedValue boundedOffset(long long wanted);

// `geometry` (in the canvas's parent's pixels, with the canvas origin at
// `origin`) held within the bounds; the size is held first, then the place.
QRect boundedGeometry(const QRect& geometry, QPoint origin);

}  // namespace vitrine
