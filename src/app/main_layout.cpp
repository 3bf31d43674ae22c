/*
 * Computes positions for the editor's controls from plain numbers, with no widgets involved.
 * computeMainLayout derives each main-window coordinate from the screen size. toolbarPlaces
 * derives the toolbar's button grid, separator and guide controls from the button count.
 * newItemPlace staggers newly added items across the canvas.
 */
#include "app/main_layout.h"

#include <algorithm>
#include <iterator>

namespace vitrine {

namespace {
// Worked in floating point, the fraction dropped.
int truncated(double v) { return static_cast<int>(v); }
}  // namespace

// Example on a 1366×768 screen: h = 728, closeLeft = 1340, minimiseLeft = 1314, rulerLeft = 683 −
// 475 = 208, leftLine = 210, rightLine = 1159, centreLine = 685, lineHeight = 638.
MainLayout computeMainLayout(QSize screen) {
    MainLayout l;
    const int w = screen.width();
    const int h = screen.height() - design::TaskBarHeight;
    l.window = QSize(w, h);
    l.bandWidth = w;
    l.closeLeft = w - design::WindowButton.width() - 2;
    l.minimiseLeft = l.closeLeft - design::WindowButton.width() - 2;
    l.rulerLeft = truncated(l.bandWidth / 2.0 - (design::Ruler.width() - 30) / 2.0);
    l.leftLine = l.rulerLeft + design::RulerZero;
    l.rightLine = l.rulerLeft + design::Ruler.width() - 29;
    l.centreLine = l.leftLine + 475;
    l.lineHeight = h - design::CanvasTop;
    l.statusBar = QRect(0, h - design::StatusBarHeight, w, design::StatusBarHeight);
    l.statusPaneWidth = w - 50;
    l.generateLeft = w - 200;
    l.previewLeft = l.generateLeft + 60;
    l.checkLeft = l.generateLeft - 60;
    l.historyLeft = l.checkLeft - design::HistoryButton.width() - 6;
    l.canvasLeft = l.leftLine;
    l.canvasHeight = h - 110;
    l.logoLeft = 0;
    l.toolbarLeft = l.leftLine;
    l.globalLeft = l.logoLeft + 76;
    l.fileLeft = l.globalLeft + design::GlobalButton.width() + 6;
    l.horizontalLineWidth = w;
    // In the margin left of the canvas; where the margin is narrow it lies
    // over the canvas's edge, and it can be hidden.
    const int panelWidth = std::clamp(l.leftLine - 8, 200, 300);
    // The side panel is 200 to 300 wide (202 on the example screen). It is at least 100 tall,
    // otherwise reaching from 4 below the canvas top to 4 above the status bar.
    l.sidePanel = QRect(4, design::CanvasTop + 4, panelWidth, std::max(100, l.statusBar.top() - design::CanvasTop - 8));
    return l;
}

namespace {
constexpr QSize kToolbarButton{48, 24};
constexpr int kFirstColumn = 130;
constexpr int kColumnStep = 53;
constexpr int kRowTops[] = {7, 35};
constexpr int kHiddenColumn = 32;
constexpr int kHiddenTop = 8;
constexpr int kHiddenStep = 26;
constexpr int kSeparatorGap = 49;  // from the last column's right edge
constexpr int kGuidesGap = 14;     // from the separator
}  // namespace

ToolbarPlaces toolbarPlaces(int buttonCount) {
    ToolbarPlaces t;
    const int rows = static_cast<int>(std::size(kRowTops));
    // Columns are the button count divided by two, rounded up, with at least one. For 7 buttons
    // that gives 4 columns, lastRight = 130 + 159 + 48 = 337, separator 386 and guidesLeft 400.
    t.columns = std::max(1, (buttonCount + rows - 1) / rows);
    const int lastRight = kFirstColumn + kColumnStep * (t.columns - 1) + kToolbarButton.width();
    t.separator = lastRight + kSeparatorGap;
    t.guidesLeft = t.separator + kGuidesGap;
    return t;
}

QRect ToolbarPlaces::button(int index) const {
    const int rows = static_cast<int>(std::size(kRowTops));
    // Filled a row at a time: with 4 columns, index 5 lands in column 1 of row 1. Indices past the
    // last row are kept on the last row.
    const int column = index % columns, row = std::min(index / columns, rows - 1);
    return {QPoint(kFirstColumn + kColumnStep * column, kRowTops[row]), kToolbarButton};
}

QRect ToolbarPlaces::hiddenButton(int index) const {
    return {QPoint(kHiddenColumn, kHiddenTop + kHiddenStep * index), kToolbarButton};
}

QPoint newItemPlace(int canvasLeft, int index) {
    // Index 12 gives step 40, so the place is (canvasLeft + 50, 140); index 10 starts the cycle
    // again at offset 10.
    const int step = 20 * (index % 10);
    return {canvasLeft + 10 + step, design::CanvasTop + 10 + step};
}

}  // namespace vitrine
