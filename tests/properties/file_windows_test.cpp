// The windows of the kinds that keep their settings in a settings file: the
// text "文字属性设置" with its live preview on the item, the countdown
// "倒计时属性置" and the search box "搜索属性设置". Each is worked as the user
// works it: what a never-saved item shows, the choosers and their hidden
// value fields, the save into the item's own file (exactly its keys, in
// order), reopening (everything saved comes back, not the form's texts) and
// the code generated from the file.

#include "components/kinds.h"
#include "components/platform_hosts.h"
#include "components/widget/countdown_form.h"
#include "components/widget/search_form.h"
#include "components/widget/text_form.h"
#include "properties/property_windows.h"
#include "properties/test_host.h"
#include "properties/window_driver.h"
#include "properties/window_form.h"
#include "support/http_server.h"

#include <QColorDialog>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringDecoder>
#include <QTest>

using namespace vitrine;
using namespace vitrine::properties;
using namespace windowdriver;
using namespace Qt::StringLiterals;
using testsupport::HttpServer;

namespace {

const QString kText = u"文字"_s;
const QString kCountdown = u"倒计时"_s;
const QString kSearch = u"搜索"_s;

using Steps = QList<QPair<QString, QString>>;  // control, what is done to it or what it shows
using Entries = QList<QPair<QString, QString>>;  // a settings file's keys and values, in file order

// A host with one item of `kind` (a text when it is "文字") at canvas 30, 40,
// after `before` pictures, and its window open.
struct Opened {
    // The `before` pictures go at x 500, one every 130 pixels down (10, 140 and 270 for three),
    // clear of the item at 30, 40; with three of them the neverSaved row expects the text's
    // ordinal label to read 4.
    explicit Opened(const QString& kind, int before = 0) : kind(kind) {
        for (int i = 0; i < before; ++i) host.addComponent(u"图片"_s, 500, 10 + 130 * i, 120, 120);
        // A text takes its kind info from textKind() and is made with addText; any other kind must
        // be one that findKind finds, since its result is dereferenced as it stands.
        const KindInfo& info = kind == kText ? textKind() : *findKind(kind);
        // The item is created at the kind's newSize, so the window opens on an item of that size.
        item = kind == kText ? host.addText(30, 40, info.newSize.width(), info.newSize.height())
                             : host.addComponent(kind, 30, 40, info.newSize.width(), info.newSize.height());
        // The settings prefix and host.number together name the item's file, as path() shows.
        prefix = info.settingsPrefix;
        // The window is opened last, once the item it is about to show exists.
        windows.open(kind);
    }
    // The window is looked up on every call rather than kept, so after reopen() this returns the
    // newly opened one.
    QWidget* w() const { return windows.window(kind); }
    void run(const Steps& steps) {
        // A failed step is reported with the control's name; QVERIFY2 returns only from run, so
        // the calling test goes on after recording the failure.
        for (const auto& [control, value] : steps) QVERIFY2(act(w(), control, value), qPrintable(control));
    }
    void reopen() {
        // Statuses are cleared between closing and opening, so a later check sees only what the
        // new window reported, such as the empty list expected after a saved item is reopened.
        windows.closeAll();
        host.statuses.clear();
        windows.open(kind);
    }
    const Layer& layer() const {
        // The text item belongs to the background layer and every other kind to the component
        // layer, so cell() reads the row from the matching table.
        return kind == kText ? static_cast<const Layer&>(host.backgroundLayer) : host.componentLayer;
    }
    // Reads column `column` of the row numbered host.number.
    QString cell(int column) const { return layer().getCell(host.number, column); }
    // The file the window saves into and the test reads back in stored().
    QString path() const { return host.folder.filePath(prefix, host.number); }

    // The file as it stands: its keys and values in the order of its lines.
    Entries stored() const {
        // A missing file gives an empty list rather than a failure.
        QFile file(path());
        if (!file.open(QIODevice::ReadOnly)) return {};
        // The file is read as GB18030 and split on CRLF; section lines starting with '[' are
        // skipped.
        const QString content = QStringDecoder("GB18030").decode(file.readAll());
        Entries entries;
        for (const QString& line : content.split(u"\r\n"_s, Qt::SkipEmptyParts)) {
            if (line.startsWith(u'[')) continue;
            // A line without '=' gives eq -1; left(-1) then yields the whole line as the key and
            // mid(0) the whole line as the value.
            const qsizetype eq = line.indexOf(u'=');
            // Each value is unescaped, so the saved content compares equal to the typed
            // "第一行\n第二行😀" with its real line break.
            entries.append({line.left(eq), ComponentSettingsFile::unescape(QStringView(line).mid(eq + 1))});
        }
        return entries;
    }

