// A whole run of the editor: start-up, "生成代码" with the clipboard and the
// preview page, "预览效果", "全局设置 ☆", "-", "×" and the end of the program.

#include "components/kinds.h"
#include "document/component_kind.h"
#include "editor_fixture.h"
#include "properties/module_settings_window.h"
#include "properties/property_windows.h"
#include "support/preview_page.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QStringDecoder>
#include <QTest>
#include <QUrl>

using namespace Qt::StringLiterals;
using namespace vitrine;
using testsupport::centreOf;
using testsupport::Editor;
using testsupport::UrlCatcher;

namespace {
// The status texts the editor shows, compared word for word: kDone for a clean generation,
// kDoneWithFindings with its count filled in through arg(), and kRefused when the module settings
// stop generation.
const QString kDone = u"代码生成完毕，并已复制到剪切板..."_s;
const QString kDoneWithFindings = u"代码已生成并复制到剪切板，有 %1 条提示，请查看左侧 检查 结果..."_s;
const QString kRefused = u"您未配置 全局设置 里面的数属性，不能生成代码..."_s;

// A file that cannot be opened reads as an empty array, so a missing page and an empty page look
// the same to the callers.
QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// What the picture's save writes into its row.
void saveAsPictureWindowDoes(Editor& e, int n) {
    // The x is stored relative to the canvas's left edge and the y relative to 90, the canvas top
    // used throughout these tests. For example, a picture at canvasLeft() + 100, 300 stores "100"
    // and "210", which come back as left:100px;top:210px in the generated block.
    CanvasItem* item = e.item(n);
    auto& layer = e.window().document().components;
    const QStringList values = {QString::number(item->x() - e.window().canvasLeft()), QString::number(item->y() - 90),
                                QString::number(item->width()), QString::number(item->height()), u"_blank"_s,
                                u"http://img.example/p.jpg"_s, u"http://shop.example/"_s, u"标题"_s};
    // Columns 1 to 8 take the eight values in order and column 0 is left alone. The "1" in column
    // 9 is what a real save leaves there, as pictureSavedInItsWindowIsGenerated checks.
    for (int c = 0; c < values.size(); ++c) layer.setCell(n, c + 1, values[c]);
    layer.setCell(n, 9, u"1"_s);
}

// The button is found by its object name and clicked with a real mouse event, so its clicked
// signal fires as it would for the user.
void pressButton(Editor& e, const char16_t* name) {
    auto* b = e.find<QPushButton>(QString::fromUtf16(name));
    QVERIFY(b);
    QTest::mouseClick(b, Qt::LeftButton);
}

}  // namespace

// Each slot builds its own Editor on a fresh temporary folder, so the slots do not depend on one
// another or on their order.
class EditorSessionTest : public QObject {
    Q_OBJECT
private slots:
    void startUp();
    void leftoverSettingsAreNotTakenOver();
    void generateCopiesTheCodeAndWritesThePreview();
    void pictureSavedInItsWindowIsGenerated();
    void refusalTouchesNeitherClipboardNorFile();
    void previewThatCannotBeWrittenIsReported();
    void previewButtonOpensThePage();
    void globalSettingsButton();
    void minimiseClearsTheSelection();
    void closeButtonRemovesTheSettingsFolder();
    void endOfTheWindowDeletesThePreview();
    void linksUnderTheEditorsNamesAreNeverFollowed();
    void longPastedValueRoundTrips();
};

// At start there is already one component, hidden and named 图片框1, so added components begin at row
// 2. The bj folder exists before anything is added.
void EditorSessionTest::startUp() {
    Editor e;
    auto& doc = e.window().document();
    QVERIFY(e.window().isVisible());
    QCOMPARE(doc.componentCounter(), 1);
    QCOMPARE(doc.textCounter(), 0);
    QCOMPARE(doc.items.at(1)->objectName(), u"图片框1"_s);
    QVERIFY(doc.items.at(1)->isHidden());
    QVERIFY(QDir(e.base() + u"/bj"_s).exists());
    QCOMPARE(e.window().settings(), &e.window().settingsFolder());
}

