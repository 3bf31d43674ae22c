// Undo and redo as the owner meets them: Ctrl+Z brings back a removed
// carousel whole, a drag is one step, typing into one field is one step,
// the buttons follow what can be done, and a long session keeps its steps.

#include "app/edit_history.h"
#include "components/kinds.h"
#include "editor_fixture.h"
#include "generation/pipeline.h"
#include "properties/property_windows.h"
#include "properties/window_driver.h"

#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace vitrine;
using namespace windowdriver;
using testsupport::centreOf;
using testsupport::Editor;

namespace {

QString code(MainWindow& main) {
    const TemplateSet templates{u"<M>"_s, u"<W>"_s, u"<T>735206914</T>"_s, u"<J>735206914</J>"_s};
    LowestRandom random;
    auto& doc = main.document();
    return generate({doc.components, doc.background, main.settings(), templates, random, emitterFor,
                     textKind().emitter})
        .code;
}

// Pressed with the main window active, as the user works in it.
void keys(Editor& e, QKeySequence sequence) {
    e.window().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&e.window()));
    const QKeyCombination k = sequence[0];
    QTest::keyClick(&e.window(), k.key(), k.keyboardModifiers());
}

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
        const QPoint target(e.window().canvasLeft() + 60, 90 + 80);
        e.drag(centreOf(carousel), centreOf(carousel) + (target - carousel->pos()));
        QWidget* window = e.window().propertyWindows().window(u"轮播"_s);
        QVERIFY(act(window, u"编辑框_链接1"_s, u"https://shop.example/a"_s));
        clickSave(window);
        const QString before = code(e.window());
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
        QCOMPARE(code(e.window()), before);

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
