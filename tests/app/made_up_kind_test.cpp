// A kind the program does not have, added the way every kind is: one module
// (its stored fields, form, template and emitter, here in this file) and one
// line in the registry. The editor must offer it on the toolbar, add it,
// save it through its window, generate it and remove it, with nothing else
// told about it.

#include "editor_fixture.h"
#include "properties/window_driver.h"

#include "components/kinds.h"
#include "document/layer.h"
#include "generation/gbk.h"
#include "generation/text_rules.h"
#include "properties/property_windows.h"
#include "properties/window_form.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace vitrine;
using namespace testsupport;

// ---- the module: a sticker with a line of text ----
namespace sticker {

inline constexpr int Words = 5;  // row column beyond the geometry
const QString kTemplate =
    u"<div class=\"sticker\" style=\"left:距左px;top:距顶px;width:宽度px;height:高度px\">字样</div>"_s;

void emitCode(EmitContext& ctx) {
    if (ctx.cell(col::Left).isEmpty()) {
        ctx.status(kUnsavedSkipText);
        return;
    }
    TemplateFill fill(toGbk(kTemplate));
    fill.replace(u"距左", ctx.cell(col::Left), 1)
        .replace(u"距顶", ctx.cell(col::Top), 1)
        .replace(u"宽度", ctx.cell(col::Width), 1)
        .replace(u"高度", ctx.cell(col::Height), 1)
        .replace(u"字样", ctx.cell(Words), 1);
    ctx.append(fill.bytes());
}

properties::WindowForm build() {
    using namespace properties;
    WindowForm w;
    w.caption = u"贴纸属性设置"_s;
    w.size = {270, 240};
    w.fields = geometryFields();
    w.fields.push_back({.name = u"编辑框_字样"_s, .caption = u"字样"_s});
    w.load = fromColumns({{kSavedField, col::Saved}, {u"编辑框_字样"_s, Words}});
    append(w.load, geometryFromItem());
    w.save = geometryToColumns();
    append(w.save, toColumns({{u"编辑框_字样"_s, Words}}));
    return w;
}

const properties::WindowForm* windowForm() { return properties::builtOnce<build>(); }

const KindInfo& kindInfo() {
    static const KindInfo info{
        .kind = u"贴纸"_s,
        .newSize = {80, 40},
        .emitter = emitCode,
        .form = windowForm,
    };
    return info;
}

}  // namespace sticker

class MadeUpKindTest : public QObject {
    Q_OBJECT
private slots:
    void isOfferedAddedSavedGeneratedAndRemoved() {
        const ExtraKind registryLine(sticker::kindInfo());  // the one line in kinds.cpp
        Editor e;

        // On the toolbar, among the others, overlapping none of its controls.
        auto* button = e.find<QPushButton>(u"按钮_贴纸"_s);
        QVERIFY(button);
        QVERIFY(button->isVisible());
        QWidget* toolbar = button->parentWidget();
        QVERIFY(toolbar->rect().contains(button->geometry()));
        for (QWidget* other : toolbar->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (other != button && other->isVisible())
                QVERIFY2(!other->geometry().intersects(button->geometry()), qPrintable(other->objectName()));

        // Added like any kind.
        CanvasItem* item = e.add(u"贴纸"_s);
        QVERIFY(item);
        QCOMPARE(e.cell(2, 0), u"贴纸"_s);
        QCOMPARE(item->size(), QSize(80, 40));

        // Its window opens on a click, and saves what was typed.
        e.click(centreOf(item));
        QWidget* w = e.window().propertyWindows().window(u"贴纸"_s);
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), u"贴纸属性设置"_s);
        QVERIFY(windowdriver::act(w, u"编辑框_字样"_s, u"新品"_s));
        windowdriver::clickSave(w);
        QCOMPARE(e.cell(2, sticker::Words), u"新品"_s);

        // Generated at the place it was added (the first item's place).
        QTest::mouseClick(e.find<QPushButton>(u"超级按钮_生成"_s), Qt::LeftButton);
        const QString sticker = u"<div class=\"sticker\" style=\"left:10px;top:10px;width:80px;height:40px\">新品</div>"_s;
        QVERIFY2(QGuiApplication::clipboard()->text().contains(sticker), qPrintable(QGuiApplication::clipboard()->text()));

        // Removed like any kind, and gone from the code.
        QVERIFY(e.removeAt(centreOf(item)));
        QCOMPARE(e.rows(), 2);
        QTest::mouseClick(e.find<QPushButton>(u"超级按钮_生成"_s), Qt::LeftButton);
        QVERIFY(!QGuiApplication::clipboard()->text().contains(u"sticker"_s));
    }
};

QTEST_MAIN(MadeUpKindTest)
#include "made_up_kind_test.moc"