// A leftover lb2.ini sits in bj before the window exists. Once the carousel is added, the file is
// gone, so its contents are never read as the new carousel's settings.
void EditorSessionTest::leftoverSettingsAreNotTakenOver() {
    QTemporaryDir base;
    QDir().mkpath(base.path() + u"/bj"_s);
    QFile old(base.path() + u"/bj/lb2.ini"_s);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("[\xC5\xE4\xD6\xC3]\r\n");
    old.close();
    auto folder = std::make_unique<SettingsFolder>(base.path());
    QCOMPARE(folder->open(), SettingsFolder::OpenResult::Ok);
    // This is the same 1366 × 768 screen with no autosave that Editor uses by default; the window
    // takes ownership of the folder.
    MainWindow w(std::move(folder), true, {QSize(1366, 768), {}});
    w.start();
    QVERIFY(w.addComponent(*findKind(kind::Carousel)));
    QVERIFY(!QFile::exists(base.path() + u"/bj/lb2.ini"_s));
}

void EditorSessionTest::generateCopiesTheCodeAndWritesThePreview() {
    Editor e;
    CanvasItem* picture = e.add(u"图片"_s);
    // The offset is the target minus the current position, so the top-left corner lands on canvas
    // point (100, 210): canvasLeft() + 100 across and 90 + 210 down.
    e.drag(centreOf(picture), centreOf(picture) + (QPoint(e.window().canvasLeft() + 100, 90 + 210) - picture->pos()));
    CanvasItem* unsaved = e.add(u"图片"_s);
    QVERIFY(unsaved);
    // Row 1 is the hidden start-up item, so row 2 is the dragged picture, which is saved here,
    // while `unsaved` in row 3 stays unsaved.
    saveAsPictureWindowDoes(e, 2);
    // If generation did not copy anything, the clipboard would still say "earlier" and the
    // comparisons below would fail.
    QGuiApplication::clipboard()->setText(u"earlier"_s);

    pressButton(e, u"超级按钮_生成");
    const QString code = QGuiApplication::clipboard()->text();
    const QString block =
        u"<div class=\"most-footer footer-more-trigger\" style=\"z-index:2;top:210px;left:100px;width:120px;"
        u"height:120px;padding: 0;border:0;background:none;\"><a href=\"http://shop.example/\" target=\"_blank\" "
        u"title=\"标题\"><img src=\"http://img.example/p.jpg\" style=\"width:120px;height:120px\"></a></div>"_s;
    // The block appears exactly once: only the saved row is emitted, with the item's own 120 × 120
    // size.
    QCOMPARE(code.count(block), 1);
    QVERIFY(code.endsWith(u"</div></div></div>"_s));
    // The unsaved picture is left out, and the saved one's addresses are http://: said, not a bare success.
    QCOMPARE(e.window().statusText(), kDoneWithFindings.arg(2));
    // Generation also takes away the selection handles.
    QVERIFY(!e.handlesShown());

    // The preview page carries the code, as GBK bytes, with the sample
    // pictures beside it.
    const QByteArray page = readAll(e.base() + u"/yl.htm"_s);
    QVERIFY(!page.isEmpty());
    // The whole page must decode as GB18030 without an error, and not only the code part of it.
    QStringDecoder gbk("GB18030");
    gbk.decode(page);
    QVERIFY(!gbk.hasError());
    QCOMPARE(QStringDecoder("GB18030").decode(testsupport::splitPreview(page).code), code);
    // The page does not begin with a UTF-8 byte order mark.
    QVERIFY(!page.startsWith("\xEF\xBB\xBF"));
    QVERIFY(QFile::exists(e.base() + u"/yl_samples/picture.svg"_s));

    // A second generation gives the same code.
    pressButton(e, u"超级按钮_生成");
    // With the same layout, a second run gives the same text again.
    QCOMPARE(QGuiApplication::clipboard()->text(), code);
}