    // Kind name as the tests pass it; kText selects the text paths throughout.
    QString kind;
    TestHost host;
    // Points at the label the host made for this item; the test reads its text, font, palette and
    // geometry directly.
    QLabel* item = nullptr;
    QString prefix;
    // Declared after host because it is built from host; members are destroyed in reverse order,
    // so the windows go before the host.
    PropertyWindowManager windows{host};
};

// Checks each control against its expected value, whether it is a value field or a chooser.
void expectShown(QWidget* w, const Steps& steps) {
    for (const auto& [control, value] : steps) {
        // windowdriver::text answers "<missing>" for a control it cannot read as text; such a
        // control is read with shown() instead, which gives a chooser's index, for example "2" for
        // 组合框2.
        const QString now = windowdriver::text(w, control) != u"<missing>"_s ? windowdriver::text(w, control) : shown(w, control);
        QVERIFY2(now == value,
                 qPrintable(u"%1 shows \"%2\", not \"%3\""_s.arg(control, now, value)));
    }
}

// Picks `colour` in the colour dialog of the picker `picker`.
void pick(QWidget* w, const QString& picker, const QColor& colour) {
    // The click on the picker is expected to open a QColorDialog as a child of the window; it is
    // found by type, so only one may be open at a time.
    QTest::mouseClick(w->findChild<QPushButton*>(picker), Qt::LeftButton);
    auto* dialog = w->findChild<QColorDialog*>();
    QVERIFY(dialog);
    dialog->setCurrentColor(colour);
    dialog->accept();
    // Waits until the dialog is gone, so the next step runs only after the accepted colour has
    // been handed over.
    QTRY_VERIFY(!w->findChild<QColorDialog*>());
}

// The background the never-saved countdown is expected to show in 编辑框_底图.
const QString kDefaultBackground = hosts::kDefaultCountdownBackground;

}  // namespace

class FileWindowsTest : public QObject {
    Q_OBJECT
private slots:
    // Serves an 8 by 8 PNG at /p.png; the countdown save test points its background at it and
    // expects an 8 by 8 pixmap after one picture call.
    void initTestCase() {
        quietOffscreenNotes();
        HttpServer::Route picture;
        picture.body = pngBytes(8, 8);
        picture.contentType = "image/png";
        server.route(u"/p.png"_s, picture);
    }

    // ---- what a never-saved item shows ----

