// Arranging the canvas as in a modern layout tool, by real keys and mouse:
// the arrow keys and their undo steps, Delete, Esc, Ctrl+A, Ctrl+D, copy and
// paste through the clipboard into another layout, selecting several items
// with a rectangle and moving them together, aligning, snapping with its
// guide line, the layers list, and the tooltips of the toolbar.

#include "app/canvas_overlay.h"
#include "app/edit_history.h"
#include "app/side_panel.h"
#include "components/kinds.h"
#include "editor_fixture.h"
#include "properties/property_window.h"
#include "properties/property_windows.h"
#include "properties/window_driver.h"
#include "properties/window_form.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QTest>
#include <QToolButton>
#include <QWindow>

using namespace Qt::StringLiterals;
using namespace vitrine;
using namespace windowdriver;
using testsupport::centreOf;
using testsupport::Editor;

namespace {

// A key pressed with the main window active, going where the keyboard
// sends it: the widget that has the focus.
void key(Editor& e, QKeyCombination k) {
    // The editor keeps the keyboard on the canvas after a click on it, also
    // when a property window opens.
    QVERIFY(QTest::qWaitFor([&e] { return QApplication::activeWindow() == &e.window(); }, 2000));
    QWidget* to = QApplication::focusWidget() ? QApplication::focusWidget() : &e.window();
    QTest::keyClick(to, k.key(), k.keyboardModifiers());
}

QPoint canvasPlace(Editor& e, const QWidget* item) { return item->pos() - QPoint(e.window().canvasLeft(), kCanvasTop); }
QPoint windowPoint(Editor& e, QPoint canvas) { return canvas + QPoint(e.window().canvasLeft(), kCanvasTop); }

// A picture row as its window saves it, at canvas place `at`.
void savePicture(Editor& e, int n, QPoint at) {
    const QStringList values = {QString::number(at.x()), QString::number(at.y()), u"120"_s, u"120"_s, u"_blank"_s,
                                u"https://img.example/p.jpg"_s, u"https://shop.example/"_s, u"标题"_s, u"1"_s};
    // As the picture's window saves it: one command of the layout model.
    LayoutModel& model = e.window().history().model();
    const ModelItem* item = model.find(model.componentAt(n));
    QStringList cells = item->item.cells;
    for (int c = 0; c < values.size(); ++c) cells[c + 1] = values[c];
    QVERIFY(model.saveItem(item->id, cells, {}, item->item.geometry));
}

CanvasItem* pictureAt(Editor& e, QPoint canvas) {
    CanvasItem* item = e.add(u"图片"_s);
    e.dragTo(item, canvas);
    return item;
}

// Right-clicks `item` and chooses `entry` in the menu that opens.
bool chooseInMenu(Editor& e, QWidget* item, const QString& entry) {
    QMenu* menu = e.window().contextMenu();
    e.click(centreOf(item), Qt::RightButton);
    if (!QTest::qWaitFor([menu] { return menu->isVisible(); }, 2000)) return false;
    QAction* action = menu->findChild<QAction*>(entry);
    if (!action || !action->isVisible()) return false;
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
    return QTest::qWaitFor([menu] { return !menu->isVisible(); }, 2000);
}

int selectedCount(Editor& e) { return static_cast<int>(e.window().interaction().selectedItems().size()); }

}  // namespace

class ArrangingTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { quietOffscreenNotes(); }

    void arrowKeysMoveTheSelectionOneUndoStepPerBurst() {
        Editor e;
        CanvasItem* picture = pictureAt(e, {100, 100});
        savePicture(e, 2, {100, 100});
        e.click(centreOf(picture));
        const int steps = e.window().history().stack().count();

        for (int i = 0; i < 3; ++i) key(e, Qt::Key_Right);
        key(e, Qt::ShiftModifier | Qt::Key_Down);
        key(e, Qt::ShiftModifier | Qt::Key_Down);
        QCOMPARE(canvasPlace(e, picture), QPoint(103, 120));
        // Its save keeps the place it has now.
        QCOMPARE(e.cell(2, col::Left), u"103"_s);
        QCOMPARE(e.cell(2, col::Top), u"120"_s);
        QVERIFY(e.handlesShown());
        QCOMPARE(e.window().history().stack().count(), steps + 1);

        // After a pause, another burst is another step.
        QTest::qWait(1200);
        key(e, Qt::Key_Left);
        QCOMPARE(e.window().history().stack().count(), steps + 2);
        key(e, Qt::ControlModifier | Qt::Key_Z);
        QCOMPARE(canvasPlace(e, picture), QPoint(103, 120));
        key(e, Qt::ControlModifier | Qt::Key_Z);
        QCOMPARE(canvasPlace(e, e.item(2)), QPoint(100, 100));
        QCOMPARE(e.cell(2, col::Left), u"100"_s);
    }

    void keysReachTheGuideFieldOnlyOnceClickedInto() {
        Editor e;
        CanvasItem* picture = pictureAt(e, {100, 100});
        auto* field = e.find<QLineEdit>(u"编辑框_水平线顶边"_s);
        QVERIFY(field);
        QVERIFY(!field->hasFocus());
        e.click(centreOf(picture));
        key(e, Qt::Key_Right);
        QCOMPARE(canvasPlace(e, picture), QPoint(101, 100));

        QTest::mouseClick(field, Qt::LeftButton);
        QVERIFY(field->hasFocus());
        field->setCursorPosition(1);
        key(e, Qt::Key_Left);  // the field's cursor, not the item
        QCOMPARE(field->cursorPosition(), 0);
        QCOMPARE(canvasPlace(e, picture), QPoint(101, 100));
        key(e, Qt::Key_Delete);  // the field's text, not the item
        QCOMPARE(field->text(), QString());
        QCOMPARE(e.rows(), 3);

        // A click on the item takes the keys back to the canvas.
        e.click(centreOf(picture));
        QVERIFY(!field->hasFocus());
        key(e, Qt::Key_Down);
        QCOMPARE(canvasPlace(e, picture), QPoint(101, 101));

        // Clicked into, a property window keeps its keys: its field takes
        // the arrows and Ctrl+A, Esc leaves the selection alone.
        QWidget* window = e.window().propertyWindows().window(u"图片"_s);
        QLineEdit* left = windowdriver::field(window, properties::kLeftField);
        window->windowHandle()->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(window));
        QTest::mouseClick(left, Qt::LeftButton);
        QVERIFY(left->hasFocus());
        left->setCursorPosition(0);
        QTest::keyClick(left, Qt::Key_Right);
        QCOMPARE(left->cursorPosition(), 1);
        QTest::keyClick(left, Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(left->selectedText(), left->text());
        QTest::keyClick(left, Qt::Key_Escape);
        QCOMPARE(canvasPlace(e, picture), QPoint(101, 101));
        QCOMPARE(selectedCount(e), 1);
        QCOMPARE(e.window().selectedItem(), picture);
    }

    void deleteEscSelectAllAndDuplicate() {
        Editor e;
        CanvasItem* first = pictureAt(e, {100, 100});
        pictureAt(e, {300, 100});
        e.add(u"轮播"_s);
        e.dragTo(e.item(4), {100, 300});
        TextItem* text = e.addText();
        e.dragTo(text, {600, 100});

        key(e, Qt::ControlModifier | Qt::Key_A);
        // Every component and the text; the arrows come with their carousel.
        QCOMPARE(selectedCount(e), 4);
        QVERIFY(!e.handlesShown());
        QVERIFY(!e.window().overlay().groupFrame().isEmpty());
        QVERIFY(!e.window().propertyWindows().window(u"图片"_s));
        // The arrows move with their carousel, once.
        const QPoint arrow = canvasPlace(e, e.item(5));
        key(e, Qt::Key_Right);
        QCOMPARE(canvasPlace(e, e.item(4)), QPoint(101, 300));
        QCOMPARE(canvasPlace(e, e.item(5)), arrow + QPoint(1, 0));
        QCOMPARE(canvasPlace(e, first), QPoint(101, 100));

        key(e, Qt::Key_Escape);
        QCOMPARE(selectedCount(e), 0);
        QVERIFY(e.window().overlay().groupFrame().isEmpty());
        key(e, Qt::Key_Delete);  // nothing selected: nothing goes
        QCOMPARE(e.rows(), 7);

        // As a fetch after a save would show it.
        QPixmap fetched(8, 8);
        fetched.fill(Qt::red);
        e.window().setItemPicture(first, fetched);
        e.click(centreOf(first));
        key(e, Qt::ControlModifier | Qt::Key_D);
        QCOMPARE(e.rows(), 8);
        QCOMPARE(e.cell(7, col::Kind), u"图片"_s);
        QCOMPARE(canvasPlace(e, e.item(7)), QPoint(111, 110));
        QCOMPARE(e.item(7)->pixmap().toImage(), fetched.toImage());
        QCOMPARE(e.window().selectedItem(), e.item(7));
        key(e, Qt::Key_Delete);
        QCOMPARE(e.rows(), 7);

        key(e, Qt::ControlModifier | Qt::Key_A);
        key(e, Qt::Key_Delete);
        QCOMPARE(e.rows(), 2);
        QCOMPARE(e.window().document().texts.size(), 0);
        key(e, Qt::ControlModifier | Qt::Key_Z);  // one step brings all back
        QCOMPARE(e.rows(), 7);
        QCOMPARE(e.window().document().texts.size(), 1);
    }

    void copyAndPasteASavedPictureAndCarouselIntoAnotherLayout() {
        QString copiedCode;
        {
            Editor e;
            CanvasItem* picture = pictureAt(e, {10, 10});
            savePicture(e, 2, {10, 10});
            CanvasItem* carousel = e.add(u"轮播"_s);
            e.dragTo(carousel, {300, 100});
            QWidget* window = e.window().propertyWindows().window(u"轮播"_s);
            QVERIFY(act(window, u"编辑框_链接1"_s, u"https://shop.example/a"_s));
            clickSave(window);
            QCOMPARE(e.window().settingsFolder().snapshot(u"lb"_s, 3).read(u"距左"_s), u"300"_s);

            e.click(centreOf(picture));
            QTest::mouseClick(&e.window(), Qt::LeftButton, Qt::ControlModifier, centreOf(carousel));
            QCOMPARE(selectedCount(e), 2);
            key(e, Qt::ControlModifier | Qt::Key_C);

            // Pasted into the same layout: its own numbers, file and place.
            key(e, Qt::ControlModifier | Qt::Key_V);
            QCOMPARE(e.rows(), 10);
            QCOMPARE(e.cell(6, col::Kind), u"图片"_s);
            QCOMPARE(e.cell(7, col::Kind), u"轮播"_s);
            QCOMPARE(e.cell(6, col::Left), u"20"_s);
            const SettingsSnapshot& pasted = e.window().settingsFolder().snapshot(u"lb"_s, 7);
            QCOMPARE(pasted.read(u"链接1"_s), u"https://shop.example/a"_s);
            QCOMPARE(pasted.read(u"距左"_s), u"310"_s);
            QCOMPARE(pasted.read(u"距顶"_s), u"110"_s);
            QCOMPARE(canvasPlace(e, e.item(8)) - canvasPlace(e, e.item(7)),
                     canvasPlace(e, e.item(4)) - canvasPlace(e, e.item(3)));
            const QString code = e.code();
            QVERIFY(code.contains(u"top:100px;left:300px;"_s));
            QVERIFY(code.contains(u"top:110px;left:310px;"_s));
            QCOMPARE(code.count(u"https://shop.example/a"_s), 2);
            // The copy is still on the clipboard when this layout is gone.
            copiedCode = code;
        }
        Editor other;
        // A click on its canvas, which a window system answers by making it the active window.
        other.click(windowPoint(other, {700, 500}));
        other.window().windowHandle()->requestActivate();
        key(other, Qt::ControlModifier | Qt::Key_V);
        QCOMPARE(other.rows(), 6);
        QCOMPARE(other.cell(2, col::Saved), u"1"_s);
        QCOMPARE(other.cell(2, col::Left), u"20"_s);
        QCOMPARE(other.window().settingsFolder().snapshot(u"lb"_s, 3).read(u"链接1"_s), u"https://shop.example/a"_s);
        QVERIFY(other.code().contains(u"top:110px;left:310px;"_s));
        // Selected as pasted, and one undo step.
        QCOMPARE(selectedCount(other), 2);
        key(other, Qt::ControlModifier | Qt::Key_Z);
        QCOMPARE(other.rows(), 2);
        QVERIFY(!other.window().settingsFolder().snapshot(u"lb"_s, 3).exists());
    }

    void aRectangleSelectsThreeAndTheyMoveTogether() {
        Editor e;
        CanvasItem* a = pictureAt(e, {100, 100});
        CanvasItem* b = pictureAt(e, {300, 120});
        CanvasItem* c = pictureAt(e, {500, 140});
        CanvasItem* outside = pictureAt(e, {100, 400});
        e.click(windowPoint(e, {700, 600}));  // nothing selected

        e.press(windowPoint(e, {60, 60}));
        e.moveTo(windowPoint(e, {300, 200}));
        QVERIFY(!e.window().overlay().band().isEmpty());
        e.moveTo(windowPoint(e, {560, 290}));
        e.release(windowPoint(e, {560, 290}));
        QVERIFY(e.window().overlay().band().isEmpty());
        QCOMPARE(selectedCount(e), 3);
        QVERIFY(!e.window().interaction().selectedItems().contains(outside));
        QCOMPARE(e.window().overlay().groupFrame(), a->geometry().united(c->geometry()));
        QVERIFY(!e.window().propertyWindows().window(u"图片"_s));

        const int steps = e.window().history().stack().count();
        e.drag(centreOf(b), centreOf(b) + QPoint(37, 23), Qt::AltModifier);
        QCOMPARE(canvasPlace(e, a), QPoint(137, 123));
        QCOMPARE(canvasPlace(e, b), QPoint(337, 143));
        QCOMPARE(canvasPlace(e, c), QPoint(537, 163));
        QCOMPARE(canvasPlace(e, outside), QPoint(100, 400));
        QCOMPARE(selectedCount(e), 3);
        QCOMPARE(e.window().history().stack().count(), steps + 1);

        // The keys move them together too.
        key(e, Qt::ShiftModifier | Qt::Key_Left);
        QCOMPARE(canvasPlace(e, a), QPoint(127, 123));
        QCOMPARE(canvasPlace(e, c), QPoint(527, 163));

        // A click on one of them, without moving, selects it alone.
        e.click(centreOf(b));
        QCOMPARE(selectedCount(e), 1);
        QCOMPARE(e.window().selectedItem(), b);
        QVERIFY(e.handlesShown());
        QVERIFY(e.window().overlay().groupFrame().isEmpty());
    }

    void ctrlClickAddsAndAlignLeftLinesThemUp() {
        Editor e;
        CanvasItem* a = pictureAt(e, {100, 100});
        CanvasItem* b = pictureAt(e, {300, 250});
        CanvasItem* c = pictureAt(e, {500, 400});
        e.click(centreOf(a));
        QTest::mouseClick(&e.window(), Qt::LeftButton, Qt::ControlModifier, centreOf(b));
        QTest::mouseClick(&e.window(), Qt::LeftButton, Qt::ShiftModifier, centreOf(c));
        QCOMPARE(selectedCount(e), 3);
        QTest::mouseClick(&e.window(), Qt::LeftButton, Qt::ShiftModifier, centreOf(c));  // and out again
        QCOMPARE(selectedCount(e), 2);
        QTest::mouseClick(&e.window(), Qt::LeftButton, Qt::ControlModifier, centreOf(c));

        QVERIFY(chooseInMenu(e, b, u"左对齐"_s));
        QCOMPARE(canvasPlace(e, a), QPoint(100, 100));
        QCOMPARE(canvasPlace(e, b), QPoint(100, 250));
        QCOMPARE(canvasPlace(e, c), QPoint(100, 400));
        QCOMPARE(selectedCount(e), 3);
        key(e, Qt::ControlModifier | Qt::Key_Z);
        QCOMPARE(canvasPlace(e, e.item(4)), QPoint(500, 400));

        // A text with the number of a carousel leads no arrows.
        CanvasItem* carousel = e.add(u"轮播"_s);
        e.dragTo(carousel, {300, 500});
        TextItem* text = nullptr;
        while (!text || tagNumber(text) < tagNumber(carousel)) text = e.addText();
        e.dragTo(text, {700, 100});
        QCOMPARE(tagNumber(text), tagNumber(carousel));
        const QRect arrow = e.item(6)->geometry();
        e.click(centreOf(a) + QPoint(0, 50));  // below the new texts
        QTest::mouseClick(&e.window(), Qt::LeftButton, Qt::ControlModifier, centreOf(text));
        QVERIFY(chooseInMenu(e, text, u"左对齐"_s));
        QCOMPARE(canvasPlace(e, text).x(), 100);
        QCOMPARE(e.item(6)->geometry(), arrow);
    }

    void movingItemsSnapWithinFivePixelsNotSixAndNotWithAlt() {
        Editor e;
        pictureAt(e, {100, 100});  // its right edge at 220
        CanvasItem* moving = pictureAt(e, {600, 300});
        auto dragLeftEdgeTo = [&](int x, Qt::KeyboardModifiers atRelease = {}) {
            e.drag(centreOf(moving), centreOf(moving) + QPoint(x - canvasPlace(e, moving).x(), 0), atRelease);
        };
        dragLeftEdgeTo(225);
        QCOMPARE(canvasPlace(e, moving), QPoint(220, 300));
        dragLeftEdgeTo(226);
        QCOMPARE(canvasPlace(e, moving), QPoint(226, 300));

        // Its centre to the canvas centre, with the line shown while dragging
        // and the place in the status bar.
        const QPoint from = centreOf(moving);
        e.press(from);
        e.moveTo(from + QPoint(418 - 226, 0));
        QCOMPARE(canvasPlace(e, moving), QPoint(415, 300));
        QCOMPARE(e.window().overlay().snapX(), std::optional<int>(e.window().canvasLeft() + 475));
        QCOMPARE(e.window().statusText(), u"距左 415，距顶 300，宽 120，高 120（按住 Alt 拖动不吸附）"_s);
        e.release(from + QPoint(418 - 226, 0));
        QCOMPARE(canvasPlace(e, moving), QPoint(415, 300));
        QCOMPARE(e.window().overlay().snapX(), std::nullopt);

        dragLeftEdgeTo(600);
        dragLeftEdgeTo(418, Qt::AltModifier);
        QCOMPARE(canvasPlace(e, moving), QPoint(418, 300));

        // Resizing: the right edge, dragged to 2 px short of the canvas
        // centre, snaps onto it.
        dragLeftEdgeTo(300);
        QVERIFY(e.handlesShown());
        const QPoint grip = centreOf(e.find(u"外形框7"_s));  // the right edge's handle
        e.drag(grip, grip + QPoint(473 - 420, 0));
        QCOMPARE(moving->geometry().size(), QSize(175, 120));
        QCOMPARE(canvasPlace(e, moving), QPoint(300, 300));
    }

    void theLayersListFindsAnItemDraggedOffTheWindow() {
        Editor e;
        pictureAt(e, {100, 100});
        CanvasItem* lost = pictureAt(e, {300, 100});
        savePicture(e, 3, {300, 100});
        e.drag(centreOf(lost), centreOf(lost) - QPoint(5000, 0));
        // A few pixels stay within reach.
        QCOMPARE(lost->geometry().right(), 12 - 1);

        QTest::mouseClick(e.find<QToolButton>(u"按钮_图层"_s), Qt::LeftButton);
        SidePanel& panel = e.window().sidePanel();
        QVERIFY(panel.isVisible());
        QListWidget* list = panel.layersList();
        QCOMPARE(list->count(), 2);
        QVERIFY(list->item(1)->text().startsWith(u"2 号图片　(-318, 100) 120×120　在模块外"_s));
        QVERIFY(list->item(1)->toolTip().startsWith(u"已保存设置"_s));
        QVERIFY(list->item(0)->toolTip().startsWith(u"未保存设置"_s));
        e.click(windowPoint(e, {700, 500}));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(1)).center());
        QCOMPARE(e.window().selectedItem(), lost);
        QVERIFY(e.handlesShown());
        QVERIFY(list->item(1)->isSelected() && !list->item(0)->isSelected());

        // Typed far outside in its window: choosing it brings it back, as one step.
        QWidget* window = e.window().propertyWindows().window(u"图片"_s);
        QVERIFY(act(window, properties::kLeftField, u"3000"_s));
        QVERIFY(!lost->geometry().intersects(e.window().rect()));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(1)).center());
        QVERIFY(e.window().rect().contains(lost->geometry()));
        QCOMPARE(e.window().selectedItem(), lost);
        QCOMPARE(e.window().history().stack().undoText(), u"移回画布"_s);

        QTest::mouseClick(e.find<QToolButton>(u"按钮_图层"_s), Qt::LeftButton);
        QVERIFY(!panel.isVisible());
    }

    void everyToolbarButtonSaysWhatItDoes() {
        Editor e;
        QStringList silent;
        for (QAbstractButton* b : e.window().findChildren<QAbstractButton*>())
            if (b->isVisibleTo(&e.window()) && b->window() == &e.window() && b->toolTip().isEmpty())
                silent << b->objectName();
        QVERIFY2(silent.isEmpty(), qPrintable(silent.join(u", "_s)));
        QVERIFY(e.find<QAbstractButton>(u"按钮_图片"_s)->toolTip().contains(u"图片"_s));
    }
};

QTEST_MAIN(ArrangingTest)
#include "arranging_test.moc"
