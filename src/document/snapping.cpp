/*
 * Computes snapping and arrangement positions for rectangles on the component area. SnapLines
 * gathers candidate lines (the canvas's and each item's start, centre and end), and settle() must
 * run before nearestSnap searches them. snapMove shifts a whole rectangle, and snapResize moves
 * only the dragged edges. aligned and distributed return new top-left points in input order
 * without resizing anything, and keptReachable pulls a rectangle back until part of it lies inside
 * an area.
 */
#include "document/snapping.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numeric>

namespace vitrine {

namespace {

// The three lines of an extent from `low` of length `size`: its start, centre and end.
std::vector<int> thirds(int low, int size) { return {low, low + size / 2, low + size}; }

}  // namespace

SnapLines SnapLines::canvas() {
    SnapLines l;
    l.xs = {0, kComponentAreaWidth / 2, kComponentAreaWidth};
    // Only the top line snaps vertically, because the area has no fixed bottom here.
    l.ys = {0};
    return l;
}

void SnapLines::addItem(const QRect& r) {
    for (int x : thirds(r.x(), r.width())) xs.push_back(x);
    for (int y : thirds(r.y(), r.height())) ys.push_back(y);
}

// nearestSnap uses lower_bound, so the lines must be sorted; duplicates from items sharing edges
// are dropped.
void SnapLines::settle() {
    for (std::vector<int>* v : {&xs, &ys}) {
        std::sort(v->begin(), v->end());
        v->erase(std::unique(v->begin(), v->end()), v->end());
    }
}

// Returns the signed shift that moves an edge onto a line, and that line. With edge 103 and lines
// {100, 110}, it checks 110 (shift 7) and 100 (shift -3) and keeps -3 if that is within
// kSnapDistance. On equal distances the earlier candidate wins, so for thirds() the start beats
// the centre and the end.
std::optional<std::pair<int, int>> nearestSnap(const std::vector<int>& edges, const std::vector<int>& lines) {
    std::optional<std::pair<int, int>> best;
    for (int edge : edges) {
        // The nearest lines either side of the edge.
        auto it = std::lower_bound(lines.begin(), lines.end(), edge);
        // When the edge lies at or below the first line there is no line before it, so the second
        // candidate is end() and is skipped.
        for (auto c : {it, it == lines.begin() ? lines.end() : it - 1}) {
            if (c == lines.end()) continue;
            const int shift = *c - edge;
            if (std::abs(shift) > kSnapDistance) continue;
            if (!best || std::abs(shift) < std::abs(best->first)) best = std::pair{shift, *c};
        }
    }
    return best;
}

Snap snapMove(const QRect& item, const SnapLines& lines) {
    Snap s;
    // The axes snap independently, so an item may snap on x, on y, on both or on neither.
    if (auto x = nearestSnap(thirds(item.x(), item.width()), lines.xs)) {
        s.shift.setX(x->first);
        s.x = x->second;
    }
    if (auto y = nearestSnap(thirds(item.y(), item.height()), lines.ys)) {
        s.shift.setY(y->first);
        s.y = y->second;
    }
    return s;
}

QRect snapResize(const QRect& item, MovingEdges edges, const SnapLines& lines, Snap* found) {
    int left = item.x(), top = item.y();
    int right = item.x() + item.width(), bottom = item.y() + item.height();
    Snap s;
    // One edge per direction: a corner handle moves one vertical and one horizontal edge.
    if (edges.left || edges.right) {
        // If both left and right are flagged, only the left edge is tested.
        if (auto x = nearestSnap({edges.left ? left : right}, lines.xs)) {
            const int moved = (edges.left ? left : right) + x->first;
            // Never through the opposite edge.
            if (edges.left && moved < right) left = moved, s.x = x->second;
            if (!edges.left && moved > left) right = moved, s.x = x->second;
        }
    }
    if (edges.top || edges.bottom) {
        if (auto y = nearestSnap({edges.top ? top : bottom}, lines.ys)) {
            const int moved = (edges.top ? top : bottom) + y->first;
            if (edges.top && moved < bottom) top = moved, s.y = y->second;
            if (!edges.top && moved > top) bottom = moved, s.y = y->second;
        }
    }
    if (found) *found = s;
    return QRect(left, top, right - left, bottom - top);
}

// Every item moves on one axis only, towards the bounding box of the whole selection. For Centre
// with a box from 0 to 100 and a width of 30, midX is 50 and x becomes 35.
std::vector<QPoint> aligned(const std::vector<QRect>& items, Alignment alignment) {
    std::vector<QPoint> out;
    if (items.empty()) return out;
    int minX = items[0].x(), minY = items[0].y();
    int maxX = items[0].x() + items[0].width(), maxY = items[0].y() + items[0].height();
    for (const QRect& r : items) {
        minX = std::min(minX, r.x());
        minY = std::min(minY, r.y());
        maxX = std::max(maxX, r.x() + r.width());
        maxY = std::max(maxY, r.y() + r.height());
    }
    const int midX = minX + (maxX - minX) / 2, midY = minY + (maxY - minY) / 2;
    for (const QRect& r : items) {
        QPoint p = r.topLeft();
        switch (alignment) {
            case Alignment::Left: p.setX(minX); break;
            case Alignment::Centre: p.setX(midX - r.width() / 2); break;
            case Alignment::Right: p.setX(maxX - r.width()); break;
            case Alignment::Top: p.setY(minY); break;
            case Alignment::Middle: p.setY(midY - r.height() / 2); break;
            case Alignment::Bottom: p.setY(maxY - r.height()); break;
        }
        out.push_back(p);
    }
    return out;
}

std::vector<QPoint> distributed(const std::vector<QRect>& items, bool horizontally) {
    std::vector<QPoint> out;
    for (const QRect& r : items) out.push_back(r.topLeft());
    const std::size_t n = items.size();
    if (n < 3) return out;
    auto start = [&](std::size_t i) { return horizontally ? items[i].x() : items[i].y(); };
    auto extent = [&](std::size_t i) { return horizontally ? items[i].width() : items[i].height(); };
    std::vector<std::size_t> order(n);
    std::iota(order.begin(), order.end(), 0);
    // A stable sort keeps the input order for items with equal starts.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return start(a) < start(b); });
    const std::size_t first = order.front(), last = order.back();
    // The space between the first's start and the last's end, less what the
    // items themselves take, shared out in equal gaps.
    long long taken = 0;
    for (std::size_t i : order) taken += extent(i);
    const long long span = static_cast<long long>(start(last)) + extent(last) - start(first);
    // With items at x 0, 15 and 90, each 10 wide, span is 100 and taken is 30, so gap is 35 and
    // the middle item goes to 0+10+35=45. The gap is negative when the items overlap.
    const double gap = static_cast<double>(span - taken) / static_cast<double>(n - 1);
    long long before = 0;
    for (std::size_t k = 0; k < n; ++k) {
        const std::size_t i = order[k];
        if (k > 0 && k + 1 < n) {
            // Each position is computed from the first item rather than from the previous one, so
            // rounding does not add up along the row; the first and last items stay put.
            const int at = static_cast<int>(start(first) + before + std::llround(gap * static_cast<double>(k)));
            if (horizontally)
                out[i].setX(at);
            else
                out[i].setY(at);
        }
        before += extent(i);
    }
    return out;
}

QRect keptReachable(const QRect& item, const QRect& area) {
    // At least this much of the item, never more than it has, must stay inside the area on each
    // axis; an empty item still keeps 1.
    const int keepX = std::min(kReachableMargin, std::max(1, item.width()));
    const int keepY = std::min(kReachableMargin, std::max(1, item.height()));
    QRect r = item;
    const int areaRight = area.x() + area.width(), areaBottom = area.y() + area.height();
    if (r.x() + r.width() < area.x() + keepX) r.moveLeft(area.x() + keepX - r.width());
    if (r.x() > areaRight - keepX) r.moveLeft(areaRight - keepX);
    if (r.y() + r.height() < area.y() + keepY) r.moveTop(area.y() + keepY - r.height());
    if (r.y() > areaBottom - keepY) r.moveTop(areaBottom - keepY);
    return r;
}

}  // namespace vitrine
