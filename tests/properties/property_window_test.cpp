// The property-window protocol, proven with the picture's window "属性设置":
// load from the item, live geometry, the saved marker, the save, reopening,
// the picture's own defaults, and the unsaved edits kept when a window goes.

#include "components/image/picture.h"
#include "components/image/picture_form.h"
#include "properties/property_window.h"
#include "properties/property_windows.h"
#include "properties/test_host.h"
#include "properties/window_driver.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace vitrine;
using namespace vitrine::properties;
using namespace Qt::StringLiterals;
using namespace windowdriver;

namespace {

const QString kPicture = u"图片"_s;
// The restore button, which the tests expect to be visible only while unsaved edits of the
// selected component are kept.
QPushButton* restoreButton(QWidget* window) { return window->findChild<QPushButton*>(kRestoreButton); }

}  // namespace

// Each test builds its own host and manager, so open windows and kept edits never carry from one
// test to the next.
class PropertyWindowTest : public QObject {
    Q_OBJECT
private slots:
    void placementAndCaption() {
        TestHost host;
        host.addComponent(kPicture, 0, 0, 120, 120);
        PropertyWindowManager windows(host);
        windows.open(kPicture);
        QWidget* w = windows.window(kPicture);
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), u"属性设置"_s);
        // The window opens 5 px left of the main window's right edge at y 95, the same place the
        // background settings window uses.
        QCOMPARE(w->pos(), QPoint(TestHost::kWidth - w->width() - 5, 95));
        QVERIFY(w->isVisible());
        QCOMPARE(w->findChild<QLabel*>(kCircleLabel)->text(), u"○"_s);
        // The saved, load and 打开 fields exist in the window but stay hidden.
        for (const QString& hidden : {kSavedField, kLoadField, u"编辑框_打开"_s}) QVERIFY(!field(w, hidden)->isVisible());
    }

    void loadsFromTheItem_data() {
        QTest::addColumn<int>("components");  // pictures added; the last one is opened
        QTest::addColumn<QStringList>("cells");  // columns 1 .. 9 of its row
        QTest::addColumn<QStringList>("expected");  // 打开, 图片, 链接, 提示, 距左, 距顶, 宽度, 高度, ordinal
        QTest::addColumn<int>("combo");
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<QStringList>("statuses");
        // Never saved: the row's cells stay empty, so the window shows the defaults, reports the
        // unsaved text and shows an orange marker.
        QTest::newRow("never saved: the defaults, orange")
            << 1 << QStringList{}
            << QStringList{u"_blank"_s, picture::kDefaultAddress, {}, {}, u"30"_s, u"40"_s, u"120"_s, u"110"_s, u"1"_s}
            << 0 << kOrange << QStringList{kUnsavedText};
        // Cells 5, 6, 7 and 8 are ignored: the geometry fields read 30, 40, 120 and 110 from the
        // item itself, and the ordinal label counts this picture as the second.
        QTest::newRow("saved: the row's values and the item's geometry, green")
            << 2
            << QStringList{u"5"_s, u"6"_s, u"7"_s, u"8"_s, u"_self"_s, u"http://img/p.png"_s, u"http://shop/"_s,
                           u"标题"_s, u"1"_s}
            << QStringList{u"_self"_s, u"http://img/p.png"_s, u"http://shop/"_s, u"标题"_s, u"30"_s, u"40"_s,
                           u"120"_s, u"110"_s, u"2"_s}
            << 1 << kGreen << QStringList{};
        // _top has no entry in the combo box, so the field shows _top while the combo stays at 0;
        // the saved cell 0 leaves the marker orange.
        QTest::newRow("a target of no entry leaves the combo box")
            << 1 << QStringList{{}, {}, {}, {}, u"_top"_s, u"p"_s, {}, {}, u"0"_s}
            << QStringList{u"_top"_s, u"p"_s, {}, {}, u"30"_s, u"40"_s, u"120"_s, u"110"_s, u"1"_s}
            << 0 << kOrange << QStringList{kUnsavedText};
    }
    void loadsFromTheItem() {
        QFETCH(int, components);
        QFETCH(QStringList, cells);
        QFETCH(QStringList, expected);
        QFETCH(int, combo);
        QFETCH(QColor, colour);
        QFETCH(QStringList, statuses);
        TestHost host;
        // Every picture starts at 30, 40 with 120 × 110, so the opened one's geometry is known
        // whichever one it is.
        for (int i = 0; i < components; ++i) host.addComponent(kPicture, 30, 40, 120, 110);
        // Cells are written from column 1 of host.number's row onward, leaving column 0, which
        // holds the kind.
        for (int c = 0; c < cells.size(); ++c) host.componentLayer.setCell(host.number, c + 1, cells[c]);
        PropertyWindowManager windows(host);
        windows.open(kPicture);
        QWidget* w = windows.window(kPicture);
        const QStringList names{u"编辑框_打开"_s, u"编辑框_图片"_s, u"编辑框_链接"_s, u"编辑框_提示"_s,
                                kLeftField, kTopField, kWidthField, kHeightField};
        QStringList shown;
        for (const QString& n : names) shown << text(w, n);
        // The ordinal label is appended last, to match the final expected entry.
        shown << w->findChild<QLabel*>(kOrdinalLabel)->text();
        QCOMPARE(shown, expected);
        QCOMPARE(w->findChild<QComboBox*>(u"组合框1"_s)->currentIndex(), combo);
        QCOMPARE(marker(w), colour);
        QCOMPARE(host.statuses, statuses);
        // The item sits at its canvas coordinates offset by kCanvasLeft and kCanvasTop, in
        // main-window pixels.
        QCOMPARE(host.selected->geometry(), QRect(30 + TestHost::kCanvasLeft, 40 + kCanvasTop, 120, 110));
    }

    void everyOpenLoadsAndRunsTheRulesAgain() {
        TestHost host;
        host.addComponent(kPicture, 0, 0, 120, 120);
        PropertyWindowManager windows(host);
        windows.open(kPicture);
        windows.open(kPicture);  // the saved field is empty again: its rule still runs
        // Two opens give two unsaved statuses, one for each load.
        QCOMPARE(host.statuses, QStringList({kUnsavedText, kUnsavedText}));
        host.selected->resize(200, 150);  // a resize by a handle reopens the window
        windows.open(kPicture);
        // The reopened window reads the width 200 from the item, not from the row.
        QCOMPARE(text(windows.window(kPicture), kWidthField), u"200"_s);
    }

    void liveGeometry_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QRect>("geometry");  // main-window pixels
        // x and y are the main-window position of the item's canvas coordinates 30, 40.
        const int x = TestHost::kCanvasLeft + 30, y = kCanvasTop + 40;
        QTest::newRow("left") << kLeftField << u"50"_s << QRect(TestHost::kCanvasLeft + 50, y, 120, 110);
        // Negative values are kept and place the item left of the canvas.
        QTest::newRow("left of the canvas") << kLeftField << u"-30"_s << QRect(TestHost::kCanvasLeft - 30, y, 120, 110);
        QTest::newRow("top") << kTopField << u"20"_s << QRect(x, kCanvasTop + 20, 120, 110);
        QTest::newRow("width abc is 0") << kWidthField << u"abc"_s << QRect(x, y, 0, 110);
        // Only the leading digits count: 75px gives 75.
        QTest::newRow("width, leading number") << kWidthField << u"75px"_s << QRect(x, y, 75, 110);
        // Full-width digits are read as digits: ３００ gives 300.
        QTest::newRow("height, full-width digits") << kHeightField << u"３００"_s << QRect(x, y, 120, 300);
        QTest::newRow("empty top is 0") << kTopField << QString() << QRect(x, kCanvasTop, 120, 110);
        // Absurd values are held at 10000: a left of 99999999999 gives kCanvasLeft + 10000, and
        // the next row's width of 20000 gives 10000.
        QTest::newRow("an absurd left is held near the canvas")
            << kLeftField << u"99999999999"_s << QRect(TestHost::kCanvasLeft + 10000, y, 120, 110);
        QTest::newRow("an absurd width is held") << kWidthField << u"20000"_s << QRect(x, y, 10000, 110);
    }
    void liveGeometry() {
        QFETCH(QString, name);
        QFETCH(QString, typed);
        QFETCH(QRect, geometry);
        TestHost host;
        host.addComponent(kPicture, 30, 40, 120, 110);
        PropertyWindowManager windows(host);
        windows.open(kPicture);
        act(windows.window(kPicture), name, typed);
        QCOMPARE(host.selected->geometry(), geometry);
        // Columns 1 to 4 of the row stay empty: live typing moves only the item, and the row
        // changes only on save.
        QCOMPARE(rowCells(host.componentLayer, host.number).mid(1, 4), QStringList({{}, {}, {}, {}}));
    }

    void savedMarker_data() {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("written");
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<bool>("unsavedText");
        // Only 1 turns the marker green, and only 0 or empty turn it orange with the unsaved text;
        // any other text keeps the colour that the before value gave and reports nothing.
        QTest::newRow("1 is green") << u"0"_s << u"1"_s << kGreen << false;
        QTest::newRow("0 is orange") << u"1"_s << u"0"_s << kOrange << true;
        QTest::newRow("empty is orange") << u"1"_s << QString() << kOrange << true;
        QTest::newRow("other text leaves green") << u"1"_s << u"x"_s << kGreen << false;
        QTest::newRow("other text leaves orange") << u"0"_s << u"2"_s << kOrange << false;
    }
    void savedMarker() {
        QFETCH(QString, before);
        QFETCH(QString, written);
        QFETCH(QColor, colour);
        QFETCH(bool, unsavedText);
        TestHost host;
        host.addComponent(kPicture, 0, 0, 120, 120);
        host.componentLayer.setCell(host.number, col::Saved, before);
        PropertyWindowManager windows(host);
        windows.open(kPicture);
        // Statuses from the load are cleared, so only the reaction to the written text is counted.
        host.statuses.clear();
        field(windows.window(kPicture), kSavedField)->setText(written);
        QCOMPARE(marker(windows.window(kPicture)), colour);
        QCOMPARE(host.statuses, unsavedText ? QStringList{kUnsavedText} : QStringList{});
    }

    // The first picture takes row 2 and the second takes row 3; the save must change row 3 alone.
    void saveWritesExactlyThePictureColumns() {
        TestHost host;
        host.addComponent(kPicture, 0, 0, 120, 120);
        QLabel* item = host.addComponent(kPicture, 30, 40, 120, 110);
        PropertyWindowManager windows(host);
        windows.open(kPicture);
        QWidget* w = windows.window(kPicture);
        act(w, kLeftField, u"50"_s);
        act(w, kTopField, u"20"_s);
        // abc is stored verbatim in the row, while the item's width becomes 0.
        act(w, kWidthField, u"abc"_s);
        act(w, kHeightField, u"200"_s);
        auto* combo = w->findChild<QComboBox*>(u"组合框1"_s);
        combo->setFocus();
        // Down from _blank at index 0 selects _self.
        QTest::keyClick(combo, Qt::Key_Down);
        act(w, u"编辑框_图片"_s, u"picture.png"_s);
        act(w, u"编辑框_链接"_s, u"https://shop.example/item"_s);
        act(w, u"编辑框_提示"_s, u"say \"hi\""_s);
        host.statuses.clear();
        clickSave(w);
        // Twelve cells: the kind, left, top, width, height, target, address, link, tip, the saved
        // 1, then two empty cells; the quotes in the tip are stored as typed.
        QCOMPARE(rowCells(host.componentLayer, 3),
                 QStringList({kPicture, u"50"_s, u"20"_s, u"abc"_s, u"200"_s, u"_self"_s, u"picture.png"_s,
                              u"https://shop.example/item"_s, u"say \"hi\""_s, u"1"_s, {}, {}}));
        QCOMPARE(rowCells(host.componentLayer, 2), QStringList({kPicture, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}}));
        QCOMPARE(text(w, kSavedField), u"1"_s);
        QCOMPARE(marker(w), kGreen);
        QCOMPARE(host.statuses, QStringList{picture::kSavedText});
        // The item lands at 50, 20 on the canvas, 0 wide because of abc, and 200 high.
        QCOMPARE(item->geometry(), QRect(TestHost::kCanvasLeft + 50, kCanvasTop + 20, 0, 200));
        QVERIFY(w->isVisible());  // the window stays open after saving
        QCOMPARE(host.pictureCalls, 0);  // no "http": nothing is fetched
    }

    void reopeningShowsSavedValues() {
        TestHost host;
        host.addComponent(kPicture, 0, 0, 120, 120);
        PropertyWindowManager windows(host);
        windows.open(kPicture);
        act(windows.window(kPicture), u"编辑框_链接"_s, u"#top"_s);
        // The address has no http, so the save starts no fetch.
        act(windows.window(kPicture), u"编辑框_图片"_s, u"no-address"_s);
        clickSave(windows.window(kPicture));
        windows.closeAll();
        QVERIFY(!windows.window(kPicture));

        host.selected->move(host.selected->x() + 15, host.selected->y());  // dragged after the save
        host.statuses.clear();
        windows.open(kPicture);
        QWidget* w = windows.window(kPicture);
        QCOMPARE(text(w, u"编辑框_链接"_s), u"#top"_s);
        // Left reads 15 because the item at 0 was moved by 15; the field follows the item, not the
        // row.
        QCOMPARE(text(w, kLeftField), u"15"_s);
        QCOMPARE(marker(w), kGreen);
        // The row is saved, so the marker is green and no unsaved status is reported.
        QCOMPARE(host.statuses, QStringList{});
        QCOMPARE(host.componentLayer.getCell(host.number, col::Left), u"0"_s);  // the row keeps the saved place
        // The ordinal label reads 1 for the only picture.
        QCOMPARE(w->findChild<QLabel*>(kOrdinalLabel)->text(), u"1"_s);
    }

    void pictureFieldRules_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("address");
        QTest::addColumn<int>("combo");
        // Emptying the address restores picture::kDefaultAddress, and the target stays _self at
        // combo index 1.
        QTest::newRow("emptied address takes the default")
            << u"编辑框_图片"_s << QString() << u"_self"_s << picture::kDefaultAddress << 1;
        // Emptying the target writes _blank back and selects combo index 0.
        QTest::newRow("emptied target takes _blank")
            << u"编辑框_打开"_s << QString() << u"_blank"_s << u"http://img/x.png"_s << 0;
        // _top has no entry, so the combo stays at the _self entry loaded from the row.
        QTest::newRow("a target of no entry leaves the combo box")
            << u"编辑框_打开"_s << u"_top"_s << u"_top"_s << u"http://img/x.png"_s << 1;
    }
    void pictureFieldRules() {
        QFETCH(QString, name);
        QFETCH(QString, typed);
        QFETCH(QString, target);
        QFETCH(QString, address);
        QFETCH(int, combo);
        TestHost host;
        host.addComponent(kPicture, 0, 0, 120, 120);
        // The row starts with target _self and an http address, so each rule's change shows
        // against known values.
        host.componentLayer.setCell(host.number, picture::Target, u"_self"_s);
        host.componentLayer.setCell(host.number, picture::Address, u"http://img/x.png"_s);
        PropertyWindowManager windows(host);
        windows.open(kPicture);
        act(windows.window(kPicture), name, typed);
        QCOMPARE(text(windows.window(kPicture), u"编辑框_打开"_s), target);
        QCOMPARE(text(windows.window(kPicture), u"编辑框_图片"_s), address);
        QCOMPARE(windows.window(kPicture)->findChild<QComboBox*>(u"组合框1"_s)->currentIndex(), combo);
    }

    void everyControlCarriesItsName() {
        TestHost host;
        host.addComponent(kPicture, 0, 0, 120, 120);
        PropertyWindowManager windows(host);
        windows.open(kPicture);
        QWidget* w = windows.window(kPicture);
        int shownFields = 0;
        for (auto* f : w->findChildren<QLineEdit*>()) {
            if (!f->isVisible()) continue;
            ++shownFields;
            QVERIFY2(!f->accessibleName().isEmpty(), qPrintable(f->objectName()));
            bool buddied = false;
            for (auto* label : w->findChildren<QLabel*>())
                buddied = buddied || (label->buddy() == f && label->text() == f->accessibleName());
            QVERIFY2(buddied, qPrintable(f->objectName()));
        }
        // Seven line edits are shown; the saved, load and 打开 fields stay hidden.
        QCOMPARE(shownFields, 7);
        for (auto* b : w->findChildren<QPushButton*>()) QCOMPARE(b->accessibleName(), b->text());
        // The combo box has no caption of its own, so its accessible name is checked directly.
        QCOMPARE(w->findChild<QComboBox*>(u"组合框1"_s)->accessibleName(), u"打开方式"_s);
    }

    void windowsAreDestroyed() {
        TestHost host;
        host.addComponent(kPicture, 0, 0, 120, 120);
        PropertyWindowManager windows(host);
        windows.open(kPicture);
        windows.open(u"未知"_s);  // no such kind: nothing opens
        QVERIFY(!windows.window(u"未知"_s));
        // QPointer turns null when its widget is deleted, so the checks below show that closing
        // destroys the window rather than hiding it.
        QPointer<QWidget> w = windows.window(kPicture);
        // Closing an unknown kind leaves the picture window alive.
        windows.close(u"未知"_s);
        QVERIFY(w);
        windows.close(kPicture);
        QVERIFY(!w);
        windows.open(kPicture);
        w = windows.window(kPicture);
        // closeAll destroys a window that is open just as close does.
        windows.closeAll();
        QVERIFY(!w);
    }

    // A window destroyed by a click elsewhere must not lose what was typed:
    // the edits are kept per component and offered back when it reopens.
    void unsavedEditsAreOfferedBack() {
        TestHost host;
        QLabel* first = host.addComponent(kPicture, 0, 0, 120, 120);
        PropertyWindowManager windows(host);
        windows.open(kPicture);
        act(windows.window(kPicture), u"编辑框_链接"_s, u"http://shop/sale"_s);
        act(windows.window(kPicture), kLeftField, u"44"_s);
        windows.closeAll();  // the user pressed another item

        // The new picture becomes the selected item, so this open loads it and finds no kept
        // edits.
        QLabel* second = host.addComponent(kPicture, 0, 0, 120, 120);
        windows.open(kPicture);
        QVERIFY(!restoreButton(windows.window(kPicture))->isVisible());  // the other component has none
        windows.closeAll();

        // Selecting the first picture again, in row 2, brings its kept edits back on the next
        // open.
        host.select(first, 2);
        host.statuses.clear();
        windows.open(kPicture);
        QWidget* w = windows.window(kPicture);
        QCOMPARE(text(w, u"编辑框_链接"_s), QString());  // the load shows what is saved
        QCOMPARE(text(w, kLeftField), u"44"_s);            // the item kept its place
        QVERIFY(restoreButton(w)->isVisible());
        // The load reports that kept edits exist; restoring them reports kEditsRestoredText and
        // hides the button.
        QCOMPARE(host.statuses.last(), kUnsavedEditsText);
        QTest::mouseClick(restoreButton(w), Qt::LeftButton);
        QCOMPARE(text(w, u"编辑框_链接"_s), u"http://shop/sale"_s);
        QVERIFY(!restoreButton(w)->isVisible());
        QCOMPARE(host.statuses.last(), kEditsRestoredText);

        // Still unsaved: closing again keeps them again; saving ends the offer.
        windows.closeAll();
        // After a restore the edits are still unsaved, so closing keeps them once more.
        windows.open(kPicture);
        QVERIFY(restoreButton(windows.window(kPicture))->isVisible());
        QTest::mouseClick(restoreButton(windows.window(kPicture)), Qt::LeftButton);
        act(windows.window(kPicture), u"编辑框_图片"_s, u"local.png"_s);
        // Saving the restored link, with a local picture so nothing is fetched, ends the offer.
        clickSave(windows.window(kPicture));
        windows.closeAll();
        windows.open(kPicture);
        QVERIFY(!restoreButton(windows.window(kPicture))->isVisible());
        // The reopened window shows the link as saved, with no restore offered.
        QCOMPARE(text(windows.window(kPicture), u"编辑框_链接"_s), u"http://shop/sale"_s);
        // second only serves to make another component the selected one.
        Q_UNUSED(second);
    }

    void aReloadOffersTheEditsItOverwrote() {
        TestHost host;
        host.addComponent(kPicture, 0, 0, 120, 120);
        PropertyWindowManager windows(host);
        windows.open(kPicture);
        act(windows.window(kPicture), u"编辑框_提示"_s, u"新品"_s);
        // A resize by a handle reopens and reloads the window, which overwrites the unsaved tip.
        host.selected->resize(60, 60);
        windows.open(kPicture);  // resized by a handle: the window reloads
        QWidget* w = windows.window(kPicture);
        QCOMPARE(text(w, u"编辑框_提示"_s), QString());
        QVERIFY(restoreButton(w)->isVisible());
        // Restoring brings the tip back, while the width stays 60 from the item's new size.
        QTest::mouseClick(restoreButton(w), Qt::LeftButton);
        QCOMPARE(text(w, u"编辑框_提示"_s), u"新品"_s);
        QCOMPARE(text(w, kWidthField), u"60"_s);
    }
};

QTEST_MAIN(PropertyWindowTest)
#include "property_window_test.moc"