    void neverSaved_data() {
        // Each row gives a kind, how many pictures come before it, the ordinal the window should
        // show and every control's expected value.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("before");
        QTest::addColumn<QString>("ordinal");
        QTest::addColumn<Steps>("shows");
        // The text reads its file, which is not there yet: every key reads
        // empty and the rules refill the font, the bold value and the colour.
        QTest::newRow("text after three components")
            << kText << 3 << u"4"_s
            << Steps{{u"编辑框_内容"_s, {}},        {u"编辑框_链接"_s, {}},     {u"编辑框_对齐"_s, {}},
                     {u"编辑框_字号"_s, {}},        {u"编辑框_字体"_s, u"仿宋"_s}, {u"组合框2"_s, u"2"_s},
                     {u"编辑框_字距"_s, {}},        {u"编辑框_加粗"_s, u"normal;"_s}, {u"组合框3"_s, u"1"_s},
                     {u"编辑框_字色"_s, u"#000000"_s}, {u"编辑框_背色"_s, {}},     {kWidthField, u"75"_s},
                     {kHeightField, u"22"_s},       {kLeftField, u"30"_s},      {kTopField, u"40"_s}};
        // Nothing precedes the countdown or the search box, so both are item number 1; their rows
        // expect defaults already filled in rather than empty keys.
        QTest::newRow("countdown")
            << kCountdown << 0 << u"1"_s
            << Steps{{u"编辑框_底图"_s, kDefaultBackground}, {u"编辑框_年数"_s, u"2015"_s}, {u"编辑框_年字"_s, u"年"_s},
                     {u"编辑框_月数"_s, u"5"_s},   {u"编辑框_月字"_s, u"月"_s},   {u"编辑框_号数"_s, u"9"_s},
                     {u"编辑框_号字"_s, u"日"_s},  {u"编辑框_时数"_s, u"20"_s},  {u"编辑框_时字"_s, u"时"_s},
                     {u"编辑框_分数"_s, u"23"_s},  {u"编辑框_分字"_s, u"分"_s},  {u"编辑框_秒数"_s, u"18"_s},
                     {u"编辑框_秒字"_s, u"秒"_s},  {u"编辑框_字距"_s, u"89"_s},  {u"编辑框_字号"_s, u"18"_s},
                     {u"编辑框_字体"_s, u"微软雅黑"_s}, {u"组合框2"_s, u"4"_s}, {u"编辑框_文字色"_s, u"#fff"_s},
                     {kWidthField, u"360"_s},     {kHeightField, u"90"_s},    {kLeftField, u"30"_s},
                     {kTopField, u"40"_s}};
        // Of the geometry fields, this row checks only width and height.
        QTest::newRow("search box")
            << kSearch << 0 << u"1"_s
            << Steps{{u"编辑框_搜框宽"_s, u"180"_s}, {u"编辑框_搜框高"_s, u"30"_s}, {u"编辑框_按扭宽"_s, u"50"_s},
                     {u"编辑框_按扭高"_s, u"30"_s}, {u"编辑框_预设字"_s, {}},    {u"编辑框_店铺"_s, {}},
                     {u"编辑框_搜框背景色"_s, u"#fff"_s}, {u"编辑框_搜框文字色"_s, u"#000"_s},
                     {u"编辑框_搜框边框色"_s, u"#FF798A"_s}, {u"编辑框_按扭背景色"_s, u"#FF798A"_s},
                     {u"编辑框_按扭文字色"_s, u"#fff"_s}, {kWidthField, u"238"_s}, {kHeightField, u"31"_s}};
    }
    // Opening alone must write nothing: the window shows its caption, defaults and ordinal, an
    // orange marker, exactly one unsaved note, and no file exists yet.
    void neverSaved() {
        QFETCH(QString, kind);
        QFETCH(int, before);
        QFETCH(QString, ordinal);
        QFETCH(Steps, shows);
        Opened o(kind, before);
        QVERIFY(o.w());
        // The title is compared with the caption of the same kind info that Opened used.
        QCOMPARE(o.w()->windowTitle(), (kind == kText ? textKind() : *findKind(kind)).form()->caption);
        expectShown(o.w(), shows);
        QCOMPARE(o.w()->findChild<QLabel*>(kOrdinalLabel)->text(), ordinal);
        QCOMPARE(marker(o.w()), kOrange);
        QCOMPARE(o.host.statuses, QStringList{kUnsavedText});
        QVERIFY(!QFile::exists(o.path()));
    }

    // ---- the text ----

    void textChoosersWriteTheirFieldsAndTheItem_data() {
        // Each row names a chooser, the entry index picked, the hidden field it writes and the
        // value expected there.
        QTest::addColumn<QString>("chooser");
        QTest::addColumn<int>("entry");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("value");
        // The 组合框1 entries are 0 left, 1 center and 2 right.
        QTest::newRow("居中") << u"组合框1"_s << 1 << u"编辑框_对齐"_s << u"center"_s;
        QTest::newRow("居右") << u"组合框1"_s << 2 << u"编辑框_对齐"_s << u"right"_s;
        QTest::newRow("居左") << u"组合框1"_s << 0 << u"编辑框_对齐"_s << u"left"_s;
        QTest::newRow("黑体") << u"组合框2"_s << 1 << u"编辑框_字体"_s << u"黑体"_s;
        QTest::newRow("impact") << u"组合框2"_s << 5 << u"编辑框_字体"_s << u"impact"_s;
        // For 组合框3, entry 0 writes "bold" and entry 1 writes "normal;" with its semicolon, which
        // later shows in the generated style as "font-weight:normal;;".
        QTest::newRow("加粗 是") << u"组合框3"_s << 0 << u"编辑框_加粗"_s << u"bold"_s;
        QTest::newRow("加粗 否") << u"组合框3"_s << 1 << u"编辑框_加粗"_s << u"normal;"_s;
    }
    // Each chooser pick must write its value field, leave the chooser at that entry, and change
    // the live item to match.
    void textChoosersWriteTheirFieldsAndTheItem() {
        QFETCH(QString, chooser);
        QFETCH(int, entry);
        QFETCH(QString, field);
        QFETCH(QString, value);
        Opened o(kText);
        // From the other end first, so that every entry is a change.
        o.run({{chooser, QString::number(entry == 0 ? 1 : 0)}, {chooser, QString::number(entry)}});
        QCOMPARE(windowdriver::text(o.w(), field), value);
        QCOMPARE(shown(o.w(), chooser), QString::number(entry));
        // Only the horizontal bits are compared, so any vertical alignment the label carries does
        // not matter.
        const Qt::Alignment align = o.item->alignment() & Qt::AlignHorizontal_Mask;
        if (field == u"编辑框_对齐"_s)
            QCOMPARE(align, value == u"left"_s ? Qt::AlignLeft : value == u"center"_s ? Qt::AlignHCenter : Qt::AlignRight);
        // The font is checked through its first family only.
        if (field == u"编辑框_字体"_s) QCOMPARE(o.item->font().families().value(0), value);
        if (field == u"编辑框_加粗"_s) QCOMPARE(o.item->font().bold(), value == u"bold"_s);
    }