// The whole road: added, dragged onto the canvas, set and saved in "属性设置",
// generated.
void EditorSessionTest::pictureSavedInItsWindowIsGenerated() {
    Editor e;
    CanvasItem* picture = e.add(u"图片"_s);
    // This drag lands the top-left corner on canvas point (140, 190), which the expected block
    // below repeats as top:190px;left:140px.
    e.drag(centreOf(picture), centreOf(picture) + (QPoint(e.window().canvasLeft() + 140, 90 + 190) - picture->pos()));
    QWidget* window = e.window().propertyWindows().window(kind::Picture);
    QVERIFY(window);
    // Because QVERIFY2 sits inside the lambda, a missing field only returns from the lambda. The
    // test then fails at the save or at the comparison.
    auto type = [window](const char16_t* name, const QString& text) {
        auto* field = window->findChild<QLineEdit*>(QString::fromUtf16(name));
        QVERIFY2(field, qPrintable(QString::fromUtf16(name)));
        field->selectAll();
        field->insert(text);  // typed over the selected text
    };
    type(u"编辑框_图片", u"https://127.0.0.1:9/p.jpg"_s);  // nobody answers there
    type(u"编辑框_链接", u"https://shop.example/item"_s);
    type(u"编辑框_提示", u"新品上市"_s);
    // The save button is found by its caption, not by an object name.
    QPushButton* save = nullptr;
    for (auto* b : window->findChildren<QPushButton*>())
        if (b->text() == u"保存设置"_s) save = b;
    QVERIFY(save);
    QTest::mouseClick(save, Qt::LeftButton);
    QCOMPARE(e.cell(2, 9), u"1"_s);

    pressButton(e, u"超级按钮_生成");
    const QString block =
        u"<div class=\"most-footer footer-more-trigger\" style=\"z-index:2;top:190px;left:140px;width:120px;"
        u"height:120px;padding: 0;border:0;background:none;\"><a href=\"https://shop.example/item\" target=\"_blank\" "
        u"title=\"新品上市\"><img src=\"https://127.0.0.1:9/p.jpg\" style=\"width:120px;height:120px\"></a></div>"_s;
    QCOMPARE(QGuiApplication::clipboard()->text().count(block), 1);
    QCOMPARE(e.window().statusText(), kDone);
    // Every property window closes after a generation.
    QVERIFY(!e.window().propertyWindows().window(kind::Picture));
}

void EditorSessionTest::refusalTouchesNeitherClipboardNorFile() {
    Editor e;
    e.click(centreOf(e.add(u"客服"_s)));
    // Clicking the new item selects it, so the handles are shown before generation.
    QVERIFY(e.handlesShown());
    // A generation stores what an open "背景设置" shows: the row is emptied behind a closed one.
    e.window().moduleSettings().hide();
    // Emptying column 8 of the background row is enough to make generation refuse.
    e.window().document().background.setCell(0, 8, QString());
    QGuiApplication::clipboard()->setText(u"earlier"_s);
    pressButton(e, u"超级按钮_生成");
    QCOMPARE(e.window().statusText(), kRefused);
    QCOMPARE(QGuiApplication::clipboard()->text(), u"earlier"_s);
    // A refusal writes no preview page at all.
    QVERIFY(!QFile::exists(e.base() + u"/yl.htm"_s));
    // The selection is cleared even when generation is refused.
    QVERIFY(!e.handlesShown());
}

void EditorSessionTest::previewThatCannotBeWrittenIsReported() {
    Editor e;
    QVERIFY(QDir().mkpath(e.base() + u"/yl.htm"_s));  // a folder where the page should go
    QGuiApplication::clipboard()->setText(u"earlier"_s);
    pressButton(e, u"超级按钮_生成");
    // Even when the page cannot be written, the code is still made and copied.
    QVERIFY(QGuiApplication::clipboard()->text().endsWith(u"</div></div></div>"_s));
    QVERIFY(e.window().statusText() != kDone);
    QVERIFY(e.window().statusText().contains(u"yl.htm"_s));

    // The page is written but its sample pictures are not: said as well.
    QVERIFY(QDir(e.base() + u"/yl.htm"_s).removeRecursively());
    // A plain file under the samples folder's name blocks that folder but not the page itself.
    QFile blocker(e.base() + u"/yl_samples"_s);  // a file where the folder should go
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    pressButton(e, u"超级按钮_生成");
    QVERIFY(QFile::exists(e.base() + u"/yl.htm"_s));
    QVERIFY(e.window().statusText().contains(u"示例图片"_s));
}

