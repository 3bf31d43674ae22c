// Layouts kept as files: a layout saved and opened again is the same layout
// and makes the same code; a file that is damaged, cut short, of a newer
// format or no layout at all is refused and nothing changes; and closing
// asks about unsaved changes, and only then.

#include "app/edit_history.h"
#include "components/kinds.h"
#include "document/layout_file.h"
#include "editor_fixture.h"
#include "properties/property_windows.h"
#include "properties/window_driver.h"

#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QFile>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace vitrine;
using namespace windowdriver;
using testsupport::centreOf;
using testsupport::Editor;

namespace {

// Adds an item of `kind`, drags it to canvas point `at`, and saves its window after `edits`.
void addSaved(Editor& e, const QString& kind, QPoint at, const QList<QPair<QString, QString>>& edits = {}) {
    QWidget* item = kind == textKind().kind ? static_cast<QWidget*>(e.addText()) : e.add(kind);
    QVERIFY(item);
    e.dragTo(item, at);
    QWidget* window = e.window().propertyWindows().window(kind);
    QVERIFY2(window, qPrintable(kind));
    for (const auto& [control, value] : edits) QVERIFY(act(window, control, value));
    clickSave(window);
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

}  // namespace

class LayoutDocumentsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        quietOffscreenNotes();
        QStandardPaths::setTestModeEnabled(true);  // the recent files go to a test folder
    }

    void aSavedLayoutOpensAsItWasAndMakesTheSameCode() {
        QTemporaryDir dir;
        const QString path = dir.filePath(u"店招.vitrine"_s);
        QString before;
        QList<QRect> places;
        {
            Editor e;
            addSaved(e, u"图片"_s, {20, 30}, {{u"编辑框_链接"_s, u"https://shop.example/"_s}});
            addSaved(e, u"轮播"_s, {100, 200});
            addSaved(e, u"倒计时"_s, {500, 20}, {{u"编辑框_年数"_s, u"2031"_s}});
            addSaved(e, textKind().kind, {600, 300}, {{u"编辑框_内容"_s, u"全场包邮"_s}});
            e.add(u"搜索"_s);  // never saved: kept, and still left out
            e.window().clearSelection();
            before = e.code();
            for (int n = 2; n <= e.window().document().items.size(); ++n) places << e.item(n)->geometry();
            QVERIFY(e.window().files().hasUnsavedChanges());
            QVERIFY(e.window().files().saveTo(path));
            QVERIFY(!e.window().files().hasUnsavedChanges());
            QCOMPARE(e.window().statusText(), u"布局已保存到 %1..."_s.arg(QDir::toNativeSeparators(path)));
        }
        Editor e;
        e.add(u"视频"_s);  // what was there before is replaced
        QVERIFY(e.window().openLayout(path));
        QCOMPARE(e.code(), before);
        QCOMPARE(e.rows(), 2 + places.size());
        for (int n = 2; n <= e.window().document().items.size(); ++n) QCOMPARE(e.item(n)->geometry(), places[n - 2]);
        QCOMPARE(e.text(1)->text(), u"全场包邮"_s);  // the text shows what it holds
        QVERIFY(!e.window().files().hasUnsavedChanges());
        QCOMPARE(e.window().files().displayName(), u"店招.vitrine"_s);
        // Each component opens its own settings in its window.
        QCOMPARE(e.cell(6, 0), u"倒计时"_s);  // after the carousel and its arrows
        e.click(centreOf(e.item(6)));
        QWidget* countdown = e.window().propertyWindows().window(u"倒计时"_s);
        QVERIFY(countdown);
        QCOMPARE(text(countdown, u"编辑框_年数"_s), u"2031"_s);
    }

    // The carousel's and the magnifier's class numbers are drawn once per
    // component: the code stays the same from one generation to the next,
    // after undo and after reopening.
    void classNumbersAreKeptWithTheirComponents() {
        QTemporaryDir dir;
        const QString path = dir.filePath(u"numbers.vitrine"_s);
        auto generated = [](Editor& e) {
            QTest::mouseClick(e.find<QPushButton>(u"超级按钮_生成"_s), Qt::LeftButton);
            return QGuiApplication::clipboard()->text();
        };
        QString first;
        {
            Editor e;
            addSaved(e, u"放大镜"_s, {20, 20});
            addSaved(e, u"轮播"_s, {300, 20});
            first = generated(e);
            QVERIFY(first.contains(u"nirova"_s));
            QCOMPARE(generated(e), first);
            CanvasItem* picture = e.add(u"图片"_s);  // a step, undone
            QVERIFY(picture);
            e.window().history().stack().undo();
            QCOMPARE(generated(e), first);
            QVERIFY(e.window().files().saveTo(path));
        }
        Editor e;
        QVERIFY(e.window().openLayout(path));
        QCOMPARE(generated(e), first);
    }

    void aFileThatIsNoSoundLayoutChangesNothing() {
        QTemporaryDir dir;
        const QByteArray good = writeLayoutFile({}, u"0.5.0"_s);
        QByteArray newer = good;
        newer.replace("\"version\": 1", "\"version\": 99");
        QVERIFY(newer != good);
        QByteArray unknownKind = good;
        unknownKind.replace("\"components\": [\n    ]",
                            "\"components\": [{\"cells\": [\"魔法\"], \"geometry\": [0, 0, 10, 10]}]");
        QVERIFY(unknownKind != good);
        const struct {
            const char* name;
            QByteArray bytes;
            QString says;
        } cases[] = {
            {"cut short", writeLayoutFile({{u"专业版"_s}, {}, {}}, u"0.5.0"_s).left(40), u"文件已损坏或不完整"_s},
            {"newer", newer, u"文件由更新版本的 Vitrine 保存（格式 99），请先升级本程序"_s},
            {"not a layout", "<html></html>", u"这不是 Vitrine 布局文件"_s},
            {"a kind this editor lacks", unknownKind, u"文件中有本程序不认识的组件"_s},
        };
        Editor e;
        e.add(u"图片"_s);
        const QString codeBefore = e.code();
        for (const auto& c : cases) {
            const QString path = dir.filePath(QString::fromLatin1(c.name) + u".vitrine"_s);
            writeFile(path, c.bytes);
            QVERIFY2(!e.window().openLayout(path), c.name);
            QCOMPARE(e.window().statusText(),
                     u"无法打开 %1：%2，当前布局没有改变..."_s.arg(QDir::toNativeSeparators(path), c.says));
            QCOMPARE(e.rows(), 3);
            QCOMPARE(e.cell(2, 0), u"图片"_s);
            QCOMPARE(e.code(), codeBefore);
        }
        QVERIFY(!e.window().openLayout(dir.filePath(u"missing.vitrine"_s)));
        QCOMPARE(e.rows(), 3);
    }

    void closingAsksOnlyAboutUnsavedChanges() {
        {
            Editor e;  // nothing done: it closes without a question
            QSignalSpy closed(&e.window(), &MainWindow::closed);
            QVERIFY(e.window().close());
            QCOMPARE(closed.count(), 1);
        }
        QTemporaryDir dir;
        Editor e;
        e.add(u"图片"_s);
        QSignalSpy closed(&e.window(), &MainWindow::closed);
        bool asked = false;
        testsupport::answerNextQuestion(u"取消"_s, &asked);
        QVERIFY(!e.window().close());
        QVERIFY(asked);
        QCOMPARE(closed.count(), 0);
        QVERIFY(e.window().isVisible());
        QVERIFY(QDir(e.base() + u"/bj"_s).exists());
        // Saved, it closes without asking.
        QVERIFY(e.window().files().saveTo(dir.filePath(u"a.vitrine"_s)));
        QVERIFY(e.window().close());
        QCOMPARE(closed.count(), 1);
        QVERIFY(!QDir(e.base() + u"/bj"_s).exists());
    }
};

QTEST_MAIN(LayoutDocumentsTest)
#include "layout_documents_test.moc"