    // A load writes the value fields; the choosers follow without writing back.
    void textChoosersFollowTheirFields_data() {
        // Each row is a file written before the window opens and the values expected once it has
        // loaded.
        QTest::addColumn<Entries>("file");
        QTest::addColumn<Steps>("shows");
        // right, 黑体 and bold are entries 2, 1 and 0 of their choosers.
        QTest::newRow("values of entries")
            << Entries{{u"对齐"_s, u"right"_s}, {u"字体"_s, u"黑体"_s}, {u"加粗"_s, u"bold"_s}}
            << Steps{{u"组合框1"_s, u"2"_s}, {u"组合框2"_s, u"1"_s}, {u"组合框3"_s, u"0"_s}};
        QTest::newRow("empty values: the font and the bold value are refilled")
            << Entries{{u"对齐"_s, u"center"_s}, {u"字体"_s, {}}, {u"加粗"_s, {}}}
            << Steps{{u"编辑框_字体"_s, u"仿宋"_s}, {u"组合框2"_s, u"2"_s}, {u"编辑框_加粗"_s, u"normal;"_s},
                     {u"组合框3"_s, u"1"_s}, {u"组合框1"_s, u"1"_s}};
        // justify and Arial match no entry, so the fields keep them while 组合框1 and 组合框2 stay at 0
        // and 2; "normal;" is simply entry 1 of 组合框3.
        QTest::newRow("values of no entry leave the choosers")
            << Entries{{u"对齐"_s, u"justify"_s}, {u"字体"_s, u"Arial"_s}, {u"加粗"_s, u"normal;"_s}}
            << Steps{{u"编辑框_对齐"_s, u"justify"_s}, {u"组合框1"_s, u"0"_s}, {u"编辑框_字体"_s, u"Arial"_s},
                     {u"组合框2"_s, u"2"_s}, {u"组合框3"_s, u"1"_s}};
    }
    // Writes the file through the host's folder, then reopens so that the fresh window loads it.
    void textChoosersFollowTheirFields() {
        QFETCH(Entries, file);
        QFETCH(Steps, shows);
        Opened o(kText);
        // The entries are copied into the std::vector of std::pair that write() takes.
        std::vector<std::pair<QString, QString>> keys(file.begin(), file.end());
        QVERIFY(o.host.folder.file(o.prefix, o.host.number).write(keys));
        o.reopen();
        expectShown(o.w(), shows);
    }