void EditorSessionTest::previewButtonOpensThePage() {
    Editor e;
    UrlCatcher catcher;
    // Every file: address the editor opens goes to the catcher instead of the desktop. The handler
    // is removed before the comparison, so a failed comparison does not leave it in place.
    QDesktopServices::setUrlHandler(u"file"_s, &catcher, "open");
    pressButton(e, u"超级按钮_预览");
    QDesktopServices::unsetUrlHandler(u"file"_s);
    QCOMPARE(catcher.urls, QList<QUrl>{QUrl::fromLocalFile(e.base() + u"/yl.htm"_s)});
}

void EditorSessionTest::globalSettingsButton() {
    Editor e;
    pressButton(e, u"超级按钮_全局");
    QCOMPARE(e.window().statusText(),
             u"模块尺寸为必须填写，如果需要透明背景，请删除背景颜色和背景图地址，所有数据修改完成后请点击 保存设置..."_s);
}

void EditorSessionTest::minimiseClearsTheSelection() {
    Editor e;
    e.click(centreOf(e.add(u"图片"_s)));
    QVERIFY(e.handlesShown());
    QVERIFY(e.window().propertyWindows().window(kind::Picture));
    pressButton(e, u"超级按钮_最小化");
    QVERIFY(!e.handlesShown());
    QVERIFY(!e.window().propertyWindows().window(kind::Picture));
    // QTRY_VERIFY polls, because the minimised state may only be reported by the window system
    // after the click returns.
    QTRY_VERIFY(e.window().isMinimized());
}

void EditorSessionTest::closeButtonRemovesTheSettingsFolder() {
    Editor e;
    e.add(u"轮播"_s);
    // An empty lb2.ini gives bj some content, so the close has to remove a folder that is not
    // empty.
    QFile settings(e.base() + u"/bj/lb2.ini"_s);
    QVERIFY(settings.open(QIODevice::WriteOnly));
    settings.close();
    QSignalSpy closed(&e.window(), &MainWindow::closed);
    // The answer is arranged before the click, because the question box opens during the click and
    // would otherwise wait for input.
    testsupport::answerNextQuestion(u"不保存"_s);
    pressButton(e, u"超级按钮_关闭");
    QVERIFY(!QDir(e.base() + u"/bj"_s).exists());
    QCOMPARE(closed.count(), 1);
    QVERIFY(!e.window().isVisible());
}

void EditorSessionTest::endOfTheWindowDeletesThePreview() {
    Editor e;
    pressButton(e, u"超级按钮_生成");
    QVERIFY(QFile::exists(e.base() + u"/yl.htm"_s));
    QVERIFY(QDir(e.base() + u"/yl_samples"_s).exists());
    // Destroying the window ends it as the end of the program does, without the close button.
    e.destroy();
    QVERIFY(!QFile::exists(e.base() + u"/yl.htm"_s));
    QVERIFY(!QDir(e.base() + u"/yl_samples"_s).exists());
    // Without "×" the settings folder stays for the next run.
    QVERIFY(QDir(e.base() + u"/bj"_s).exists());
}

