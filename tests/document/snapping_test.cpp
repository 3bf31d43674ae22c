/*
 * Tests the snapping helpers against a canvas that holds one other item, a 300,200 rect of 100 by
 * 50, plus optional horizontal guide lines. canvasWith builds that line set, and each test runs a
 * table of cases through one helper: moving, resizing, aligning, distributing, or keeping a
 * dragged item reachable. The expected values follow from the other item's edges and centres: x
 * lines at 300, 350 and 400, and y lines at 200, 225 and 250.
 */
#include "document/snapping.h"

#include <gtest/gtest.h>

using namespace vitrine;

namespace {

// Guide lines are pushed straight into ys. settle() runs only after every item and guide has been
// added, so the returned lines are complete before any snap reads them.
SnapLines canvasWith(std::initializer_list<QRect> others, std::initializer_list<int> guideYs = {}) {
    SnapLines l = SnapLines::canvas();
    for (const QRect& r : others) l.addItem(r);
    for (int y : guideYs) l.ys.push_back(y);
    l.settle();
    return l;
}

// The cases expect canvas x lines at 0, 475 and 950, and a canvas top at 0. A gap of 5 pixels
// snaps and a gap of 6 does not, whether the item is inside or outside the line.
TEST(Snapping, AMovingItemSnapsWithinFivePixelsAndNotAtSix) {
    const SnapLines lines = canvasWith({QRect(300, 200, 100, 50)}, {330});
    const struct {
        const char* what;
        QRect item;
        QPoint shift;
        std::optional<int> x, y;
    } cases[] = {
        {"left edge to the canvas's left, 5 away", {5, 100, 40, 40}, {-5, 0}, 0, {}},
        {"left edge 6 away", {6, 100, 40, 40}, {0, 0}, {}, {}},
        {"left edge to the left, 5 outside", {-5, 100, 40, 40}, {5, 0}, 0, {}},
        {"centre to the canvas centre", {428, 100, 100, 40}, {-3, 0}, 475, {}},
        {"centre 6 from the canvas centre", {431, 100, 100, 40}, {0, 0}, {}, {}},
        {"right edge to the canvas's right", {806, 100, 140, 40}, {4, 0}, 950, {}},
        {"top to the canvas top", {600, 3, 40, 40}, {0, -3}, {}, 0},
        {"left edge to another's right edge", {404, 100, 40, 40}, {-4, 0}, 400, {}},
        {"right edge to another's left edge at 5", {155, 100, 140, 40}, {5, 0}, 300, {}},
        {"right edge to another's left edge at 6", {154, 100, 140, 40}, {0, 0}, {}, {}},
        {"top to another's bottom", {600, 252, 40, 40}, {0, -2}, {}, 250},
        {"middle to another's middle", {600, 206, 40, 40}, {0, -1}, {}, 225},
        {"bottom to the guide line", {600, 288, 40, 40}, {0, 2}, {}, 330},
        {"both directions at once", {2, 253, 40, 40}, {-2, -3}, 0, 250},
        {"the nearest of two lines wins", {352, 100, 44, 40}, {-2, 0}, 350, {}},
    };
    // In the last case the item's left edge at 352 is 2 from 350 and its right edge at 396 is 4
    // from 400. The smaller gap wins, giving a shift of -2.
    for (const auto& c : cases) {
        const Snap s = snapMove(c.item, lines);
        EXPECT_EQ(s.shift, c.shift) << c.what;
        EXPECT_EQ(s.x, c.x) << c.what;
        EXPECT_EQ(s.y, c.y) << c.what;
    }
}

// The last case keeps the item: its left edge at 947 would snap to 950, which lies past its right
// edge at 949.
TEST(Snapping, AResizeSnapsOnlyTheEdgesThatMove) {
    const SnapLines lines = canvasWith({QRect(300, 200, 100, 50)});
    const struct {
        const char* what;
        QRect item;
        MovingEdges edges;
        QRect snapped;
    } cases[] = {
        {"right edge to the canvas centre", {400, 10, 72, 40}, {.right = true}, {400, 10, 75, 40}},
        {"right edge 6 away stays", {400, 10, 69, 40}, {.right = true}, {400, 10, 69, 40}},
        {"left edge to another's right edge", {403, 10, 50, 40}, {.left = true}, {400, 10, 53, 40}},
        {"the left edge does not move, so it does not snap", {403, 10, 50, 40}, {.right = true}, {403, 10, 50, 40}},
        {"bottom to another's top", {600, 150, 40, 47}, {.bottom = true}, {600, 150, 40, 50}},
        {"a corner snaps both ways", {404, 150, 66, 47}, {.right = true, .bottom = true}, {404, 150, 71, 50}},
        {"never through the opposite edge", {947, 10, 2, 40}, {.left = true}, {947, 10, 2, 40}},
    };
    for (const auto& c : cases) EXPECT_EQ(snapResize(c.item, c.edges, lines), c.snapped) << c.what;
}

// The common bounds run from 10 to 160 across and from 0 to 120 down. For Centre the middle is 85,
// so the 40-wide item goes to 85-20 = 65.
TEST(Snapping, AlignsToTheCommonBounds) {
    const std::vector<QRect> items{{10, 100, 40, 20}, {60, 50, 100, 60}, {30, 0, 20, 10}};
    const struct {
        Alignment alignment;
        std::vector<QPoint> expected;
    } cases[] = {
        {Alignment::Left, {{10, 100}, {10, 50}, {10, 0}}},
        {Alignment::Right, {{120, 100}, {60, 50}, {140, 0}}},
        {Alignment::Centre, {{65, 100}, {35, 50}, {75, 0}}},
        {Alignment::Top, {{10, 0}, {60, 0}, {30, 0}}},
        {Alignment::Bottom, {{10, 100}, {60, 60}, {30, 110}}},
        {Alignment::Middle, {{10, 50}, {60, 30}, {30, 55}}},
    };
    for (const auto& c : cases) EXPECT_EQ(aligned(items, c.alignment), c.expected) << static_cast<int>(c.alignment);
}

// Sorted by x, the items span 0 to 250 and take 110 across, leaving gaps of 70. The middle item
// therefore moves to 20+70 = 90. Results keep the input order.
TEST(Snapping, DistributesWithEqualGapsKeepingTheOuterItems) {
    // Given out of order: the order on the canvas counts.
    const std::vector<QRect> items{{200, 0, 50, 10}, {0, 40, 20, 10}, {30, 80, 40, 10}};
    EXPECT_EQ(distributed(items, true), (std::vector<QPoint>{{200, 0}, {0, 40}, {90, 80}}));
    EXPECT_EQ(distributed(items, false), (std::vector<QPoint>{{200, 0}, {0, 40}, {30, 80}}));
    // The fractional positions round to whole pixels: 10+16.67 gives 27, and 26.67+30+16.67 gives
    // 73.
    const std::vector<QRect> column{{0, 0, 10, 10}, {0, 12, 10, 30}, {0, 100, 10, 10}, {0, 50, 10, 10}};
    // 110 high, 60 taken: three gaps of 16.67.
    EXPECT_EQ(distributed(column, false), (std::vector<QPoint>{{0, 0}, {0, 27}, {0, 100}, {0, 73}}));
    // With only two items there are no inner items to move, so both stay where they are.
    const std::vector<QRect> two{{0, 0, 10, 10}, {50, 0, 10, 10}};
    EXPECT_EQ(distributed(two, true), (std::vector<QPoint>{{0, 0}, {50, 0}}));
}

// The area spans x 0 to 1366 and y 90 to 690. A far-off item is pulled back until 12 pixels
// overlap it, for example -108+120 = 12. An 8-pixel item, smaller than that margin, is kept wholly
// inside.
TEST(Snapping, ADraggedItemKeepsAFewPixelsWithinReach) {
    const QRect area(0, 90, 1366, 600);
    const struct {
        const char* what;
        QRect item;
        QRect kept;
    } cases[] = {
        {"inside stays", {100, 200, 120, 120}, {100, 200, 120, 120}},
        {"far left", {-5000, 200, 120, 120}, {-108, 200, 120, 120}},
        {"far right", {9000, 200, 120, 120}, {1354, 200, 120, 120}},
        {"above", {100, -400, 120, 120}, {100, -18, 120, 120}},
        {"below", {100, 4000, 120, 120}, {100, 678, 120, 120}},
        {"partly out, enough left", {-100, 200, 120, 120}, {-100, 200, 120, 120}},
        {"smaller than the margin stays whole", {-50, 200, 8, 8}, {0, 200, 8, 8}},
    };
    for (const auto& c : cases) EXPECT_EQ(keptReachable(c.item, area), c.kept) << c.what;
}

}  // namespace