    // Every edit shows on the item at once, before any save.
    void textItemShowsWhatIsTyped() {
        Opened o(kText);
        QLabel* item = o.item;
        o.run({{u"编辑框_内容"_s, u"春季上新"_s}});
        QCOMPARE(item->text(), u"春季上新"_s);
        // A single line keeps the 22-pixel height of a new text.
        QCOMPARE(item->height(), 22);
        o.run({{u"编辑框_内容"_s, u"第一行\n第二行"_s}});
        QCOMPARE(item->text(), u"第一行\n第二行"_s);
        // Grown to show both lines, as the page shows the text overflowing its box.
        QVERIFY(item->height() > 22);
        // The height field follows the grown item.
        QCOMPARE(windowdriver::text(o.w(), kHeightField), QString::number(item->height()));
        o.run({{u"编辑框_内容"_s, {}}});  // an emptied content leaves the caption
        QCOMPARE(item->text(), u"第一行\n第二行"_s);

        o.run({{u"编辑框_字号"_s, u"20"_s}});
        QCOMPARE(item->font().pixelSize(), 20);
        o.run({{u"编辑框_字号"_s, u"abc"_s}});  // no size: the item keeps its own
        QCOMPARE(item->font().pixelSize(), 20);
        // A huge size comes out as 1000 pixels, so the size is capped there.
        o.run({{u"编辑框_字号"_s, u"99999999"_s}});
        QCOMPARE(item->font().pixelSize(), 1000);

        o.run({{u"编辑框_字色"_s, u"#FF0000"_s}});
        QCOMPARE(item->palette().color(QPalette::WindowText), QColor(255, 0, 0));
        // A colour that cannot be read leaves the last good one on the item.
        o.run({{u"编辑框_字色"_s, u"red-ish"_s}});
        QCOMPARE(item->palette().color(QPalette::WindowText), QColor(255, 0, 0));
        // A pick writes the field as upper-case #RRGGBB: 0, 255, 0 gives #00FF00.
        pick(o.w(), u"颜色选择器2"_s, QColor(0, 255, 0));
        QCOMPARE(windowdriver::text(o.w(), u"编辑框_字色"_s), u"#00FF00"_s);
        QCOMPARE(item->palette().color(QPalette::WindowText), QColor(0, 255, 0));
        // The background colour is stored only: a transparent label shows none.
        pick(o.w(), u"颜色选择器3"_s, QColor(0, 0, 255));
        QCOMPARE(windowdriver::text(o.w(), u"编辑框_背色"_s), u"#0000FF"_s);
        QCOMPARE(item->palette().color(QPalette::WindowText), QColor(0, 255, 0));
        QVERIFY(!item->autoFillBackground());

        // Live geometry, as for every window.
        o.run({{kLeftField, u"100"_s}, {kWidthField, u"200"_s}});
        // The left field is relative to the canvas: 100 puts the item at kCanvasLeft + 100, while
        // its top stays at canvas 40.
        QCOMPARE(item->geometry().topLeft(), QPoint(TestHost::kCanvasLeft + 100, kCanvasTop + 40));
        QCOMPARE(item->width(), 200);
    }

    // Saves a text, checks the file key by key, reopens it, and checks the generated code.
    void textSavesReopensAndGenerates() {
        Opened o(kText);
        o.run({{kLeftField, u"50"_s},
               {kTopField, u"60"_s},
               {kWidthField, u"120"_s},
               {kHeightField, u"40"_s},
               {u"编辑框_内容"_s, u"第一行\n第二行😀"_s},
               {u"编辑框_链接"_s, u"http://shop.example/t"_s},
               {u"组合框1"_s, u"1"_s},
               {u"编辑框_字号"_s, {}},
               {u"组合框2"_s, u"4"_s},
               {u"编辑框_字距"_s, u"20"_s},
               {u"组合框3"_s, u"1"_s},
               {u"编辑框_背色"_s, u"#0000FF"_s}});
        // 0, 128, 255 is written as #0080FF, which is the 字色 expected in the file.
        pick(o.w(), u"颜色选择器2"_s, QColor(0, 128, 255));
        // Cleared so that only the statuses of the save are compared.
        o.host.statuses.clear();
        clickSave(o.w());

        QCOMPARE(o.host.statuses, QStringList({kSavingText, text::kSavedText}));
        // A save also marks the item's Saved cell with 1.
        QCOMPARE(o.cell(col::Saved), u"1"_s);
        QCOMPARE(marker(o.w()), kGreen);
        // An empty size is saved as 14, and the item shows it.
        const Entries saved{{u"宽度"_s, u"120"_s},  {u"高度"_s, u"40"_s},
                            {u"距左"_s, u"50"_s},   {u"距顶"_s, u"60"_s},
                            {u"内容"_s, u"第一行\n第二行😀"_s}, {u"链接"_s, u"http://shop.example/t"_s},
                            {u"对齐"_s, u"center"_s}, {u"字号"_s, u"14"_s},
                            {u"字体"_s, u"微软雅黑"_s}, {u"字距"_s, u"20"_s},
                            {u"加粗"_s, u"normal;"_s}, {u"字色"_s, u"#0080FF"_s},
                            {u"背色"_s, u"#0000FF"_s}};
        // For the text, the geometry keys come first as width, height, left, top, then the form's
        // keys in window order.
        QCOMPARE(o.stored(), saved);
        QCOMPARE(windowdriver::text(o.w(), u"编辑框_字号"_s), u"14"_s);
        QCOMPARE(o.item->font().pixelSize(), 14);
        QCOMPARE(o.item->text(), u"第一行\n第二行😀"_s);

        // Reopened, the window shows what was saved; the geometry is the item's.
        o.item->move(o.item->x() + 5, o.item->y());
        // The item was moved 5 pixels after the save, so the reopened left field should read 55
        // while the width still reads the saved 120.
        o.reopen();
        expectShown(o.w(), {{u"编辑框_内容"_s, u"第一行\n第二行😀"_s}, {u"编辑框_链接"_s, u"http://shop.example/t"_s},
                            {u"组合框1"_s, u"1"_s}, {u"编辑框_字号"_s, u"14"_s}, {u"组合框2"_s, u"4"_s},
                            {u"编辑框_字距"_s, u"20"_s}, {u"组合框3"_s, u"1"_s}, {u"编辑框_字色"_s, u"#0080FF"_s},
                            {u"编辑框_背色"_s, u"#0000FF"_s}, {kLeftField, u"55"_s}, {kWidthField, u"120"_s}});
        QCOMPARE(marker(o.w()), kGreen);
        // A window opened on a saved item reports no status, unlike the single unsaved note in
        // neverSaved.
        QCOMPARE(o.host.statuses, QStringList{});

        // The code is made from the file: the item's later move is not in it.
        const QString code = generatedCode(o.host);
        // Top 60 and left 50 come from the file, not the moved item; the line break becomes <br>,
        // the emoji the decimal entity &#128512;, 字距 20 appears as line-height:20px, and "normal;"
        // gives font-weight:normal;;.
        QVERIFY2(code.contains(
                 u"<div class=\"most-footer footer-more-trigger\" style=\"z-index:2;top:60px;left:50px;width:120px;"
                 u"height:40px;background:none;background-color:#0000FF;border:0;padding:0;\">\r\n"
                 u"\t<div style=\"line-height:20px;text-align:center;\">\r\n"
                 u"\t\t<a href=\"http://shop.example/t\" target=\"_blank\" style=\"color:#0080FF;text-decoration: none;\">\r\n"
                 u"\t\t<span style=\"font-size:14px;color:#0080FF;font-family:微软雅黑;font-weight:normal;;\">"
                 u"第一行<br>第二行&#128512;</span></a>\r\n"
                 u"\t</div>\r\n"
                 u"</div></div></div></div>"_s), qPrintable(code));
    }