void EditorSessionTest::linksUnderTheEditorsNamesAreNeverFollowed() {
    // Test mode points QStandardPaths at test locations, so locateBase below does not touch the
    // user's real folders.
    QStandardPaths::setTestModeEnabled(true);
    QTemporaryDir program, others;
    // Someone else's folder and page, linked under the editor's names.
    const QString theirFolder = others.path() + u"/folder"_s;
    QVERIFY(QDir().mkpath(theirFolder));
    const QMap<QString, QByteArray> theirs = {{theirFolder + u"/lb2.ini"_s, "their settings"},
                                              {theirFolder + u"/notes.txt"_s, "their notes"},
                                              {others.path() + u"/page.htm"_s, "their page"}};
    for (auto it = theirs.begin(); it != theirs.end(); ++it) {
        QFile f(it.key());
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(it.value());
    }
    // bj and yl.htm are symbolic links into another folder, under exactly the names the editor
    // uses.
    QVERIFY(QFile::link(theirFolder, program.path() + u"/bj"_s));
    QVERIFY(QFile::link(others.path() + u"/page.htm"_s, program.path() + u"/yl.htm"_s));

    // Started as the program starts.
    const QString base = SettingsFolder::locateBase(program.path());
    // Here locateBase gives a base other than the program folder, so the editor works beside the
    // links rather than through them.
    QVERIFY(base != program.path());
    auto folder = std::make_unique<SettingsFolder>(base);
    QCOMPARE(folder->open(), SettingsFolder::OpenResult::Ok);
    {
        MainWindow w(std::move(folder), true, {QSize(1366, 768), {}});
        w.start();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QVERIFY(w.addComponent(*findKind(kind::Carousel)));
        w.generateCode();
        // Made and copied; the check counts the carousel that was never saved.
        QCOMPARE(w.statusText(), kDoneWithFindings.arg(1));
        QVERIFY(QFile::exists(base + u"/yl.htm"_s));
        testsupport::answerNextQuestion(u"不保存"_s);
        QTest::mouseClick(w.findChild<QPushButton*>(u"超级按钮_关闭"_s), Qt::LeftButton);
        QVERIFY(!QDir(base + u"/bj"_s).exists());
    }
    QVERIFY(!QFile::exists(base + u"/yl.htm"_s));
    // After the window ends, every file in the other folder still holds its original bytes.
    for (auto it = theirs.begin(); it != theirs.end(); ++it) QCOMPARE(readAll(it.key()), it.value());
    // Both links are still present.
    QVERIFY(QFileInfo(program.path() + u"/bj"_s).isSymLink());
    QVERIFY(QFileInfo(program.path() + u"/yl.htm"_s).isSymLink());
    QStandardPaths::setTestModeEnabled(false);
}

// A value far longer than a line edit's own limit, pasted with the keys, is
// saved and generated whole; one longer than a field takes is cut, and the
// status bar says so.
void EditorSessionTest::longPastedValueRoundTrips() {
    Editor e;
    e.click(centreOf(e.add(u"图片"_s)));
    QWidget* window = e.window().propertyWindows().window(kind::Picture);
    QVERIFY(window);
    auto* link = window->findChild<QLineEdit*>(u"编辑框_链接"_s);
    QVERIFY(link);
    // The prefix is 23 characters long, so the value is exactly 100000 characters. That is above
    // QLineEdit's default maxLength of 32767.
    const QString value = u"http://shop.example/?q="_s + QString(100000 - 23, u'链');
    QGuiApplication::clipboard()->setText(value);
    link->setFocus();
    // The value is pasted with the paste key sequence, as a user would paste it, instead of being
    // set through setText.
    QTest::keySequence(link, QKeySequence::Paste);
    QCOMPARE(link->text(), value);
    for (auto* b : window->findChildren<QPushButton*>())
        if (b->text() == u"保存设置"_s) QTest::mouseClick(b, Qt::LeftButton);
    // Column 7 of row 2 holds the link exactly as pasted.
    QCOMPARE(e.cell(2, 7), value);
    pressButton(e, u"超级按钮_生成");
    // Made and copied; the check counts the sample picture and the http:// link.
    QCOMPARE(e.window().statusText(), kDoneWithFindings.arg(2));
    QVERIFY(QGuiApplication::clipboard()->text().contains(u"href=\""_s + value + u'"'));

    e.click(centreOf(e.item(2)));
    window = e.window().propertyWindows().window(kind::Picture);
    QVERIFY(window);
    link = window->findChild<QLineEdit*>(u"编辑框_链接"_s);
    QCOMPARE(link->text(), value);
    // This paste is one character longer than the field takes. The field cuts it to 1000000
    // characters, and the status bar names the limit.
    QGuiApplication::clipboard()->setText(QString(1000001, u'x'));
    link->selectAll();
    QTest::keySequence(link, QKeySequence::Paste);
    QCOMPARE(link->text().size(), 1000000);
    QVERIFY2(e.window().statusText().contains(u"1000000"_s), qPrintable(e.window().statusText()));
}

// QTEST_MAIN creates the application and runs every private slot. The .moc include is needed
// because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(EditorSessionTest)
#include "editor_session_test.moc"
