// The carousel's window "轮播属性设置" worked in the real editor: its
// defaults, the slide rows, the arrows' window, saving into and loading from
// the carousel's own settings file, and the code the saved file gives.

#include "app/edit_history.h"
#include "components/image/carousel_form.h"
#include "components/platform_hosts.h"
#include "editor_fixture.h"
#include "properties/property_windows.h"
#include "properties/window_driver.h"

#include <QCheckBox>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QTabWidget>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace vitrine;
using namespace windowdriver;
using testsupport::centreOf;
using testsupport::Editor;

namespace {

// Nobody answers there: the picture fetched after a save fails quietly.
const QString kNoPicture = u"http://127.0.0.1:9/slide.jpg"_s;

// The keys a save writes before the slides, in order.
const QStringList kFixedKeys = {u"宽度"_s,       u"高度"_s,       u"距左"_s,       u"距顶"_s,       u"编辑框数量"_s,
                                u"左箭头"_s,     u"右箭头"_s,     u"左箭头距左"_s, u"左箭头距顶"_s, u"右箭头距左"_s,
                                u"右箭头距顶"_s, u"打开方式"_s,   u"自动轮播"_s,   u"动画效果"_s,   u"切换效果"_s,
                                u"刷新间隔"_s,   u"箭头开关"_s};

// The settings file as stored: its keys in file order, and the value of each.
struct StoredFile {
    QStringList keys;
    QMap<QString, QString> values;
};

// Reads the lb settings file numbered `number` (the carousel's item number) as GB18030. A line's
// key is the text before its first '='. Lines with no '=', or that begin with '=', are skipped. A
// missing file gives an empty StoredFile, so values[] lookups return empty strings. A key that
// appears twice is listed twice in keys, and the map keeps its last value.
StoredFile stored(Editor& e, int number) {
    QFile file(e.window().settingsFolder().filePath(u"lb", number));
    StoredFile s;
    if (!file.open(QIODevice::ReadOnly)) return s;
    QStringDecoder decode("GB18030");
    const QString text = decode(file.readAll());
    for (const QString& line : text.split(u'\n')) {
        const qsizetype eq = line.indexOf(u'=');
        if (eq <= 0) continue;
        const QString key = line.left(eq);
        s.keys << key;
        // The '\r' of CRLF line ends would otherwise stay at the end of each value and spoil the
        // comparisons.
        s.values.insert(key, line.mid(eq + 1).remove(u'\r'));
    }
    return s;
}

// findChild searches all descendants by object name and gives the first match, or null when there
// is none.
QWidget* control(QWidget* window, const QString& name) { return window->findChild<QWidget*>(name); }
QPushButton* button(QWidget* window, const QString& name) { return window->findChild<QPushButton*>(name); }
void click(QWidget* window, const QString& name) { QTest::mouseClick(button(window, name), Qt::LeftButton); }

// The window's slide rows that can be seen, by their picture fields.
int rowsInView(QWidget* window) {
    // Gives the highest slot whose picture field is visible, not a count of the visible ones: with
    // rows 1 to 5 shown it is 5.
    int rows = 0;
    for (int slot = 1; slot <= 8; ++slot)
        if (!field(window, u"编辑框_图片%1"_s.arg(slot))->isHidden()) rows = slot;
    return rows;
}

// A top in window pixels.
int topIn(QWidget* window, const QWidget* w) { return w->mapTo(window, QPoint(0, 0)).y(); }

}  // namespace

// Each test builds its own Editor, so no test sees another's canvas, windows or settings files.
class CarouselWindowTest : public QObject {
    Q_OBJECT

