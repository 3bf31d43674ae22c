// Undo and redo as the owner meets them: Ctrl+Z brings back a removed
// carousel whole, a drag is one step, typing into one field is one step,
// the buttons follow what can be done, and a long session keeps its steps.

#include "app/edit_history.h"
#include "components/kinds.h"
#include "editor_fixture.h"
#include "properties/property_windows.h"
#include "properties/property_window.h"
#include "properties/window_driver.h"

#include <QPushButton>
#include <QTest>
#include <random>

using namespace Qt::StringLiterals;
using namespace vitrine;
using namespace windowdriver;
using testsupport::centreOf;
using testsupport::Editor;

namespace {

// Pressed with the main window active, as the user works in it.
void keys(Editor& e, QKeySequence sequence) {
    e.window().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&e.window()));
    const QKeyCombination k = sequence[0];
    QTest::keyClick(&e.window(), k.key(), k.keyboardModifiers());
}

// Whether the editor shows exactly `layout`: items, rows, files and places.
bool captureEquals(MainWindow& w, const LayoutFile& layout) { return w.currentLayout() == layout; }

QStringList kinds(Editor& e) {
    QStringList out;
    for (int n = 2; n < e.rows(); ++n) out << e.cell(n, 0);
    return out;
}

}  // namespace

class UndoTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { quietOffscreenNotes(); }

    void ctrlZBringsBackARemovedCarouselWhole() {
        Editor e;
        CanvasItem* carousel = e.add(u"轮播"_s);
        e.dragTo(carousel, {60, 80});
        QWidget* window = e.window().propertyWindows().window(u"轮播"_s);
        QVERIFY(act(window, u"编辑框_链接1"_s, u"https://shop.example/a"_s));
        clickSave(window);
        const QString before = e.code();
        const QRect place = carousel->geometry(), left = e.item(3)->geometry(), right = e.item(4)->geometry();

        QVERIFY(e.removeAt(centreOf(carousel)));
        QCOMPARE(e.rows(), 2);
        QVERIFY(!e.window().settingsFolder().snapshot(u"lb"_s, 2).exists());

        keys(e, QKeySequence(u"Ctrl+Z"_s));
        QCOMPARE(kinds(e), QStringList({u"轮播"_s, u"左箭头"_s, u"右箭头"_s}));
        QCOMPARE(e.item(2)->geometry(), place);
        QCOMPARE(e.item(3)->geometry(), left);
        QCOMPARE(e.item(4)->geometry(), right);
        QCOMPARE(e.window().settingsFolder().snapshot(u"lb"_s, 2).read(u"链接1"_s), u"https://shop.example/a"_s);
        QCOMPARE(e.code(), before);

        keys(e, QKeySequence(u"Ctrl+Shift+Z"_s));  // redo: removed again
        QCOMPARE(e.rows(), 2);
        keys(e, QKeySequence(u"Ctrl+Z"_s));
        QCOMPARE(e.rows(), 5);
        keys(e, QKeySequence(u"Ctrl+Y"_s));  // the other redo key
        QCOMPARE(e.rows(), 2);
    }

    void aDragIsOneStepAndTypingIntoAFieldIsOne() {
        Editor e;
        CanvasItem* picture = e.add(u"图片"_s);
        const QPoint added = picture->pos();
        e.drag(centreOf(picture), centreOf(picture) + QPoint(50, 40));
        QCOMPARE(e.window().history().stack().count(), 2);  // add, drag
        QWidget* window = e.window().propertyWindows().window(u"图片"_s);
        QVERIFY(act(window, u"编辑框_宽度"_s, u"250"_s));  // typed over, key by key
        QCOMPARE(picture->width(), 250);
        QCOMPARE(e.window().history().stack().count(), 3);

        auto* undo = e.find<QPushButton>(u"超级按钮_撤销"_s);
        auto* redo = e.find<QPushButton>(u"超级按钮_重做"_s);
        QVERIFY(!undo->toolTip().isEmpty() && !redo->toolTip().isEmpty());
        QVERIFY(undo->isEnabled());
        QVERIFY(!redo->isEnabled());
        QTest::mouseClick(undo, Qt::LeftButton);
        QCOMPARE(e.item(2)->width(), 120);
        QCOMPARE(e.item(2)->pos(), added + QPoint(50, 40));
        QTest::mouseClick(undo, Qt::LeftButton);
        QCOMPARE(e.item(2)->pos(), added);
        QVERIFY(redo->isEnabled());
        QTest::mouseClick(undo, Qt::LeftButton);
        QCOMPARE(e.rows(), 2);
        QVERIFY(!undo->isEnabled());
        QTest::mouseClick(redo, Qt::LeftButton);
        QTest::mouseClick(redo, Qt::LeftButton);
        QTest::mouseClick(redo, Qt::LeftButton);
        QCOMPARE(e.item(2)->geometry(), QRect(added + QPoint(50, 40), QSize(250, 120)));
    }

    // Random sessions over every kind: adding, removing, moving, saving
    // windows and hiding arrows. Undoing step by step gives back each
    // layout and its code before it, down to the start; redoing gives them
    // back up to the end.
    void randomSessionsUndoAndRedoExactly_data() {
        QTest::addColumn<unsigned>("seed");
        for (unsigned seed : {1u, 7u, 2026u}) QTest::newRow(qPrintable(QString::number(seed))) << seed;
    }
    void randomSessionsUndoAndRedoExactly() {
        QFETCH(unsigned, seed);
        std::mt19937 random(seed);
        auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
        Editor e;
        MainWindow& w = e.window();
        const std::vector<const KindInfo*> kindsToAdd = toolbarKinds();
        std::vector<std::pair<LayoutFile, QString>> states;  // after each step: the layout and its code
        auto record = [&] { states.emplace_back(w.history().current(), e.code()); };
        record();
        for (int step = 0; step < 24; ++step) {
            const int items = w.document().items.size() - 1;
            const int action = items == 0 ? 0 : pick(5);
            const int before = w.history().stack().count();
            if (action == 0) {
                const KindInfo& kind = *kindsToAdd[static_cast<std::size_t>(pick(static_cast<int>(kindsToAdd.size())))];
                if (kind.layer == KindLayer::Background)
                    e.addText();
                else
                    e.add(kind.kind);
            } else {
                QWidget* item = e.item(2 + pick(items));
                if (!item || item->isHidden()) continue;
                if (action == 1) {
                    QVERIFY(e.removeAt(centreOf(item)));
                } else if (action == 2) {
                    e.drag(centreOf(item), centreOf(item) + QPoint(pick(60) - 30, pick(60) - 30));
                } else {
                    e.click(centreOf(item));
                    const QString kind = w.document().components.getCell(tagNumber(item), col::Kind);
                    if (QWidget* window = w.propertyWindows().window(kind)) {
                        if (action == 4 && kind == u"轮播"_s) act(window, u"选择框1"_s);
                        else clickSave(window);
                    }
                }
                w.clearSelection();
            }
            if (w.history().stack().count() != before) record();
        }
        QVERIFY(states.size() > 5);
        const int steps = w.history().stack().count();
        QCOMPARE(steps, static_cast<int>(states.size()) - 1);
        for (int k = steps; k > 0; --k) {
            w.history().stack().undo();
            QVERIFY2(w.history().current() == states[static_cast<std::size_t>(k - 1)].first, qPrintable(QString::number(k)));
            QVERIFY(captureEquals(w, states[static_cast<std::size_t>(k - 1)].first));
            QCOMPARE(e.code(), states[static_cast<std::size_t>(k - 1)].second);
        }
        for (int k = 1; k <= steps; ++k) {
            w.history().stack().redo();
            QVERIFY(captureEquals(w, states[static_cast<std::size_t>(k)].first));
            QCOMPARE(e.code(), states[static_cast<std::size_t>(k)].second);
        }
    }

    // What was typed and not saved stays offered, except for the component
    // whose save was undone.
    void anUndoneSaveForgetsWhatWasTypedForItsComponentOnly() {
        Editor e;
        MainWindow& w = e.window();
        CanvasItem* a = e.add(u"图片"_s);
        e.click(centreOf(a));
        clickSave(w.propertyWindows().window(u"图片"_s));
        CanvasItem* b = e.add(u"图片"_s);
        e.drag(centreOf(b), centreOf(b) + QPoint(250, 0));  // clear of a
        clickSave(w.propertyWindows().window(u"图片"_s));
        for (CanvasItem* item : {a, b}) {
            e.click(centreOf(item));
            QVERIFY(act(w.propertyWindows().window(u"图片"_s), u"编辑框_链接"_s, u"https://typed.example/"_s));
            w.clearSelection();  // the window goes; what was typed is kept
        }
        w.history().stack().undo();  // b's save
        QVERIFY(e.cell(3, col::Saved) != u"1"_s);
        QCOMPARE(e.cell(2, col::Saved), u"1"_s);
        auto offered = [&](CanvasItem* item) {
            e.click(centreOf(item));
            return w.propertyWindows().window(u"图片"_s)->findChild<QPushButton*>(kRestoreButton)->isVisible();
        };
        QVERIFY(offered(a));
        QVERIFY(!offered(b));
    }

    // Undoing and redoing the removal of the middle item rebuilds only it:
    // the items around it stay the same items (and keep what is attached to
    // them), even where every item is of one kind.
    void undoingARemovalKeepsTheItemsAroundIt() {
        Editor e;
        CanvasItem* a = e.add(u"图片"_s);
        CanvasItem* b = e.add(u"图片"_s);
        CanvasItem* c = e.add(u"图片"_s);
        e.drag(centreOf(b), centreOf(b) + QPoint(250, 0));
        e.drag(centreOf(c), centreOf(c) + QPoint(500, 0));
        const QRect place = b->geometry();
        QVERIFY(e.removeAt(centreOf(b)));
        keys(e, QKeySequence(u"Ctrl+Z"_s));
        QCOMPARE(e.rows(), 5);
        QCOMPARE(e.item(2), a);
        QCOMPARE(e.item(4), c);
        QVERIFY(e.item(3) != nullptr && e.item(3)->isVisible());
        QCOMPARE(e.item(3)->geometry(), place);
        keys(e, QKeySequence(u"Ctrl+Shift+Z"_s));
        QCOMPARE(e.rows(), 4);
        QCOMPARE(e.item(2), a);
        QCOMPARE(e.item(3), c);
    }

    void aLongSessionKeepsAThousandSteps() {
        Editor e;
        CanvasItem* picture = e.add(u"图片"_s);
        const QPoint start = picture->pos();
        for (int i = 1; i <= 1000; ++i) {
            e.item(2)->move(start + QPoint(i % 300, i / 300));
            e.window().history().checkpoint(u"移动"_s);
        }
        QCOMPARE(e.window().history().stack().count(), 1001);
        for (int i = 0; i < 1000; ++i) e.window().history().stack().undo();
        QCOMPARE(e.item(2)->pos(), start);
    }
};

QTEST_MAIN(UndoTest)
#include "undo_test.moc"
