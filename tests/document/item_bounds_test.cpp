/*
 * Checks that item_bounds clamps sizes, offsets and rectangles to fixed limits, and that it
 * reports whether clamping happened.
 */
#include "document/item_bounds.h"

#include <climits>
#include <gtest/gtest.h>

using namespace vitrine;

namespace {

TEST(ItemBounds, SizesAndOffsetsAreHeldAtTheLimit) {
    // Sizes stay within 0 to 10000 and offsets within -10000 to 10000. For a size, held is set
    // only above 10000, because a negative size becomes 0 without the flag. For an offset, held is
    // set at either end.
    const struct {
        long long wanted;
        int size;
        bool sizeHeld;
        int offset;
        bool offsetHeld;
    } cases[] = {
        {0, 0, false, 0, false},
        {120, 120, false, 120, false},
        {10000, 10000, false, 10000, false},
        {10001, 10000, true, 10000, true},
        {INT_MAX, 10000, true, 10000, true},
        {LLONG_MAX, 10000, true, 10000, true},
        {-1, 0, false, -1, false},
        {-10000, 0, false, -10000, false},
        {-10001, 0, false, -10000, true},
        {LLONG_MIN, 0, false, -10000, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(boundedSize(c.wanted).value, c.size) << c.wanted;
        EXPECT_EQ(boundedSize(c.wanted).held, c.sizeHeld) << c.wanted;
        EXPECT_EQ(boundedOffset(c.wanted).value, c.offset) << c.wanted;
        EXPECT_EQ(boundedOffset(c.wanted).held, c.offsetHeld) << c.wanted;
    }
}

TEST(ItemBounds, GeometryStaysNearTheCanvas) {
    const QPoint origin(136, 90);
    EXPECT_EQ(boundedGeometry(QRect(200, 100, 50, 60), origin), QRect(200, 100, 50, 60));
    EXPECT_EQ(boundedGeometry(QRect(136 + 20000, 90 - 20000, 30000, 40), origin),
              QRect(136 + 10000, 90 - 10000, 10000, 40));
    // Extreme corners cannot overflow: INT_MIN for x lands at 136 - 10000 = -9864, and INT_MAX - 5
    // for y lands at 90 + 10000 = 10090.
    EXPECT_EQ(boundedGeometry(QRect(INT_MIN, INT_MAX - 5, 5, 5), origin), QRect(136 - 10000, 90 + 10000, 5, 5));
}

}  // namespace