    // ---- the countdown ----

    void countdownRefusesAnAddressWithoutHttp_data() {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("saved");
        // Refused here are ftp, upper-case HTTP and a missing scheme; accepted are https even with
        // nothing answering and an address with "http" only in its path.
        QTest::newRow("ftp") << u"ftp://img.example/b.png"_s << false;
        QTest::newRow("HTTP in capitals") << u"HTTP://img.example/b.png"_s << false;
        QTest::newRow("no scheme") << u"img.example/b.png"_s << false;
        QTest::newRow("https, nobody answering") << u"https://127.0.0.1:9/b.png"_s << true;
        QTest::newRow("http in the middle") << u"//cdn.example/http/b.png"_s << true;
    }
    // A refused save writes no file, leaves column 6 and the Saved cell empty, and keeps the
    // orange marker.
    void countdownRefusesAnAddressWithoutHttp() {
        QFETCH(QString, address);
        QFETCH(bool, saved);
        Opened o(kCountdown);
        o.run({{u"编辑框_底图"_s, address}});
        o.host.statuses.clear();
        clickSave(o.w());
        QCOMPARE(o.host.statuses,
                 QStringList({kSavingText, saved ? countdown::kSavedText : countdown::kRefusedText}));
        QCOMPARE(QFile::exists(o.path()), saved);
        QCOMPARE(o.cell(6), saved ? address : QString());
        QCOMPARE(o.cell(col::Saved), saved ? u"1"_s : QString());
        QCOMPARE(marker(o.w()), saved ? kGreen : kOrange);
    }

