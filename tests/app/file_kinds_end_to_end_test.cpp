// The kinds that keep their settings in a settings file (the countdown, the
// search box and the text), each added from the toolbar, dragged into place,
// set and saved in its own window, then "生成代码": the clipboard holds the
// code kept in expected/file_kinds.html, each kind's block made from the
// files the windows wrote, the text after every canvas component. Removing an item renumbers the rest: each keeps its own
// settings, and a new item does not take over a removed one's.

#include "components/kinds.h"
#include "editor_fixture.h"
#include "generation/gbk.h"
#include "properties/property_windows.h"
#include "properties/window_driver.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace vitrine;
using namespace windowdriver;
using testsupport::centreOf;
using testsupport::Editor;

namespace {

const QString kText = u"文字"_s;
const QString kCountdown = u"倒计时"_s;
const QString kSearch = u"搜索"_s;

// Nobody answers there: the fetch after a save fails quietly.
const QString kNoPicture = u"http://127.0.0.1:9/none.png"_s;

using Edits = QList<QPair<QString, QString>>;

// The block the kind's emitter makes from what is stored for row `row`.
QString emitted(MainWindow& main, const QString& kind, int row) {
    std::string block;
    QStringList statuses;
    LowestRandom random;
    const bool isText = kind == kText;
    const Layer& layer = isText ? static_cast<const Layer&>(main.document().background) : main.document().components;
    EmitContext ctx(layer, row, main.settings(), block, statuses, random);
    (isText ? textKind().emitter : emitterFor(kind))(ctx);
    return statuses.isEmpty() ? fromGbk(block) : QString();
}

QString generated(Editor& e) {
    QTest::mouseClick(e.find<QPushButton>(u"超级按钮_生成"_s), Qt::LeftButton);
    return QGuiApplication::clipboard()->text();
}

// Drags `item` so that its top left corner lands on canvas point `canvas`,
// which opens its window, then makes the edits and saves.
QWidget* placeAndSave(Editor& e, QWidget* item, const QString& kind, QPoint canvas, const Edits& edits) {
    MainWindow& main = e.window();
    e.dragTo(item, canvas);
    QWidget* window = main.propertyWindows().window(kind);
    if (!window) return nullptr;
    for (const auto& [control, value] : edits)
        if (!act(window, control, value)) return nullptr;
    clickSave(window);
    return window;
}

}  // namespace

class FileKindsEndToEndTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { quietOffscreenNotes(); }

    void eachKindSavedInItsWindowIsGenerated() {
        Editor e;
        MainWindow& main = e.window();
        // The text first: it is emitted after the components all the same.
        TextItem* note = e.addText();
        QVERIFY(placeAndSave(e, note, kText, {300, 200},
                             {{u"编辑框_内容"_s, u"全场包邮\n满99减10"_s}, {u"组合框1"_s, u"1"_s}, {u"编辑框_字号"_s, u"16"_s}}));
        QCOMPARE(note->text(), u"全场包邮\n满99减10"_s);
        QVERIFY(placeAndSave(e, e.add(kCountdown), kCountdown, {10, 10},
                             {{u"编辑框_底图"_s, kNoPicture}, {u"编辑框_年数"_s, u"2030"_s}, {u"组合框2"_s, u"0"_s}}));
        QVERIFY(placeAndSave(e, e.add(kSearch), kSearch, {400, 10},
                             {{u"编辑框_店铺"_s, u"https://shop1.taobao.com"_s}, {u"编辑框_预设字"_s, u"新款"_s}}));

        QCOMPARE(e.cell(2, 9), u"1"_s);
        QCOMPARE(e.cell(2, 6), kNoPicture);
        QCOMPARE(e.cell(3, 9), u"1"_s);
        QCOMPARE(main.document().background.getCell(1, 9), u"1"_s);
        const SettingsFolder& folder = main.settingsFolder();
        QCOMPARE(folder.file(u"djs"_s, 2).read(u"距左"_s), u"10"_s);
        QCOMPARE(folder.file(u"ss"_s, 3).read(u"距左"_s), u"400"_s);
        QCOMPARE(folder.file(u"wz"_s, 1).read(u"距顶"_s), u"200"_s);

        const QString code = generated(e);
        QVERIFY(code.contains(u"'endTime':'2030-5-9 20:23:18'"_s));
        QVERIFY(code.contains(u"value=\"新款\""_s));
        QVERIFY(code.contains(u">全场包邮<br>满99减10</span>\r\n"_s));
        QVERIFY(testsupport::matchesExpected(u"file_kinds.html"_s, code));
        // The countdown's background is an http:// address, and the search box and the text follow
        // the countdown, whose code closes more than it opens: told, not a bare success.
        QCOMPARE(main.statusText(), u"代码已生成并复制到剪切板，有 3 条提示，请查看左侧 检查 结果..."_s);
    }

    // A text whose content shows nothing keeps its dashed outline, so that
    // it can still be found and pressed.
    void aTextOfBlanksStaysFindable() {
        Editor e;
        TextItem* blank = e.addText();
        e.click(centreOf(blank));
        QWidget* window = e.window().propertyWindows().window(kText);
        QVERIFY(window);
        const QColor outline(0x80, 0x80, 0x80);
        QCOMPARE(blank->grab().toImage().pixelColor(0, 0), outline);
        QVERIFY(act(window, u"编辑框_内容"_s, u"   "_s));
        QCOMPARE(blank->text(), u"   "_s);
        QCOMPARE(blank->grab().toImage().pixelColor(0, 0), outline);
        QVERIFY(act(window, u"编辑框_内容"_s, u"A"_s));
        QVERIFY(blank->grab().toImage().pixelColor(0, 0) != outline);
    }

    void removingATextKeepsTheOtherTextsSettings() {
        Editor e;
        MainWindow& main = e.window();
        QPointer<TextItem> first = e.addText();
        QVERIFY(placeAndSave(e, first, kText, {10, 300}, {{u"编辑框_内容"_s, u"第一段"_s}}));
        TextItem* second = e.addText();
        QVERIFY(placeAndSave(e, second, kText, {200, 300},
                             {{u"编辑框_内容"_s, u"第二段\n下一行"_s}, {u"组合框3"_s, u"0"_s}}));
        const QString block = emitted(main, kText, 2);
        QVERIFY(block.contains(u"第二段<br>下一行"_s));

        QVERIFY(e.removeAt(centreOf(first), true));
        QVERIFY(!first);
        QCOMPARE(e.text(1), second);
        // Its window shows its own settings, and its code is unchanged.
        e.click(centreOf(second));
        QWidget* window = main.propertyWindows().window(kText);
        QVERIFY(window);
        QCOMPARE(text(window, u"编辑框_内容"_s), u"第二段\n下一行"_s);
        QCOMPARE(text(window, u"编辑框_加粗"_s), u"bold"_s);
        QCOMPARE(marker(window), kGreen);
        QVERIFY(generated(e).contains(block + u"</div></div></div>"_s));

        // A new text is never saved, whatever was stored under its number before.
        TextItem* third = e.addText();
        QCOMPARE(e.text(2), third);
        QVERIFY(!QFile::exists(main.settingsFolder().filePath(u"wz"_s, 2)));
        e.click(centreOf(third));
        window = main.propertyWindows().window(kText);
        QCOMPARE(text(window, u"编辑框_内容"_s), QString());
        QCOMPARE(marker(window), kOrange);
    }

    void removingAComponentKeepsTheOthersSettings() {
        Editor e;
        MainWindow& main = e.window();
        QPointer<CanvasItem> gone = e.add(kCountdown);
        QVERIFY(placeAndSave(e, gone, kCountdown, {10, 10}, {{u"编辑框_底图"_s, kNoPicture}, {u"编辑框_年数"_s, u"2028"_s}}));
        CanvasItem* countdown = e.add(kCountdown);
        QVERIFY(placeAndSave(e, countdown, kCountdown, {300, 300},
                             {{u"编辑框_底图"_s, kNoPicture}, {u"编辑框_年数"_s, u"2029"_s}, {u"编辑框_秒字"_s, u"s"_s}}));
        CanvasItem* search = e.add(kSearch);
        QVERIFY(placeAndSave(e, search, kSearch, {700, 300}, {{u"编辑框_预设字"_s, u"围巾"_s}}));
        const QString blocks = emitted(main, kCountdown, 3) + emitted(main, kSearch, 4);

        QVERIFY(e.removeAt(centreOf(gone)));
        QVERIFY(!gone);
        QCOMPARE(e.item(2), countdown);
        QCOMPARE(e.item(3), search);
        QVERIFY(generated(e).contains(blocks));

        e.click(centreOf(countdown));
        QWidget* window = main.propertyWindows().window(kCountdown);
        QCOMPARE(text(window, u"编辑框_年数"_s), u"2029"_s);
        QCOMPARE(text(window, u"编辑框_秒字"_s), u"s"_s);
        e.click(centreOf(search));
        QCOMPARE(text(main.propertyWindows().window(kSearch), u"编辑框_预设字"_s), u"围巾"_s);

        // The new countdown opens with the form's texts, not a removed one's.
        CanvasItem* fresh = e.add(kCountdown);
        QCOMPARE(e.item(4), fresh);
        e.click(centreOf(fresh));
        window = main.propertyWindows().window(kCountdown);
        QCOMPARE(text(window, u"编辑框_年数"_s), u"2015"_s);
        QCOMPARE(marker(window), kOrange);
    }
};

QTEST_MAIN(FileKindsEndToEndTest)
#include "file_kinds_end_to_end_test.moc"
