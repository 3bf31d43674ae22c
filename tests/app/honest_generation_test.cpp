// "生成代码" as a new user meets it: right after the start, with components
// that will be left out or will break in the shop, "检查" and its list, where
// a new item appears, and "预览效果" before anything was generated.

#include "app/side_panel.h"
#include "components/kinds.h"
#include "editor_fixture.h"
#include "properties/module_settings_window.h"
#include "properties/property_windows.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QFile>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace vitrine;
using testsupport::centreOf;
using testsupport::Editor;
using testsupport::UrlCatcher;

namespace {

const QString kDone = u"代码生成完毕，并已复制到剪切板..."_s;

void press(Editor& e, const QString& name) { QTest::mouseClick(e.find<QPushButton>(name), Qt::LeftButton); }

// A picture row as its window saves it, at canvas place `at`.
void savePicture(Editor& e, int n, QPoint at, const QString& address) {
    const QStringList values = {QString::number(at.x()), QString::number(at.y()), u"120"_s, u"120"_s, u"_blank"_s,
                                address, u"https://shop.example/"_s, u"标题"_s, u"1"_s};
    for (int c = 0; c < values.size(); ++c) e.window().document().components.setCell(n, c + 1, values[c]);
}


}  // namespace

class HonestGenerationTest : public QObject {
    Q_OBJECT
private slots:
    // "背景设置" is open and untouched: its start values make a sound module.
    void generationRightAfterTheStart() {
        Editor e;
        press(e, u"超级按钮_生成"_s);
        const QString code = QGuiApplication::clipboard()->text();
        QVERIFY2(code.startsWith(u"<div style=\"width:950px;height:618px;margin:0 0 0 0px;"_s), qPrintable(code.left(120)));
        QCOMPARE(e.window().statusText(), kDone);
        // Nothing to read: the panel stays out of the way.
        QVERIFY(!e.window().sidePanel().isVisible());
    }

    // What "背景设置" shows is what a generation uses, saved or not.
    void generationUsesWhatModuleSettingsShows() {
        Editor e;
        auto* height = e.window().moduleSettings().findChild<QLineEdit*>(u"编辑框_高度"_s);
        QVERIFY(height);
        height->setText(u"400"_s);
        press(e, u"超级按钮_生成"_s);
        QVERIFY(QGuiApplication::clipboard()->text().startsWith(u"<div style=\"width:950px;height:400px;"_s));
        height->setText(u"0"_s);
        QGuiApplication::clipboard()->setText(u"earlier"_s);
        press(e, u"超级按钮_生成"_s);
        QCOMPARE(QGuiApplication::clipboard()->text(), u"earlier"_s);
        QVERIFY(e.window().statusText().contains(u"模块的宽度或高度不正确"_s));
    }

    void findingsAreToldAndChoosingOneSelectsIt() {
        Editor e;
        e.add(u"图片"_s);
        savePicture(e, 2, {10, 10}, u"https://img.example/p.jpg"_s);
        CanvasItem* unsaved = e.add(u"图片"_s);
        press(e, u"超级按钮_生成"_s);
        QCOMPARE(e.window().statusText(), u"代码已生成并复制到剪切板，有 1 条提示，请查看左侧 检查 结果..."_s);
        SidePanel& panel = e.window().sidePanel();
        QVERIFY(panel.isVisible());
        QListWidget* list = panel.findingsList();
        QCOMPARE(list->count(), 1);
        QVERIFY(list->item(0)->text().startsWith(u"2 号图片：尚未保存设置"_s));
        QVERIFY(!e.window().propertyWindows().window(u"图片"_s));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
        QCOMPARE(e.window().selectedItem(), unsaved);
        QVERIFY(e.window().propertyWindows().window(u"图片"_s));
        QVERIFY(e.handlesShown());

        // The layers list holds both, in the order of the code, with their places.
        QCOMPARE(panel.layersList()->count(), 2);
        QCOMPARE(panel.layersList()->item(0)->text(), u"1 号图片　(10, 10) 120×120"_s);
        QCOMPARE(panel.layersList()->item(1)->text(), u"2 号图片　(30, 30) 120×120"_s);

        // "检查" on demand, after the owner saved it: nothing to say.
        savePicture(e, 3, {200, 10}, u"https://img.example/q.jpg"_s);
        press(e, u"超级按钮_检查"_s);
        QCOMPARE(e.window().statusText(), u"检查完成，没有发现问题..."_s);
        QCOMPARE(list->count(), 1);
        QVERIFY(!(list->item(0)->flags() & Qt::ItemIsSelectable));
        // Hidden and shown again.
        QTest::mouseClick(panel.findChild<QPushButton*>(u"按钮_隐藏面板"_s), Qt::LeftButton);
        QVERIFY(!panel.isVisible());
        press(e, u"超级按钮_检查"_s);
        QVERIFY(panel.isVisible());
    }

    // A new picture is on the canvas, under no window: a press on it selects it.
    void newItemIsVisibleWhereItAppears() {
        Editor e;
        QVERIFY(e.window().moduleSettings().isVisible());
        CanvasItem* first = e.add(u"图片"_s);
        CanvasItem* second = e.add(u"图片"_s);
        for (CanvasItem* item : {first, second}) {
            QVERIFY(item->x() >= e.window().canvasLeft());
            const QRect onScreen(item->mapToGlobal(QPoint(0, 0)), item->size());
            QVERIFY(!e.window().moduleSettings().frameGeometry().intersects(onScreen));
        }
        QVERIFY(first->pos() != second->pos());
        e.click(centreOf(second));
        QCOMPARE(e.window().selectedItem(), second);
        // "背景设置" steps aside for the property window that opens where it stood, keeping its values.
        QVERIFY(!e.window().moduleSettings().isVisible());
        QVERIFY(e.window().propertyWindows().window(u"图片"_s)->isVisible());
        QCOMPARE(e.window().document().background.getCell(0, 1), u"950"_s);
    }

    void previewBeforeAnyGenerationGeneratesFirst() {
        Editor e;
        UrlCatcher catcher;
        QDesktopServices::setUrlHandler(u"file"_s, &catcher, "open");
        QGuiApplication::clipboard()->setText(u"earlier"_s);
        press(e, u"超级按钮_预览"_s);
        QCOMPARE(catcher.urls, QList<QUrl>{QUrl::fromLocalFile(e.base() + u"/yl.htm"_s)});
        QVERIFY(QFile::exists(e.base() + u"/yl.htm"_s));
        QVERIFY(QGuiApplication::clipboard()->text().endsWith(u"</div></div></div>"_s));
        // Nothing can be made: nothing opens, and the status says why.
        Editor refused;
        refused.window().moduleSettings().hide();
        refused.window().document().background.setCell(0, 1, u"0"_s);
        catcher.urls.clear();
        press(refused, u"超级按钮_预览"_s);
        QDesktopServices::unsetUrlHandler(u"file"_s);
        QVERIFY(catcher.urls.isEmpty());
        QVERIFY(refused.window().statusText().contains(u"模块的宽度或高度不正确"_s));
    }
};

QTEST_MAIN(HonestGenerationTest)
#include "honest_generation_test.moc"