    void countdownSavesAndReopensWhatWasSaved() {
        // The local server's address, so the picture fetch after saving can succeed.
        const QString address = server.url(u"/p.png"_s).toString();
        Opened o(kCountdown);
        // 编辑框_年字 is emptied here to show that an empty value is saved and reloaded as empty, not
        // refilled.
        o.run({{kLeftField, u"10"_s},        {kTopField, u"20"_s},          {kWidthField, u"400"_s},
               {kHeightField, u"60"_s},      {u"编辑框_底图"_s, address},     {u"编辑框_年数"_s, u"2027"_s},
               {u"编辑框_年字"_s, {}},        {u"编辑框_月数"_s, u"12"_s},    {u"编辑框_号数"_s, u"31"_s},
               {u"编辑框_号字"_s, u"天"_s},    {u"编辑框_时数"_s, u"23"_s},    {u"编辑框_分数"_s, u"59"_s},
               {u"编辑框_秒数"_s, u"5"_s},     {u"编辑框_秒字"_s, u"秒😀"_s},  {u"编辑框_字距"_s, u"80"_s},
               {u"编辑框_字号"_s, u"20"_s},    {u"组合框2"_s, u"1"_s}});
        // 颜色选择器1 fills 编辑框_文字色, which is saved under the key 字色.
        pick(o.w(), u"颜色选择器1"_s, QColor(0, 0, 255));
        // Picking entry 1 of 组合框2 wrote 黑体 into the font field.
        QCOMPARE(windowdriver::text(o.w(), u"编辑框_字体"_s), u"黑体"_s);
        o.host.statuses.clear();
        clickSave(o.w());

        QCOMPARE(o.host.statuses, QStringList({kSavingText, countdown::kSavedText}));
        // For the countdown, the order is left, top, width, height; words that were never typed
        // (月字, 时字, 分字) are saved with their defaults.
        const Entries saved{{u"距左"_s, u"10"_s},  {u"距顶"_s, u"20"_s},  {u"宽度"_s, u"400"_s}, {u"高度"_s, u"60"_s},
                            {u"底图"_s, address},  {u"年数"_s, u"2027"_s}, {u"年字"_s, {}},       {u"月数"_s, u"12"_s},
                            {u"月字"_s, u"月"_s},  {u"号数"_s, u"31"_s},  {u"号字"_s, u"天"_s},  {u"时数"_s, u"23"_s},
                            {u"时字"_s, u"时"_s},  {u"分数"_s, u"59"_s},  {u"分字"_s, u"分"_s},  {u"秒数"_s, u"5"_s},
                            {u"秒字"_s, u"秒😀"_s}, {u"字距"_s, u"80"_s},  {u"字号"_s, u"20"_s},  {u"字体"_s, u"黑体"_s},
                            {u"字色"_s, u"#0000FF"_s}};
        QCOMPARE(o.stored(), saved);
        QCOMPARE(o.cell(6), address);
        QCOMPARE(o.cell(col::Saved), u"1"_s);
        QCOMPARE(marker(o.w()), kGreen);
        // The picture is fetched after the save; QTRY waits for that single call before the pixmap
        // is checked.
        QTRY_COMPARE(o.host.pictureCalls, 1);
        QCOMPARE(o.item->pixmap().size(), QSize(8, 8));

        // Reopened, every saved value is back (the emptied year word too) and
        // saving again changes nothing.
        o.reopen();
        expectShown(o.w(), {{u"编辑框_底图"_s, address}, {u"编辑框_年数"_s, u"2027"_s}, {u"编辑框_年字"_s, {}},
                            {u"编辑框_号字"_s, u"天"_s}, {u"编辑框_秒字"_s, u"秒😀"_s}, {u"编辑框_字距"_s, u"80"_s},
                            {u"编辑框_字号"_s, u"20"_s}, {u"编辑框_字体"_s, u"黑体"_s}, {u"组合框2"_s, u"1"_s},
                            {u"编辑框_文字色"_s, u"#0000FF"_s}, {kWidthField, u"400"_s}, {kHeightField, u"60"_s}});
        QCOMPARE(marker(o.w()), kGreen);
        QCOMPARE(o.host.statuses, QStringList{});
        // Saving the reloaded values again writes exactly the same entries.
        clickSave(o.w());
        QCOMPARE(o.stored(), saved);

        const QString code = generatedCode(o.host);
        // The end time is built from the numbers as typed: second 5 stays "5", not "05".
        QVERIFY(code.contains(u"'endTime':'2027-12-31 23:59:5'"_s));
        QVERIFY(code.contains(u"background-image:url("_s + address + u")"_s));
        // The saved height 60 is expected in nine rules, four of them line-height, and the colour,
        // font and size rule four times.
        QCOMPARE(code.count(u"height:60px"_s), 9);
        QCOMPARE(code.count(u"line-height:60px"_s), 4);
        QCOMPARE(code.count(u"color:#0000FF;font-family:黑体;font-size:20px;"_s), 4);
        // The seconds word keeps its emoji as an entity, and the typed 天 appears in place of the
        // day word.
        QVERIFY(code.contains(u"                秒&#128512;\r\n"_s));
        QVERIFY(code.contains(u"                天\r\n"_s));
    }

