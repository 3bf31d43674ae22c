// The editor with 500 components on the canvas: one undo and redo of a
// move, saving the layout file and opening it, and a drag with snapping.
// Offscreen, in one editor that lives for the whole run.

#include "app/edit_history.h"
#include "app/layout_files.h"
#include "app/main_window.h"
#include "components/kinds.h"
#include "document/component_kind.h"
#include "document/layout_file.h"
#include "document/settings_file.h"

#include <QApplication>
#include <QMouseEvent>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace vitrine;
using namespace Qt::StringLiterals;

namespace {

struct Session {
    QTemporaryDir dir;
    std::unique_ptr<MainWindow> window;
    QString path;

    explicit Session(int components) {
        auto folder = std::make_unique<SettingsFolder>(dir.path());
        const bool opened = folder->open() == SettingsFolder::OpenResult::Ok;
        window = std::make_unique<MainWindow>(std::move(folder), opened, EditorOptions{QSize(1366, 768), {}, {}});
        window->start();
        // Saved pictures and every tenth a saved carousel with its file and arrows.
        LayoutFile layout;
        for (int i = 0; layout.components.size() < static_cast<std::size_t>(components); ++i) {
            const int x = 10 * (i % 80), y = 8 * (i / 80);
            if (i % 10 == 9 && layout.components.size() + 3 <= static_cast<std::size_t>(components)) {
                StoredItem carousel{{u"轮播"_s, u"真"_s, {}, {}, {}, {}, {}, {}, {}, u"1"_s}, {x, y, 300, 130}};
                carousel.hasSettingsFile = true;
                carousel.settings = {{u"宽度"_s, u"300"_s}, {u"高度"_s, u"130"_s}, {u"距左"_s, QString::number(x)},
                                     {u"距顶"_s, QString::number(y)}, {u"编辑框数量"_s, u"2"_s}};
                layout.components.push_back(carousel);
                layout.components.push_back({{u"左箭头"_s}, {x, y + 90, 40, 40}});
                layout.components.push_back({{u"右箭头"_s}, {x + 260, y + 90, 40, 40}});
                continue;
            }
            layout.components.push_back({{u"图片"_s, QString::number(x), QString::number(y), u"120"_s, u"120"_s,
                                          u"_blank"_s, u"http://p/x.png"_s, {}, {}, u"1"_s},
                                         {x, y, 120, 120}});
        }
        path = dir.filePath(u"large.vitrine"_s);
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(writeLayoutFile(layout, u"bench"_s));
        f.close();
        window->openLayout(path);
    }
};

Session& session() {
    static Session s(500);
    return s;
}

// Undoes and redoes the newest step over and over; per step: an undo or a redo.
void undoAndRedo(benchmark::State& state, MainWindow& w) {
    for (auto _ : state) {
        w.history().stack().undo();
        w.history().stack().redo();
    }
    state.counters["ms_per_step"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * 2, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_UndoRedoOfAMove500(benchmark::State& state) {
    Session& s = session();
    MainWindow& w = *s.window;
    QWidget* item = w.document().items.at(2).data();
    item->move(item->pos() + QPoint(1, 1));
    w.history().checkpoint(u"移动"_s);
    undoAndRedo(state, w);
}
BENCHMARK(BM_UndoRedoOfAMove500)->Unit(benchmark::kMillisecond);

// Undoing an add takes the new item away, redoing it builds it again; the
// 500 before it stay as they are.
void BM_UndoRedoOfAnAdd500(benchmark::State& state) {
    Session& s = session();
    MainWindow& w = *s.window;
    w.addComponent(*findKind(kind::Picture));
    undoAndRedo(state, w);
    w.history().stack().undo();
}
BENCHMARK(BM_UndoRedoOfAnAdd500)->Unit(benchmark::kMillisecond);

// Undoing the removal of the middle component builds it alone again.
void BM_UndoRedoOfARemovalInTheMiddle500(benchmark::State& state) {
    Session& s = session();
    MainWindow& w = *s.window;
    w.document().selection.item = w.document().items.at(250);
    w.document().selection.canvasItemFlag = 1;
    w.removeSelected();
    undoAndRedo(state, w);
    w.history().stack().undo();
}
BENCHMARK(BM_UndoRedoOfARemovalInTheMiddle500)->Unit(benchmark::kMillisecond);

void BM_Save500(benchmark::State& state) {
    Session& s = session();
    const QString path = s.dir.filePath(u"saved.vitrine"_s);
    for (auto _ : state) benchmark::DoNotOptimize(s.window->files().saveTo(path));
}
BENCHMARK(BM_Save500)->Unit(benchmark::kMillisecond);

void BM_Open500(benchmark::State& state) {
    Session& s = session();
    for (auto _ : state) benchmark::DoNotOptimize(s.window->openLayout(s.path));
}
BENCHMARK(BM_Open500)->Unit(benchmark::kMillisecond);

// One mouse move of a drag: a component among 500 follows the mouse, its
// edges and centre looked up against the lines of the 499 others, the
// canvas and the guide line, the snap line drawn and its place told, and
// the window painted again (into the offscreen platform's backing store).
void sendMouse(QWidget* item, QEvent::Type type, QPoint global, Qt::MouseButtons buttons) {
    const QPointF local = item->mapFromGlobal(global);
    QMouseEvent e(type, local, local, global, Qt::LeftButton, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(item, &e);
}

void dragAmong500(benchmark::State& state, int several) {
    Session& s = session();
    MainWindow& w = *s.window;
    QWidget* item = w.document().items.at(20).data();
    if (several > 1) {
        QList<QWidget*> chosen;
        for (int n = 20; n < 20 + several && n <= w.document().items.size(); ++n) chosen << w.document().items.at(n).data();
        if (several >= w.document().items.size() - 1) {
            w.selectAll();
            item = w.interaction().selectedItems().front();
        } else {
            w.interaction().selectItems(chosen);
        }
    } else {
        w.clearSelection();
    }
    const QPoint press = item->mapToGlobal(QPoint(5, 5));
    sendMouse(item, QEvent::MouseButtonPress, press, Qt::LeftButton);
    int step = 0;
    const QPoint start = item->pos();
    bool followed = false;
    for (auto _ : state) {
        // To and fro over 200 pixels, past the edges of the others.
        ++step;
        const int x = (step % 200) < 100 ? step % 100 : 100 - step % 100;
        sendMouse(item, QEvent::MouseMove, press + QPoint(x * 2, x), Qt::LeftButton);
        followed = followed || item->pos() != start;
        // What the move changed is painted before the next one, as on screen.
        QCoreApplication::sendPostedEvents();
        w.repaint();
    }
    sendMouse(item, QEvent::MouseButtonRelease, press, Qt::NoButton);
    w.clearSelection();
    if (!followed && state.iterations() > 1) state.SkipWithError("the item did not follow the mouse");
    state.counters["ms_per_move"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_DragWithSnapping500(benchmark::State& state) { dragAmong500(state, 1); }
BENCHMARK(BM_DragWithSnapping500)->Unit(benchmark::kMillisecond);

// Ten of them selected and moved together, and all of them (Ctrl+A).
void BM_DragTenWithSnapping500(benchmark::State& state) { dragAmong500(state, 10); }
BENCHMARK(BM_DragTenWithSnapping500)->Unit(benchmark::kMillisecond);
void BM_DragAllWithSnapping500(benchmark::State& state) { dragAmong500(state, 500); }
BENCHMARK(BM_DragAllWithSnapping500)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // Offscreen unless a platform is named (xcb under Xvfb paints as on a screen).
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    session().window.reset();
    return 0;
}
