// Every declared window is sound, and the check finds what a declaration
// gets wrong.

#include "components/kinds.h"
#include "properties/module_settings_form.h"
#include "properties/window_form.h"

#include <gtest/gtest.h>
#include <map>

using namespace vitrine;
using namespace vitrine::properties;
using namespace Qt::StringLiterals;

// Every registered kind must have a form function that returns a declaration; its caption must
// equal the one in the map and checkForm must find no problem.
TEST(WindowForm, EveryKindHasASoundWindowUnderItsOwnCaption) {
    // The captions as the shop owner knows them, odd ones included.
    const std::map<QString, QString> captions{
        {u"图片"_s, u"属性设置"_s},           {u"轮播"_s, u"轮播属性设置"_s},     {u"放大镜"_s, u"放大镜属性设置 "_s},
        {u"双面图"_s, u"双面图属性设置"_s},   {u"倒计时"_s, u"倒计时属性置"_s},   {u"旺旺群"_s, u"旺旺群属性设置"_s},
        {u"购物车"_s, u"购物车属性设置"_s},   {u"二维码"_s, u"二维码属性设置"_s}, {u"客服"_s, u"客服属性设置"_s},
        {u"视频"_s, u"视频属性设置"_s},       {u"搜索"_s, u"搜索属性设置"_s},     {u"文字"_s, u"文字属性设置"_s},
        {u"分享"_s, u"分享属性设置"_s},       {u"收藏"_s, u"收藏属性设置"_s},     {u"喜欢"_s, u"喜欢属性设置"_s},
        {u"关注"_s, u"天猫关注属性设置"_s},   {u"左箭头"_s, u"轮播属性设置"_s},   {u"右箭头"_s, u"轮播属性设置"_s},
    };
    // seen counts registry entries and is compared with the map size afterwards, so a map entry
    // with no registered kind also fails.
    std::size_t seen = 0;
    for (const KindInfo* k : kindRegistry()) {
        ASSERT_TRUE(k->form) << k->kind.toStdString();
        const WindowForm* declaration = k->form();
        ASSERT_NE(declaration, nullptr) << k->kind.toStdString();
        // A kind missing from the map stops this test here, before at() could throw.
        ASSERT_TRUE(captions.contains(k->kind)) << k->kind.toStdString();
        EXPECT_EQ(declaration->caption, captions.at(k->kind)) << k->kind.toStdString();
        EXPECT_EQ(checkForm(*declaration), QStringList()) << k->kind.toStdString();
        ++seen;
    }
    EXPECT_EQ(seen, captions.size());
    // The module settings window is checked on its own, since it is not a registered kind.
    EXPECT_EQ(checkForm(module::windowForm()), QStringList());
}

TEST(WindowForm, CheckFindsFaults) {
    // The base form passes checkForm: its hidden field needs no caption, and its shown field has
    // one.
    auto base = [] {
        WindowForm w;
        w.fields = {{.name = u"编辑框_值"_s, .shown = false}, {.name = u"编辑框_文字"_s, .caption = u"文字"_s}};
        return w;
    };
    // Each case names a way to spoil the base form and a piece of text that checkForm's problems
    // must contain.
    const struct {
        const char* name;
        void (*spoil)(WindowForm&);
        const char* found;  // part of the problem's text
    } cases[] = {
        {"a chooser driving no field",
         [](WindowForm& w) { w.choosers.push_back({.name = u"组合框1"_s, .valueField = u"x"_s, .choices = {{u"a"_s, u"a"_s}}}); },
         "drives x"},
        {"a check box with one entry",
         [](WindowForm& w) {
             // A check box given only one choice must be reported as having too few.
             w.choosers.push_back({.type = ChooserType::Check, .name = u"选择框1"_s, .valueField = u"编辑框_值"_s,
                                   .choices = {{u"a"_s, u"a"_s}}});
         },
         "too few"},
        {"a field declared twice", [](WindowForm& w) { w.fields.push_back({.name = u"编辑框_值"_s, .shown = false}); },
         "declared twice"},
        {"a radio button named like a field",
         [](WindowForm& w) {
             // This radio choice reuses the name of the shown field, which must be reported as
             // named twice.
             w.choosers.push_back({.type = ChooserType::Radio, .valueField = u"编辑框_值"_s,
                                   .choices = {{u"a"_s, u"a"_s, u"编辑框_文字"_s}}});
         },
         "named twice"},
        {"a load step into no field", [](WindowForm& w) { w.load.push_back(fromColumn(u"编辑框_无"_s, 5)); }, "编辑框_无"},
        {"a save step from no field", [](WindowForm& w) { w.save.push_back(toKey(u"编辑框_无"_s, u"键"_s)); }, "编辑框_无"},
        {"a shown field without caption", [](WindowForm& w) { w.fields.push_back({.name = u"编辑框_空"_s}); }, "no caption"},
        {"a field on a page that does not exist",
         [](WindowForm& w) { w.fields.push_back({.name = u"编辑框_页"_s, .caption = u"页"_s, .page = 2}); }, "page 2"},
        {"a refusal without its text", [](WindowForm& w) { w.requireHttpIn = u"编辑框_文字"_s; }, "refusal text"},
        {"a choice writing no field",
         [](WindowForm& w) {
             // The choice writes 编辑框_无, a field the form never declares.
             w.choosers.push_back({.name = u"组合框1"_s, .valueField = u"编辑框_值"_s,
                                   .choices = {{u"a"_s, u"a"_s, {}, {{u"编辑框_无"_s, u"x"_s}}}}});
         },
         "writes 编辑框_无"},
        {"emptiness without an empty entry",
         [](WindowForm& w) {
             // Neither choice is empty, yet the chooser follows emptiness.
             w.choosers.push_back({.name = u"组合框1"_s, .valueField = u"编辑框_值"_s,
                                   .choices = {{u"a"_s, u"a"_s}, {u"b"_s, u"b"_s}},
                                   .follows = ChooserFollows::Emptiness});
         },
         "follows emptiness"},
        {"a geometry applied on save from no field",
         [](WindowForm& w) { w.geometryOnSave.push_back({u"编辑框_边"_s, Geometry::Width}); }, "编辑框_边"},
        {"a fetch from no field", [](WindowForm& w) { w.fetchAfterSave = u"编辑框_图"_s; }, "编辑框_图"},
    };
    // Checked first so that every problem found below can only come from the spoiling step.
    EXPECT_EQ(checkForm(base()), QStringList());
    for (const auto& c : cases) {
        // Each case starts from a fresh base form, so spoiling steps never add up.
        WindowForm w = base();
        c.spoil(w);
        // The problems are joined into one text so that found can match inside any one of them.
        const QString problems = checkForm(w).join(u'\n');
        EXPECT_TRUE(problems.contains(QString::fromUtf8(c.found))) << c.name << ": " << problems.toStdString();
    }
}