    // ---- the search box ----

    void searchSavesAndReopensWhatWasSaved() {
        // Saves a search box with typed short-form colours and one picked colour, then reopens it
        // and checks the code.
        Opened o(kSearch);
        o.run({{kLeftField, u"5"_s},          {kTopField, u"6"_s},            {kWidthField, u"300"_s},
               {kHeightField, u"40"_s},       {u"编辑框_搜框宽"_s, u"200"_s}, {u"编辑框_搜框高"_s, u"28"_s},
               {u"编辑框_按扭宽"_s, u"60"_s},  {u"编辑框_按扭高"_s, u"26"_s},  {u"编辑框_预设字"_s, u"连衣裙😀"_s},
               {u"编辑框_店铺"_s, u"https://shop1.taobao.com"_s},             {u"编辑框_搜框背景色"_s, u"#eee"_s},
               {u"编辑框_按扭背景色"_s, u"#123"_s}, {u"编辑框_按扭文字色"_s, u"#abc"_s}});
        // A pick replaces a typed colour; a typed one stays until then.
        pick(o.w(), u"颜色选择器4"_s, QColor(255, 0, 0));
        // 颜色选择器4 drives 编辑框_按扭背景色 only; the typed #abc next to it is untouched.
        QCOMPARE(windowdriver::text(o.w(), u"编辑框_按扭背景色"_s), u"#FF0000"_s);
        QCOMPARE(windowdriver::text(o.w(), u"编辑框_按扭文字色"_s), u"#abc"_s);
        o.host.statuses.clear();
        clickSave(o.w());

        QCOMPARE(o.host.statuses, QStringList({kSavingText, search::kSavedText}));
        // 搜框文字色 #000 and 搜框边框色 #FF798A were never typed but are still saved with their defaults;
        // short forms such as #eee are kept as typed.
        const Entries saved{{u"宽度"_s, u"300"_s},        {u"高度"_s, u"40"_s},
                            {u"距左"_s, u"5"_s},          {u"距顶"_s, u"6"_s},
                            {u"搜框宽"_s, u"200"_s},      {u"搜框高"_s, u"28"_s},
                            {u"按扭宽"_s, u"60"_s},       {u"按扭高"_s, u"26"_s},
                            {u"预设字"_s, u"连衣裙😀"_s}, {u"店铺"_s, u"https://shop1.taobao.com"_s},
                            {u"搜框背景色"_s, u"#eee"_s}, {u"搜框文字色"_s, u"#000"_s},
                            {u"搜框边框色"_s, u"#FF798A"_s}, {u"按扭背景色"_s, u"#FF0000"_s},
                            {u"按扭文字色"_s, u"#abc"_s}};
        QCOMPARE(o.stored(), saved);
        QCOMPARE(o.cell(col::Saved), u"1"_s);
        QCOMPARE(marker(o.w()), kGreen);

        o.reopen();
        expectShown(o.w(), {{u"编辑框_店铺"_s, u"https://shop1.taobao.com"_s}, {u"编辑框_预设字"_s, u"连衣裙😀"_s},
                            {u"编辑框_搜框宽"_s, u"200"_s}, {u"编辑框_按扭高"_s, u"26"_s},
                            {u"编辑框_搜框背景色"_s, u"#eee"_s}, {u"编辑框_按扭背景色"_s, u"#FF0000"_s},
                            {u"编辑框_按扭文字色"_s, u"#abc"_s}, {kWidthField, u"300"_s}});
        QCOMPARE(marker(o.w()), kGreen);
        clickSave(o.w());
        QCOMPARE(o.stored(), saved);

        const QString code = generatedCode(o.host);
        // The form action is the shop address with the category path appended.
        QVERIFY(code.contains(u"<form action=\"https://shop1.taobao.com/category.htm?scene=taobao_shop\""_s));
        QVERIFY(code.contains(u"value=\"连衣裙&#128512;\" name=\"keyword\""_s));
        QVERIFY(code.contains(u"line-height:38px;"_s));
        // The button rule combines the saved 60 by 26 size, the picked #FF0000 and the typed #abc.
        QVERIFY(code.contains(u"width:60px;height:26px;border:none;float:right;background:#FF0000;cursor:pointer;color:#abc;"_s));
    }

private:
    // Lives as long as the test object, so the route set in initTestCase serves every test.
    HttpServer server;
};

QTEST_MAIN(FileWindowsTest)
#include "file_windows_test.moc"
