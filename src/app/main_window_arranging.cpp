// The main window's part in arranging the canvas: the keys of the canvas,
// copy and paste, aligning and distributing a selection, the layers list,
// and what snapping and keeping items in reach need of the window.

#include "app/canvas_overlay.h"
#include "app/component_editing.h"
#include "app/edit_history.h"
#include "app/guide_lines.h"
#include "app/main_layout.h"
#include "app/main_window.h"
#include "app/selection_frame.h"
#include "app/side_panel.h"
#include "components/kinds.h"
#include "document/component_kind.h"
#include "generation/text_rules.h"
#include "properties/item_preview.h"
#include "properties/property_windows.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMimeData>
#include <QStatusBar>
#include <algorithm>

namespace vitrine {
using namespace Qt::StringLiterals;

namespace {

// The clipboard format of copied components: a layout file holding only them.
const QString kFragmentMimeType = u"application/x-vitrine-fragment"_s;
// Pasted and duplicated items appear this far right of and below the copied ones.
constexpr int kPasteStep = 10;
// Arrow keys pressed no further apart than this make one undo step.
constexpr int kNudgeBurstPause = 1000;

// Green marks a layer entry whose settings are saved, orange one whose settings are not.
const QColor kSavedMarker(0, 255, 0);  // the colours of the ordinal in a property window
const QColor kUnsavedMarker(255, 128, 0);

}  // namespace

// Each key becomes an action of the main window. Every arrow gets two actions, one stepping one
// pixel and a Shift one stepping ten, named with the key's code so that all eight names differ.
void MainWindow::createEditingActions() {
    auto add = [this](const QString& name, const QList<QKeySequence>& keys, auto slot) {
        auto* a = new QAction(name, this);
        a->setObjectName(name);
        a->setShortcuts(keys);
        // Only while the canvas (or a control of the main window) has the
        // keyboard: a property window, a top-level window of its own, keeps
        // its keys, and a field clicked into takes its own.
        a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        // A held key keeps firing. Repeats within kNudgeBurstPause of each other join one undo
        // step in nudge.
        a->setAutoRepeat(true);
        connect(a, &QAction::triggered, this, slot);
        addAction(a);
        return a;
    };
    const std::pair<Qt::Key, QPoint> arrows[] = {
        {Qt::Key_Left, {-1, 0}}, {Qt::Key_Right, {1, 0}}, {Qt::Key_Up, {0, -1}}, {Qt::Key_Down, {0, 1}}};
    for (const auto& arrow : arrows) {
        const Qt::Key key = arrow.first;
        const QPoint step = arrow.second;
        add(u"移动%1"_s.arg(int(key)), {QKeySequence(key)}, [this, step] { nudge(step); });
        add(u"快速移动%1"_s.arg(int(key)), {QKeySequence(Qt::ShiftModifier | key)},
            [this, step] { nudge(step * 10); });
    }
    add(u"删除所选"_s, {QKeySequence(Qt::Key_Delete)}, [this] {
        if (!interaction_->selectedItems().isEmpty()) removeSelected();
    });
    add(u"取消选择"_s, {QKeySequence(Qt::Key_Escape)}, [this] { clearSelection(); });
    add(u"全选"_s, {QKeySequence::SelectAll}, [this] { selectAll(); });
    add(u"复制"_s, {QKeySequence::Copy}, [this] { copySelection(); });
    add(u"粘贴"_s, {QKeySequence::Paste}, [this] { pasteClipboard(); });
    add(u"复制一份"_s, {QKeySequence(u"Ctrl+D"_s)}, [this] { duplicateSelection(); });
}

// ---- moving by keys, aligning ----

void MainWindow::nudge(QPoint step) {
    const QList<QWidget*> selected = interaction_->selectedItems();
    // Keys are ignored while the mouse drags, so a nudge never moves items that a drag is placing.
    if (selected.isEmpty() || interaction_->dragging()) return;
    const std::vector<QWidget*> moving = interaction_->movingItems();
    // The box is the union of the visible items movingItems returns; the empty QRect it starts as
    // drops out at the first union.
    QRect bounds;
    for (QWidget* w : moving)
        if (!w->isHidden()) bounds = bounds.united(w->geometry());
    const QRect wanted = bounds.translated(step);
    // The whole box is kept in reach, not each item, and the delta is what keptReachable leaves of
    // the step. When it gives the box back at its old place the delta is null, and nothing moves,
    // reopens or commits.
    const QPoint delta = keptReachable(wanted, reachableArea()).topLeft() - bounds.topLeft();
    if (delta.isNull()) return;
    for (QWidget* w : moving) w->move(w->pos() + delta);
    interaction_->selectionMoved();
    // For one selected item the kind comes from the components table, or is the text kind for a
    // text; only a property window already open for that kind is refreshed.
    if (selected.size() == 1) {
        const QString kind =
            editing_->registeredItem(selected[0]) ? doc_.components.getCell(tagNumber(selected[0]), col::Kind) : textKind().kind;
        if (windows_->window(kind)) openWindowFor(kind);  // its fields show the new place
    }
    // A pause, another selection or another action in between starts a new step.
    if (!lastNudge_.isValid() || lastNudge_.elapsed() > kNudgeBurstPause || nudged_ != selected) ++nudgeBursts_;
    lastNudge_.restart();
    nudged_ = selected;
    // Offsets are shown from the canvas origin: a box at canvasLeft() + 25 reads 25 from the left.
    const QPoint o(canvasLeft(), kCanvasTop);
    const QRect now = bounds.translated(delta);
    showStatus(u"距左 %1，距顶 %2（方向键移动 1 像素，Shift+方向键移动 10 像素）"_s.arg(now.x() - o.x()).arg(now.y() - o.y()));
    commitPlaces(moving, u"键盘移动"_s, u"键盘移动%1"_s.arg(nudgeBursts_));
}

void MainWindow::alignSelection(Alignment alignment) {
    const QList<QWidget*> selected = interaction_->selectedItems();
    // Aligning needs two items and distributing three; with fewer, nothing moves and nothing is
    // committed.
    if (selected.size() < 2) return;
    placeSelection([alignment](const std::vector<QRect>& rects) { return aligned(rects, alignment); }, u"对齐"_s);
}

void MainWindow::distributeSelection(bool horizontally) {
    if (interaction_->selectedItems().size() < 3) return;
    placeSelection([horizontally](const std::vector<QRect>& rects) { return distributed(rects, horizontally); },
                   u"分布"_s);
}

void MainWindow::placeSelection(const std::function<std::vector<QPoint>(const std::vector<QRect>&)>& arrange,
                                const QString& what) {
    // The arranger gets the geometries in selection order and must return one place per rect in
    // the same order, since place i moves item i.
    const QList<QWidget*> selected = interaction_->selectedItems();
    std::vector<QRect> rects;
    for (QWidget* w : selected) rects.push_back(w->geometry());
    const std::vector<QPoint> places = arrange(rects);
    for (int i = 0; i < selected.size(); ++i) {
        const QPoint delta = places[static_cast<std::size_t>(i)] - rects[static_cast<std::size_t>(i)].topLeft();
        selected[i]->move(selected[i]->pos() + delta);
        // Companions follow their item by the same delta.
        editing_->moveCompanions(selected[i], delta);
    }
    interaction_->selectionMoved();
    commitPlaces(interaction_->movingItems(), what);
}

// A mouse drag's moves are committed as one step, with no merge key passed.
void MainWindow::itemsMoved(const std::vector<QWidget*>& items) { commitPlaces(items, u"移动"_s); }

void MainWindow::commitPlaces(const std::vector<QWidget*>& items, const QString& what, const QString& mergeKey) {
    // The model takes the places the items were moved to as one step; it
    // moves companions with their leaders and lets saved components keep
    // their new places as their saves store them.
    syncModel();
    LayoutModel& model = history_->model();
    // Places are stored from the canvas origin: a widget at (canvasLeft() + 30, kCanvasTop + 40)
    // is stored as (30, 40).
    const QPoint origin(canvasLeft(), kCanvasTop);
    std::vector<std::pair<ItemId, QRect>> places;
    for (QWidget* w : items) {
        // A widget registered as neither a component nor a text gets id 0 and is left out.
        const ItemId id = editing_->registeredItem(w) ? model.componentAt(tagNumber(w))
                          : editing_->registeredText(w) ? model.textAt(tagNumber(w))
                                                        : 0;
        if (id) places.emplace_back(id, QRect(w->pos() - origin, w->size()));
    }
    model.setGeometries(places, what, mergeKey);
}

// The area is the window's full width, from the canvas top down to the status bar. If the status
// bar sits at or above the canvas top, a 1×1 rect at the canvas top is returned instead, so
// callers always get a valid rect.
QRect MainWindow::reachableArea() {
    QRect area(0, design::CanvasTop, width(), statusBar_->y() - design::CanvasTop);
    return area.isValid() ? area : QRect(0, design::CanvasTop, 1, 1);
}

std::vector<int> MainWindow::guideLineTops() {
    std::vector<int> tops;
    if (const std::optional<int> top = guides_->horizontalTop()) tops.push_back(*top);
    return tops;
}

void MainWindow::selectionChanged() {
    const QList<QWidget*> selected = interaction_->selectedItems();
    // Items are keyed by place and tag number, the same row the layers list stores.
    QList<QPair<Finding::Place, int>> marked;
    for (QWidget* w : selected)
        marked.append({editing_->registeredItem(w) ? Finding::Place::Component : Finding::Place::Text, tagNumber(w)});
    panel_->markLayers(marked);
    // A property window is for one item: a selection of several has none and no handles.
    if (selected.size() > 1) {
        frame_->hideAll();
        windows_->closeAll();
    }
}

void MainWindow::selectAll() {
    QList<QWidget*> all;
    // Component rows start at 2 and text rows at 1, as in the layers list. Hidden items, and rows
    // whose kind leaderOfCompanion reports, are left out.
    for (int n = 2; n <= doc_.items.size(); ++n) {
        CanvasItem* item = doc_.items.at(n).data();
        if (!item || item->isHidden() || leaderOfCompanion(doc_.components.getCell(n, col::Kind))) continue;
        all << item;
    }
    for (int t = 1; t <= doc_.texts.size(); ++t)
        if (TextItem* item = doc_.texts.at(t).data(); item && !item->isHidden()) all << item;
    interaction_->selectItems(all);
}

// ---- copy and paste ----

std::optional<LayoutFile> MainWindow::selectedFragment(std::vector<QPointer<CanvasItem>>* sources) {
    const QList<QWidget*> selected = interaction_->selectedItems();
    // Empty when nothing is selected, or when fragmentOf puts no component and no text into the
    // fragment.
    if (selected.isEmpty()) return std::nullopt;
    LayoutFile fragment =
        editing_->fragmentOf(std::vector<QWidget*>(selected.begin(), selected.end()), settings(), sources);
    if (fragment.components.empty() && fragment.texts.empty()) return std::nullopt;
    return fragment;
}

void MainWindow::copySelection() {
    std::vector<QPointer<CanvasItem>> sources;
    const std::optional<LayoutFile> copy = selectedFragment(&sources);
    if (!copy) return;
    const LayoutFile& fragment = *copy;
    const QByteArray bytes = writeLayoutFile(fragment, QCoreApplication::applicationVersion());
    // The bytes and their source items are kept so that a paste of the same bytes can take the
    // sources' pictures.
    copied_ = bytes;
    copiedFrom_ = sources;
    auto* data = new QMimeData;
    data->setData(kFragmentMimeType, bytes);
    QGuiApplication::clipboard()->setMimeData(data);
    // The count starts at zero, so the first paste counts 1 and lands one step off the originals.
    lastPasted_ = bytes;
    pastes_ = 0;
    const int count = static_cast<int>(fragment.components.size() + fragment.texts.size());
    showStatus(u"已复制 %1 个组件，按 Ctrl+V 粘贴，也可以粘贴到另一个布局..."_s.arg(count));
}

void MainWindow::pasteClipboard() {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (!data || !data->hasFormat(kFragmentMimeType)) {
        showStatus(u"剪贴板里没有复制的组件：先选中组件按 Ctrl+C 复制..."_s);
        return;
    }
    const QByteArray bytes = data->data(kFragmentMimeType);
    const LayoutReadResult read = readLayoutFile(bytes);
    // A fragment that can't be read, or that fits refuses, only leaves a status message.
    if (!read.layout || !ComponentEditing::fits(*read.layout)) {
        showStatus(u"剪贴板里的组件无法粘贴：它来自更新版本的编辑器或已经损坏..."_s);
        return;
    }
    // The same copy pasted again lands a step further on each time.
    pastes_ = bytes == lastPasted_ ? pastes_ + 1 : 1;
    lastPasted_ = bytes;
    // After a copy, pastes land (10, 10), (20, 20), (30, 30) off the originals; other bytes
    // restart the count at 1. Sources go along only with this window's last copy, whose component
    // order they match.
    pasteFragment(*read.layout, QPoint(kPasteStep, kPasteStep) * pastes_, u"粘贴"_s,
                  bytes == copied_ ? copiedFrom_ : std::vector<QPointer<CanvasItem>>());
}

void MainWindow::duplicateSelection() {
    std::vector<QPointer<CanvasItem>> sources;
    // Duplicating shifts one step and leaves the clipboard, copied_ and the paste count untouched.
    if (const std::optional<LayoutFile> fragment = selectedFragment(&sources))
        pasteFragment(*fragment, QPoint(kPasteStep, kPasteStep), u"复制一份"_s, sources);
}

void MainWindow::pasteFragment(const LayoutFile& fragment, QPoint shift, const QString& what,
                               const std::vector<QPointer<CanvasItem>>& sources) {
    clearSelection();
    syncModel();
    LayoutModel& model = history_->model();
    const std::vector<ItemId> ids = model.append(fragment, shift, what);
    std::vector<QWidget*> added;
    // append returns the components' ids first and the texts' after, which the index test below
    // relies on.
    for (std::size_t k = 0; k < ids.size(); ++k) {
        const int number = model.numberOf(ids[k]);
        if (k < fragment.components.size()) {
            CanvasItem* item = doc_.items.at(number).data();
            // A picture fetched for the original shows on its copy too.
            if (k < sources.size() && sources[k]) item->setPicture(sources[k]->pixmap());
            // Rows whose kind leaderOfCompanion reports stay unselected, so the count in the
            // status can be lower than the number of items appended.
            if (!leaderOfCompanion(doc_.components.getCell(number, col::Kind))) added.push_back(item);
        } else {
            added.push_back(doc_.texts.at(number).data());
        }
    }
    interaction_->selectItems(QList<QWidget*>(added.begin(), added.end()));
    showStatus(u"已%1 %2 个组件，各自有新的编号和设置..."_s.arg(what).arg(added.size()));
}

// ---- the layers list ----

QRect MainWindow::moduleArea() const {
    // The width is capped at the canvas width and negative sizes become 0. A zero side gives an
    // empty rect, which turns the module notes off.
    const int width = std::min(design::CanvasWidth, textToInteger(doc_.background.getCell(ModuleSettingsRow, modcol::Width)));
    const int height = textToInteger(doc_.background.getCell(ModuleSettingsRow, modcol::Height));
    return QRect(0, 0, std::max(0, width), std::max(0, height));
}

void MainWindow::refreshLayers() {
    if (!panel_ || panel_->isHidden()) return;  // filled again when it is shown
    const QPoint o(canvasLeft(), kCanvasTop);
    const QRect module = moduleArea();
    // An item at (900, 10) sized 100×50 in a 950×500 module crosses the module's edge and gets the
    // overhang note. At (1000, 10) it misses the module and gets the outside note.
    auto entry = [&](Finding::Place place, int row, int number, const QString& kind, const QWidget* item,
                     bool saved) {
        const QRect g = item->geometry().translated(-o);
        QString text = u"%1 号%2　(%3, %4) %5×%6"_s.arg(number).arg(kind).arg(g.x()).arg(g.y()).arg(g.width()).arg(
            g.height());
        QString tip = saved ? u"已保存设置"_s : u"未保存设置，生成代码时会被忽略"_s;
        if (!module.isEmpty() && !module.contains(g)) {
            const QString where = module.intersects(g) ? u"超出模块"_s : u"在模块外"_s;
            text += u"　"_s + where;
            tip += u"；"_s + where + u"（模块 %1 × %2）"_s.arg(module.width()).arg(module.height());
        }
        if (!item->geometry().intersects(reachableArea())) tip += u"；在窗口外，点击可移回"_s;
        return SidePanel::Layer{place, row, text, saved ? kSavedMarker : kUnsavedMarker, tip};
    };
    QList<SidePanel::Layer> layers;
    // Components show their row minus one, and texts continue after them. With rowCount 5, rows 2
    // to 4 show 1 to 3, and text row 1 shows 1 + 5 - 2 = 4.
    for (int n = 2; n < doc_.components.rowCount() && n <= doc_.items.size(); ++n) {
        const QString kind = doc_.components.getCell(n, col::Kind);
        if (leaderOfCompanion(kind)) continue;  // part of its group
        if (const CanvasItem* item = doc_.items.at(n).data())
            layers.push_back(entry(Finding::Place::Component, n, n - 1, kind, item,
                                   doc_.components.getCell(n, col::Saved) == u"1"_s));
    }
    const int components = doc_.components.rowCount();
    for (int t = 1; t < doc_.background.rowCount() && t <= doc_.texts.size(); ++t)
        if (doc_.background.getCell(t, col::Kind) == kind::Text)
            if (const TextItem* item = doc_.texts.at(t).data())
                layers.push_back(entry(Finding::Place::Text, t, t + components - 2, kind::Text, item,
                                       doc_.background.getCell(t, col::Saved) == u"1"_s));
    panel_->setLayers(layers);
    // setLayers cleared the marks, so the selection is marked again.
    selectionChanged();
}

bool MainWindow::bringBack(QWidget* item) {
    // A null item, or one that reaches the area at all, stays put; false tells the caller nothing
    // moved.
    if (!item || item->geometry().intersects(reachableArea())) return false;
    // Into the part of the canvas the window shows, as near its place as fits.
    const QRect area = reachableArea();
    const QRect g = item->geometry();
    // The max keeps the clamp's bounds in order when the item is wider or higher than the area.
    // With an area 800 wide, canvasLeft() 50 and an item 100 wide at x 2000: clamp(2000, 50, 700)
    // = 700.
    const int left = std::clamp(g.x(), canvasLeft(), std::max(canvasLeft(), area.right() + 1 - g.width()));
    const int top = std::clamp(g.y(), area.y(), std::max(area.y(), area.bottom() + 1 - g.height()));
    const QPoint delta = QPoint(left, top) - g.topLeft();
    item->move(item->pos() + delta);
    editing_->moveCompanions(item, delta);
    return true;
}

void MainWindow::selectRow(Finding::Place place, int row) {
    QWidget* item = nullptr;
    if (place == Finding::Place::Component) {
        // Component rows below 2, text rows below 1, and rows not in the maps are ignored.
        if (row < 2 || !doc_.items.contains(row)) return;
        item = doc_.items.at(row).data();
    } else {
        if (row < 1 || !doc_.texts.contains(row)) return;
        item = doc_.texts.at(row).data();
    }
    if (!item) return;
    const bool broughtBack = bringBack(item);
    if (CanvasItem* c = editing_->registeredItem(item)) interaction_->select(c);
    if (TextItem* t = editing_->registeredText(item)) interaction_->select(t);
    if (broughtBack) {
        std::vector<QWidget*> moved = interaction_->movingItems();
        // The item is added when movingItems lacks it, so the move back is one committed step that
        // can be undone.
        if (std::find(moved.begin(), moved.end(), item) == moved.end()) moved.push_back(item);
        commitPlaces(moved, u"移回画布"_s);
        showStatus(u"这个组件原来在窗口外，已移回画布上，可以撤销..."_s);
    }
}

}  // namespace vitrine
