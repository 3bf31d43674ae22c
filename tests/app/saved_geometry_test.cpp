// A component moved or resized on the canvas after its save is generated
// where the owner now sees it: what its save stores of its place and size
// (the row's geometry columns, or the keys of its settings file) follows the
// item at once, by mouse or by the window's live geometry fields. A
// component never saved stays unsaved.

#include "components/kinds.h"
#include "editor_fixture.h"
#include "properties/property_windows.h"
#include "properties/window_driver.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace vitrine;
using namespace windowdriver;
using testsupport::centreOf;
using testsupport::Editor;

namespace {

// The stored left, top, width and height of `item` of `kind`.
QStringList storedPlace(Editor& e, const QString& kind, QWidget* item) {
    const KindInfo& info = kind == textKind().kind ? textKind() : *findKind(kind);
    const int n = tagNumber(item);
    if (info.settingsPrefix.isEmpty()) return {e.cell(n, 1), e.cell(n, 2), e.cell(n, 3), e.cell(n, 4)};
    const SettingsFolder& folder = e.window().settingsFolder();
    QStringList out;
    for (const QString& key : {u"距左"_s, u"距顶"_s, u"宽度"_s, u"高度"_s}) out << folder.snapshot(info.settingsPrefix, n).read(key);
    return out;
}

QStringList place(QPoint at, QSize size) {
    return {QString::number(at.x()), QString::number(at.y()), QString::number(size.width()),
            QString::number(size.height())};
}

}  // namespace

class SavedGeometryTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { quietOffscreenNotes(); }

    void aSavedComponentKeepsWhereItIsMovedAndResized_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("kept");  // how many of left, top, width, height its save keeps
        QTest::newRow("a picture, in its row") << u"图片"_s << 4;
        QTest::newRow("a countdown, in its file") << u"倒计时"_s << 4;
        QTest::newRow("a carousel, in its file") << u"轮播"_s << 4;
        QTest::newRow("a text, in its file") << u"文字"_s << 4;
        QTest::newRow("a QR code, which keeps no size") << u"二维码"_s << 2;
    }
    void aSavedComponentKeepsWhereItIsMovedAndResized() {
        QFETCH(QString, kind);
        QFETCH(int, kept);
        Editor e;
        QWidget* item = kind == textKind().kind ? static_cast<QWidget*>(e.addText()) : e.add(kind);
        e.dragTo(item, {40, 50});
        QWidget* window = e.window().propertyWindows().window(kind);
        QVERIFY(window);
        clickSave(window);
        QCOMPARE(storedPlace(e, kind, item).mid(0, kept), place({40, 50}, item->size()).mid(0, kept));

        e.dragTo(item, {130, 160});
        QCOMPARE(storedPlace(e, kind, item).mid(0, kept), place({130, 160}, item->size()).mid(0, kept));

        if (e.handlesShown()) {
            QWidget* corner = e.find(u"外形框1"_s);  // bottom right
            e.drag(centreOf(corner), centreOf(corner) + QPoint(12, 7));
            QCOMPARE(storedPlace(e, kind, item), place({130, 160}, item->size()));
        }
    }

    void aComponentNeverSavedStaysUnsaved() {
        Editor e;
        CanvasItem* picture = e.add(u"图片"_s);
        e.dragTo(picture, {200, 100});
        for (int c = 1; c <= 4; ++c) QCOMPARE(e.cell(2, c), QString());
        CanvasItem* carousel = e.add(u"轮播"_s);
        e.dragTo(carousel, {300, 100});
        QVERIFY(!e.window().settingsFolder().snapshot(u"lb"_s, 3).exists());
    }

    void typingIntoALiveFieldStoresAtOnce() {
        Editor e;
        CanvasItem* picture = e.add(u"图片"_s);
        e.click(centreOf(picture));
        QWidget* window = e.window().propertyWindows().window(u"图片"_s);
        clickSave(window);
        QVERIFY(act(window, u"编辑框_距左"_s, u"77"_s));
        QCOMPARE(e.cell(2, 1), u"77"_s);
        QCOMPARE(picture->x(), e.window().canvasLeft() + 77);
    }

    void anArrowMovedAloneKeepsItsOffset() {
        Editor e;
        CanvasItem* carousel = e.add(u"轮播"_s);
        e.dragTo(carousel, {100, 100});
        clickSave(e.window().propertyWindows().window(u"轮播"_s));
        CanvasItem* left = e.item(3);
        e.drag(centreOf(left), centreOf(left) + QPoint(15, -10));
        const SettingsSnapshot& file = e.window().settingsFolder().snapshot(u"lb"_s, 2);
        QCOMPARE(file.read(u"左箭头距左"_s), QString::number(left->x() - carousel->x()));
        QCOMPARE(file.read(u"左箭头距顶"_s), QString::number(left->y() - carousel->y()));
    }
};

QTEST_MAIN(SavedGeometryTest)
#include "saved_geometry_test.moc"