    // A carousel dragged to canvas place `at`, with its window open.
    QWidget* placed(Editor& e, CanvasItem* carousel, QPoint at) {
        // The pointer keeps its offset from the item's centre, so the item's top-left moves by
        // target minus pos(); it lands at canvas x and 90 plus y.
        const QPoint target(e.window().canvasLeft() + at.x(), 90 + at.y());
        e.drag(centreOf(carousel), centreOf(carousel) + (target - carousel->pos()));
        // The window is found by its caption after the drag; the tests rely on the drag alone to
        // open it.
        return e.window().propertyWindows().window(u"轮播"_s);
    }
    // Presses the carousel again, as the user does to come back to it.
    QWidget* reopen(Editor& e, CanvasItem* carousel) {
        e.click(centreOf(carousel));
        return e.window().propertyWindows().window(u"轮播"_s);
    }

private slots:
    void initTestCase() { quietOffscreenNotes(); }

    // The carousel added first is item 2, with its left arrow as item 3 and its right arrow as
    // item 4.
    void newCarouselShowsTheFormsDefaults() {
        Editor e;
        CanvasItem* carousel = e.add(u"轮播"_s);
        QWidget* w = placed(e, carousel, {20, 30});
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), u"轮播属性设置"_s);
        auto* pages = w->findChild<QTabWidget*>(u"高级选择夹1"_s);
        QVERIFY(pages);
        QCOMPARE(QStringList({pages->tabText(0), pages->tabText(1), pages->tabText(2)}),
                 QStringList({u"基本设置"_s, u"箭头设置"_s, u"动画设置"_s}));
        // The arrow offsets 260 and 90 equal 300 - 40 and 130 - 40, matching the 40-pixel arrows
        // in the generated code checked at the end.
        const QList<QPair<QString, QString>> texts = {
            {u"编辑框_宽度"_s, u"300"_s},  {u"编辑框_高度"_s, u"130"_s},
            {u"编辑框_距左"_s, u"20"_s},   {u"编辑框_距顶"_s, u"30"_s},
            {u"编辑框_图片1"_s, hosts::kDefaultCarouselSlide}, {u"编辑框_图片2"_s, hosts::kDefaultCarouselSlide},
            {u"编辑框_图片3"_s, {}},       {u"编辑框_链接1"_s, {}},
            {u"编辑框_数量"_s, u"2"_s},    {u"编辑框_左箭头"_s, hosts::kDefaultCarouselLeftArrow},
            {u"编辑框_右箭头"_s, hosts::kDefaultCarouselRightArrow},
            {u"编辑框1"_s, u"block"_s},    {u"编辑框_箭头区分"_s, u"轮播"_s},
            {u"编辑框_打开"_s, u"_blank"_s}, {u"编辑框_自动"_s, u"true"_s},
            {u"编辑框_动画"_s, u"scrollx"_s}, {u"编辑框_切换"_s, u"bounceIn"_s},
            {u"编辑框_时长"_s, u"0.5"_s},  {u"编辑框_保存"_s, {}},
            // The arrows as their items report them, in main-window pixels, and their offsets.
            {u"编辑框_左箭头左"_s, QString::number(e.item(3)->x())}, {u"编辑框_左箭头顶"_s, QString::number(e.item(3)->y())},
            {u"编辑框_右箭头左"_s, QString::number(e.item(4)->x())}, {u"编辑框_右箭头顶"_s, QString::number(e.item(4)->y())},
            {u"编辑框_左箭头左1"_s, u"0"_s}, {u"编辑框_左箭头顶1"_s, u"90"_s},
            {u"编辑框_右箭头左1"_s, u"260"_s}, {u"编辑框_右箭头顶1"_s, u"90"_s},
        };
        for (const auto& [name, value] : texts) QCOMPARE(text(w, name), value);
        // shown() reports the combo boxes by index and the check box as "ticked" or "cleared".
        const QList<QPair<QString, QString>> choosers = {
            {u"组合框1"_s, u"0"_s}, {u"组合框2"_s, u"0"_s}, {u"组合框3"_s, u"2"_s}, {u"组合框4"_s, u"6"_s}, {u"选择框1"_s, u"ticked"_s}};
        for (const auto& [name, value] : choosers) QCOMPARE(shown(w, name), value);
        QCOMPARE(w->findChild<QLabel*>(u"透明标签_序号"_s)->text(), u"1"_s);
        QCOMPARE(marker(w), kOrange);
        QCOMPARE(e.window().statusText(), carousel::kUnsavedText);
        QVERIFY(button(w, u"按钮2"_s)->isEnabled());
        QVERIFY(button(w, u"按钮4"_s)->isEnabled());
        // Typing the size moves nothing until the save.
        act(w, u"编辑框_宽度"_s, u"500"_s);
        QCOMPARE(carousel->width(), 300);
    }

    // "按钮1" adds a slide row and "按钮3" removes one; the window's height must follow the rows
    // shown.
    void slideRowsFollowTheCount() {
        Editor e;
        QWidget* w = placed(e, e.add(u"轮播"_s), {0, 0});
        // The strip is found inside the window: the main window's handle has its name too.
        QWidget* strip = control(w, u"外形框1"_s);
        QVERIFY(strip && w->isAncestorOf(strip));
        auto* pages = w->findChild<QTabWidget*>(u"高级选择夹1"_s);
        QPushButton* save = button(w, u"按钮2"_s);
        int lastWindowHeight = 0;
        // The counts only rise, so pressing "按钮1" until the count is reached is enough, and the
        // rows from the previous count are kept.
        for (const int count : {2, 5, 8}) {
            while (text(w, u"编辑框_数量"_s).toInt() < count) click(w, u"按钮1"_s);
            QCOMPARE(text(w, u"编辑框_数量"_s), QString::number(count));
            QCOMPARE(rowsInView(w), count);
            QCOMPARE(button(w, u"按钮1"_s)->isEnabled(), count < 8);
            QCOMPARE(button(w, u"按钮3"_s)->isEnabled(), count > 2);
            // The strip just below row `count`, inside the page; the buttons
            // below the pages, inside the window, which grows with the rows.
            const QWidget* last = field(w, u"编辑框_链接%1"_s.arg(count));
            // The gap runs from the bottom of the last visible link field to the top of the strip;
            // 0 to 12 pixels is accepted.
            const int gap = topIn(w, strip) - (topIn(w, last) + last->height());
            QVERIFY2(gap >= 0 && gap <= 12, qPrintable(QString::number(gap)));
            QVERIFY(topIn(w, strip) + strip->height() <= topIn(w, pages) + pages->height());
            QVERIFY(topIn(w, save) >= topIn(w, pages) + pages->height());
            QVERIFY(topIn(w, save) + save->height() <= w->height());
            // The window never shrinks as rows are added.
            QVERIFY(w->height() >= lastWindowHeight);
            lastWindowHeight = w->height();
        }
        QVERIFY(w->height() > 320);
        // "+" stops at eight, "-" at two.
        QVERIFY(!button(w, u"按钮1"_s)->isEnabled());
        // Six presses of "按钮3" take the count from 8 down to 2.
        for (int i = 0; i < 6; ++i) click(w, u"按钮3"_s);
        QCOMPARE(text(w, u"编辑框_数量"_s), u"2"_s);
        QVERIFY(!button(w, u"按钮3"_s)->isEnabled());
        QCOMPARE(rowsInView(w), 2);
    }

    // A window opened from an arrow shows page index 1 with both "按钮2" and "按钮4" disabled.
    void arrowOpensTheArrowPageOnly() {
        Editor e;
        CanvasItem* carousel = e.add(u"轮播"_s);
        placed(e, carousel, {100, 50});
        CanvasItem* left = e.item(3);
        e.drag(centreOf(left), centreOf(left) - QPoint(10, 0));
        QWidget* w = e.window().propertyWindows().window(u"左箭头"_s);
        QVERIFY(w);
        QCOMPARE(w->findChild<QTabWidget*>(u"高级选择夹1"_s)->currentIndex(), 1);
        QVERIFY(!button(w, u"按钮2"_s)->isEnabled());
        QVERIFY(!button(w, u"按钮4"_s)->isEnabled());
        QCOMPARE(text(w, u"编辑框_箭头区分"_s), u"左"_s);
        // Canvas pixels for the arrow the window was opened for.
        QCOMPARE(text(w, u"编辑框_左箭头左"_s), u"90"_s);
        QCOMPARE(text(w, u"编辑框_左箭头顶"_s), u"140"_s);
        CanvasItem* right = e.item(4);
        e.click(centreOf(right));
        w = e.window().propertyWindows().window(u"右箭头"_s);
        QCOMPARE(text(w, u"编辑框_箭头区分"_s), u"右"_s);
        QCOMPARE(text(w, u"编辑框_右箭头左"_s), u"360"_s);
        // Its "显示箭头" hides the pair; the carousel's flag changes only from the carousel.
        act(w, u"选择框1"_s);
        QVERIFY(left->isHidden() && right->isHidden());
        QCOMPARE(e.cell(2, 1), u"真"_s);
    }

    // The settings file is numbered by the carousel's item, 2 here. Column 9 of row 2 is set to
    // "1" only by a save that is accepted.
    void saveRefusesAFirstSlideWithoutHttp() {
        Editor e;
        QWidget* w = placed(e, e.add(u"轮播"_s), {0, 0});
        act(w, u"编辑框_图片1"_s, u"ftp://shop.example/1.jpg"_s);
        clickSave(w);
        QCOMPARE(e.window().statusText(), carousel::kRefusedText);
        QVERIFY(!QFile::exists(e.window().settingsFolder().filePath(u"lb", 2)));
        QCOMPARE(e.cell(2, 9), QString());
        QCOMPARE(marker(w), kOrange);
        // "https" is accepted.
        act(w, u"编辑框_图片1"_s, u"https://127.0.0.1:9/1.jpg"_s);
        clickSave(w);
        QCOMPARE(e.window().statusText(), carousel::kSavedText);
        QCOMPARE(e.cell(2, 9), u"1"_s);
        QCOMPARE(marker(w), kGreen);
    }

    void saveWritesTheFixedKeysThenTheCountedSlides() {
        Editor e;
        QWidget* w = placed(e, e.add(u"轮播"_s), {0, 0});
        // One "+" press makes three slides; slot 4's picture is then outside the count and is
        // never written.
        click(w, u"按钮1"_s);
        for (int slot = 1; slot <= 3; ++slot) {
            act(w, u"编辑框_图片%1"_s.arg(slot), u"http://p.example/%1.jpg"_s.arg(slot));
            act(w, u"编辑框_链接%1"_s.arg(slot), u"http://l.example/%1"_s.arg(slot));
        }
        act(w, u"编辑框_图片4"_s, u"not counted"_s);
        clickSave(w);
        StoredFile file = stored(e, 2);
        // Keys come in file order: the fixed keys first, then each counted slide's picture and
        // link in turn.
        QCOMPARE(file.keys, kFixedKeys + QStringList({u"图片1"_s, u"链接1"_s, u"图片2"_s, u"链接2"_s, u"图片3"_s, u"链接3"_s}));
        QCOMPARE(file.values[u"编辑框数量"_s], u"3"_s);
        QCOMPARE(file.values[u"图片3"_s], u"http://p.example/3.jpg"_s);
        QCOMPARE(file.values[u"宽度"_s], u"300"_s);
        // 90 is the default top offset of the left arrow.
        QCOMPARE(file.values[u"左箭头距顶"_s], u"90"_s);
        QCOMPARE(e.cell(2, 9), u"1"_s);
        // Two slides later: the third stays in the file, and is not counted.
        click(w, u"按钮3"_s);
        clickSave(w);
        file = stored(e, 2);
        QCOMPARE(file.values[u"编辑框数量"_s], u"2"_s);
        QCOMPARE(file.values[u"图片3"_s], u"http://p.example/3.jpg"_s);
        QCOMPARE(file.values[u"链接3"_s], u"http://l.example/3"_s);
    }

    void loadSavedDataRestoresTheFile() {
        Editor e;
        QWidget* w = placed(e, e.add(u"轮播"_s), {0, 0});
        // Without a file: the form as it starts, and the status says so.
        act(w, u"编辑框_图片1"_s, u"typed"_s);
        // "按钮4" with no lb file puts back every default, discarding the picture that was typed.
        click(w, u"按钮4"_s);
        QCOMPARE(text(w, u"编辑框_图片1"_s), hosts::kDefaultCarouselSlide);
        QCOMPARE(text(w, u"编辑框_数量"_s), u"2"_s);
        QCOMPARE(e.window().statusText(), carousel::kNothingSavedText);

        std::vector<std::pair<QString, QString>> keys = {
            {u"左箭头"_s, u"http://a/L.png"_s}, {u"右箭头"_s, {}}, {u"打开方式"_s, u"_self"_s}, {u"自动轮播"_s, u"false"_s},
            {u"动画效果"_s, u"fade"_s}, {u"切换效果"_s, u"elasticIn"_s}, {u"刷新间隔"_s, u"1.5"_s}, {u"编辑框数量"_s, u"5"_s}};
        for (int slot = 1; slot <= 6; ++slot)
            keys.insert(keys.end(), {{u"图片%1"_s.arg(slot), u"http://p/%1"_s.arg(slot)}, {u"链接%1"_s.arg(slot), u"http://l/%1"_s.arg(slot)}});
        // Writes the file directly, with no size keys and with an empty 右箭头, which loads as the
        // default right arrow.
        QVERIFY(e.window().settingsFolder().file(u"lb", 2).write(keys));
        act(w, u"编辑框_链接1"_s, u"typed, to be discarded"_s);
        // Loading replaces what was typed into the first link field.
        click(w, u"按钮4"_s);
        QCOMPARE(e.window().statusText(), carousel::kLoadedText);
        const QList<QPair<QString, QString>> texts = {
            {u"编辑框_左箭头"_s, u"http://a/L.png"_s}, {u"编辑框_右箭头"_s, hosts::kDefaultCarouselRightArrow},
            {u"编辑框_打开"_s, u"_self"_s},  {u"编辑框_自动"_s, u"false"_s}, {u"编辑框_动画"_s, u"fade"_s},
            {u"编辑框_切换"_s, u"elasticIn"_s}, {u"编辑框_时长"_s, u"1.5"_s}, {u"编辑框_数量"_s, u"5"_s},
            {u"编辑框_图片5"_s, u"http://p/5"_s}, {u"编辑框_链接1"_s, u"http://l/1"_s},
            // Only the counted slides are read.
            {u"编辑框_图片6"_s, QString()}};
        for (const auto& [name, value] : texts) QCOMPARE(text(w, name), value);
        QCOMPARE(rowsInView(w), 5);
        // The loaded texts select these indexes in the four combo boxes.
        QCOMPARE(QStringList({shown(w, u"组合框1"_s), shown(w, u"组合框2"_s), shown(w, u"组合框3"_s), shown(w, u"组合框4"_s)}),
                 QStringList({u"1"_s, u"1"_s, u"1"_s, u"10"_s}));
    }

    // A count no "+" or "-" gives (a hand-edited layout file) is held within 2 .. 8.
    void countStaysWithinTwoToEight_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("held");
        QTest::newRow("empty") << QString() << u"2"_s;
        QTest::newRow("one") << u"1"_s << u"2"_s;
        QTest::newRow("nine") << u"9"_s << u"8"_s;
        QTest::newRow("letters") << u"abc"_s << u"2"_s;
    }
    void countStaysWithinTwoToEight() {
        QFETCH(QString, stored);
        QFETCH(QString, held);
        Editor e;
        e.add(u"轮播"_s);
        LayoutModel& model = e.window().history().model();
        const ModelItem& carousel = model.components().front();
        // Writes the count straight into the layout model, keeping the item's cells and geometry,
        // before any window opens for it.
        QVERIFY(model.saveItem(carousel.id, carousel.item.cells, {{u"编辑框数量"_s, stored}}, carousel.item.geometry));
        // e.item(2) is the carousel added above.
        QWidget* w = placed(e, e.item(2), {0, 0});
        QCOMPARE(text(w, u"编辑框_数量"_s), held);
        QCOMPARE(rowsInView(w), held.toInt());
    }

    void arrowOffsetsAndDisplayAreSaved() {
        Editor e;
        CanvasItem* carousel = e.add(u"轮播"_s);
        placed(e, carousel, {100, 50});
        CanvasItem* left = e.item(3);
        // The left arrow moves 10 pixels left of the carousel, so its saved 左箭头距左 becomes -10.
        e.drag(centreOf(left), centreOf(left) - QPoint(10, 0));
        QWidget* w = reopen(e, carousel);
        clickSave(w);
        QCOMPARE(stored(e, 2).values[u"左箭头距左"_s], u"-10"_s);
        QCOMPARE(stored(e, 2).values[u"箭头开关"_s], u"block"_s);

        // Clearing the box hides both arrows, turns the carousel's cell (2, 1) false, disables the
        // left-arrow picture field, and saves 箭头开关 as none.
        act(w, u"选择框1"_s);
        QVERIFY(left->isHidden() && e.item(4)->isHidden());
        QCOMPARE(e.cell(2, 1), u"假"_s);
        QVERIFY(!field(w, u"编辑框_左箭头"_s)->isEnabled());
        clickSave(w);
        QCOMPARE(stored(e, 2).values[u"箭头开关"_s], u"none"_s);
        // Reopened, the box and the saved display follow the canvas.
        w = reopen(e, carousel);
        QCOMPARE(shown(w, u"选择框1"_s), u"cleared"_s);
        QCOMPARE(text(w, u"编辑框1"_s), u"none"_s);
        // Ticking the box again shows both arrows and sets 编辑框1 back to block.
        act(w, u"选择框1"_s);
        QVERIFY(left->isVisible() && e.item(4)->isVisible());
        QCOMPARE(e.cell(2, 1), u"真"_s);
        QCOMPARE(text(w, u"编辑框1"_s), u"block"_s);
    }

    void removingAnArrowClearsTheBoxWithoutItsRule() {
        Editor e;
        CanvasItem* carousel = e.add(u"轮播"_s);
        QWidget* w = placed(e, carousel, {100, 50});
        // Removal through the context menu clears the box and hides both arrows, but leaves 编辑框1
        // at block, unlike clearing the box by hand.
        QVERIFY(e.removeAt(centreOf(e.item(3))));
        QVERIFY(e.item(3)->isHidden() && e.item(4)->isHidden());
        QCOMPARE(e.cell(2, 1), u"假"_s);
        QVERIFY(w);
        QCOMPARE(shown(w, u"选择框1"_s), u"cleared"_s);
        QCOMPARE(text(w, u"编辑框1"_s), u"block"_s);
    }

    void autoplayChoiceIsSavedAndShownAgain() {
        Editor e;
        CanvasItem* carousel = e.add(u"轮播"_s);
        QWidget* w = placed(e, carousel, {0, 0});
        // Index 1 of 组合框2 writes false into 编辑框_自动, and reopening selects index 1 again.
        act(w, u"组合框2"_s, u"1"_s);
        QCOMPARE(text(w, u"编辑框_自动"_s), u"false"_s);
        clickSave(w);
        QCOMPARE(stored(e, 2).values[u"自动轮播"_s], u"false"_s);
        w = reopen(e, carousel);
        QCOMPARE(shown(w, u"组合框2"_s), u"1"_s);
        QCOMPARE(marker(w), kGreen);
    }

    void clearedArrowPictureIsRefilled() {
        Editor e;
        QWidget* w = placed(e, e.add(u"轮播"_s), {0, 0});
        act(w, u"编辑框_左箭头"_s, u"http://a/mine.png"_s);
        // An emptied arrow field is filled again with its default; the other arrow's typed picture
        // stays.
        act(w, u"编辑框_右箭头"_s, QString());
        QCOMPARE(text(w, u"编辑框_右箭头"_s), hosts::kDefaultCarouselRightArrow);
        QCOMPARE(text(w, u"编辑框_左箭头"_s), u"http://a/mine.png"_s);
    }

    void eachCarouselKeepsItsOwnSlides() {
        Editor e;
        CanvasItem* first = e.add(u"轮播"_s);
        QWidget* w = placed(e, first, {0, 0});
        act(w, u"编辑框_图片1"_s, u"http://first.example/1.jpg"_s);
        // Index 1 of 组合框3 stands for fade, as the later reopen shows.
        act(w, u"组合框3"_s, u"1"_s);
        clickSave(w);
        CanvasItem* second = e.add(u"轮播"_s);
        // The second carousel is item 5, after the first one's items 2, 3 and 4, so it saves to lb
        // file 5.
        w = placed(e, second, {400, 0});
        // A carousel never saved shows the form as it starts, not the other one's slides.
        QCOMPARE(text(w, u"编辑框_图片1"_s), hosts::kDefaultCarouselSlide);
        QCOMPARE(text(w, u"编辑框_动画"_s), u"scrollx"_s);
        act(w, u"编辑框_图片1"_s, u"http://second.example/1.jpg"_s);
        clickSave(w);
        w = reopen(e, first);
        QCOMPARE(text(w, u"编辑框_图片1"_s), u"http://first.example/1.jpg"_s);
        QCOMPARE(text(w, u"编辑框_动画"_s), u"fade"_s);
        clickSave(w);
        QCOMPARE(stored(e, 2).values[u"图片1"_s], u"http://first.example/1.jpg"_s);
        QCOMPARE(stored(e, 5).values[u"图片1"_s], u"http://second.example/1.jpg"_s);
    }

    void savedGeometryIsWhatTheCanvasShows() {
        Editor e;
        CanvasItem* carousel = e.add(u"轮播"_s);
        QWidget* w = placed(e, carousel, {0, 0});
        // A save moves and resizes the canvas item; typing alone does not.
        act(w, u"编辑框_宽度"_s, u"500"_s);
        act(w, u"编辑框_距左"_s, u"40"_s);
        clickSave(w);
        QCOMPARE(carousel->width(), 500);
        QCOMPARE(carousel->x(), e.window().canvasLeft() + 40);
        // The arrows keep their places beside it.
        QCOMPARE(e.item(3)->x(), carousel->x());
        // Letters are stored as typed; the item keeps the size it has.
        act(w, u"编辑框_高度"_s, u"abc"_s);
        clickSave(w);
        QCOMPARE(stored(e, 2).values[u"高度"_s], u"abc"_s);
        QCOMPARE(carousel->height(), 130);
    }

    // Added from the toolbar, dragged, given three slides with links and
    // saved: "生成代码" puts its block on the clipboard at its canvas place,
    // with both arrows.
    void savedCarouselIsGenerated() {
        Editor e;
        CanvasItem* carousel = e.add(u"轮播"_s);
        QWidget* w = placed(e, carousel, {120, 40});
        click(w, u"按钮1"_s);
        for (int slot = 1; slot <= 3; ++slot) {
            act(w, u"编辑框_图片%1"_s.arg(slot), kNoPicture + QString::number(slot));
            act(w, u"编辑框_链接%1"_s.arg(slot), u"https://shop.example/%1"_s.arg(slot));
        }
        clickSave(w);
        // The generate button puts the code on the clipboard, so the test reads it from there.
        QTest::mouseClick(e.find<QPushButton>(u"超级按钮_生成"_s), Qt::LeftButton);
        QString code = QGuiApplication::clipboard()->text();
        // The widget's class number is drawn afresh at every generation.
        code.replace(QRegularExpression(u"_\\d+(['\" ])"_s), u"_N\\1"_s);
        // Builds one slide's block: the 300 x 130 size, the default _blank target, the slot's
        // link, and kNoPicture followed by the slot number.
        auto slide = [](int slot) {
            return u"<div style=\"width: 300px; height: 130px; overflow: hidden; display: block; opacity: 1; position: absolute; "
                   u"z-index: 1;\"><a target=\"_blank\" href=\"https://shop.example/%1\"><img src=\"%2\" "
                   u"style=\"width:300px;height:130px;\"></a></div>"_s.arg(slot).arg(kNoPicture + QString::number(slot));
        };
        // top:40px;left:120px is the canvas place {120, 40}, and the widget config carries the
        // defaults scrollx, bounceIn and 0.5.
        const QString expected =
            u"<div class=\"most-footer footer-more-trigger\" style=\"z-index:2;background:none;top:40px;left:120px;"
            u"width:300px;height:130px;border:0;padding:0;\">\n"
            u"    <div class=\"J_TWidget\" data-widget-type=\"Carousel\" data-widget-config=\"{'effect':'scrollx',"
            u"'easing':'bounceIn','circular':true,'autoplay':true,'contentCls':'vemuro_content_N','navCls':'vemuro_N',"
            u"'activeTriggerCls':'selected','duration':'0.5','prevBtnCls': 'prev_N', 'nextBtnCls': 'next_N'}\" "
            u"style=\"width:490px;height:300px;\">\n"
            u"        <div class=\"vemuro_box\" style=\"width:300px;height:130px; overflow: hidden; position: relative;\">\n"
            u"            <div class=\"vemuro_content_N\" style=\"position: absolute;\">\n"
            u"\t\t\t\t"_s + slide(1) + slide(2) + slide(3) + u"          </div>\n"
            u"        </div>\n"
            u"        <ul class=\"vemuro_N\" style=\"display:none;\">\n"
            u"\t\t\t<li>0</li><li>1</li><li>2</li>\n"
            u"        </ul>\n"_s;
        QVERIFY2(code.contains(expected), qPrintable(code));
        // Each arrow is placed at its default offset from the carousel, (0, 90) or (260, 90), with
        // its default picture as the background.
        const QString arrows[] = {
            u"<div class=\"prev_N most-footer footer-more-trigger\" style=\"display:block;background:none;border:0;"
            u"padding:0;z-index:99;left:0px;top:90px;width:40px;height:40px;background:url(%1);"_s.arg(hosts::kDefaultCarouselLeftArrow),
            u"<div class=\"next_N most-footer footer-more-trigger\" style=\"display:block;background:none;border:0;"
            u"padding:0;z-index:99;left:260px;top:90px;width:40px;height:40px;background:url(%1);"_s.arg(hosts::kDefaultCarouselRightArrow)};
        for (const QString& arrow : arrows) QVERIFY2(code.contains(arrow), qPrintable(arrow));
    }

    // The remaining carousel takes the removed one's number, not its file.
    void remainingCarouselKeepsItsSlides() {
        Editor e;
        CanvasItem* first = e.add(u"轮播"_s);
        QWidget* w = placed(e, first, {0, 0});
        act(w, u"编辑框_图片1"_s, kNoPicture + u"first"_s);
        clickSave(w);
        CanvasItem* second = e.add(u"轮播"_s);
        w = placed(e, second, {400, 200});
        act(w, u"编辑框_图片1"_s, kNoPicture + u"second"_s);
        clickSave(w);
        // After the first carousel and its two arrows are removed, the model has five rows.
        QVERIFY(e.removeAt(centreOf(first)));
        QCOMPARE(e.rows(), 5);
        QTest::mouseClick(e.find<QPushButton>(u"超级按钮_生成"_s), Qt::LeftButton);
        const QString code = QGuiApplication::clipboard()->text();
        QVERIFY(code.contains(kNoPicture + u"second"_s));
        QVERIFY(!code.contains(kNoPicture + u"first"_s));
        // The generated block for the remaining carousel is at its own canvas place (400, 200).
        QVERIFY(code.contains(u"top:200px;left:400px;"_s));
        w = reopen(e, second);
        QCOMPARE(text(w, u"编辑框_图片1"_s), kNoPicture + u"second"_s);
    }
};

QTEST_MAIN(CarouselWindowTest)
#include "carousel_window_test.moc"
