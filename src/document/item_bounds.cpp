/*
 * Clamps item sizes and canvas offsets to the limits in item_bounds.h and reports whether a value
 * was held.
 */
#include "document/item_bounds.h"

#include <algorithm>

namespace vitrine {

BoundedValue boundedSize(long long wanted) {
    if (wanted > kItemSizeLimit) return {kItemSizeLimit, true};
    // A negative size gives 0 with held false: -5 gives {0, false}.
    return {static_cast<int>(std::max(0LL, wanted)), false};
}

BoundedValue boundedOffset(long long wanted) {
    if (wanted > kItemDistanceLimit) return {kItemDistanceLimit, true};
    if (wanted < -kItemDistanceLimit) return {-kItemDistanceLimit, true};
    return {static_cast<int>(wanted), false};
}

QRect boundedGeometry(const QRect& geometry, QPoint origin) {
    const int width = boundedSize(geometry.width()).value;
    const int height = boundedSize(geometry.height()).value;
    // The place is clamped relative to origin in long long: x 10500 with origin 100 gives 10000 +
    // 100 = 10100.
    const int left = boundedOffset(static_cast<long long>(geometry.x()) - origin.x()).value + origin.x();
    const int top = boundedOffset(static_cast<long long>(geometry.y()) - origin.y()).value + origin.y();
    return QRect(left, top, width, height);
}

}  // namespace vitrine
