/*
 * Runs checkLayout over small layouts on a 950 × 500 module and checks what it reports. Layout
 * writes the module size into the background's settings row, adds pictures, search boxes and
 * texts, and passes both layers and the settings folder to checkLayout. Each kCases entry must
 * give exactly one finding, of a given kind, number and wording. The plain tests cover layouts
 * that must give none, and the full text of one finding.
 */
#include "components/layout_check.h"

#include "components/platform_hosts.h"
#include "support/emitter_fixture.h"

#include <QPoint>
#include <QSize>
#include <functional>
#include <gtest/gtest.h>

using namespace vitrine;
using namespace Qt::StringLiterals;
using testsupport::EmitterFixture;

namespace {

// A module of 950 × 500 and the rows the windows save.
struct Layout : EmitterFixture {
    Layout() {
        // Every edge finding is measured against this size: a picture at x 900 with width 100 ends
        // at 1000, past 950.
        background.setCell(ModuleSettingsRow, modcol::Width, u"950"_s);
        background.setCell(ModuleSettingsRow, modcol::Height, u"500"_s);
    }
    // The cells go in column order: left, top, width, height, target, address, link, title and a
    // final 1. An empty address or link passed by a case becomes an empty cell, not the default.
    int picture(const QString& address = u"https://img.example/p.jpg"_s, const QString& link = u"https://shop.example/"_s,
                QPoint at = {10, 10}, QSize size = {100, 100}) {
        return addRow(u"图片"_s, {QString::number(at.x()), QString::number(at.y()), QString::number(size.width()),
                                 QString::number(size.height()), u"_blank"_s, address, link, u"标题"_s, u"1"_s});
    }
    // Writes a full settings file under the prefix ss, so the box has its save mark and sits at 0,
    // 0 with 238 × 31.
    int search() {
        const int r = addRow(u"搜索"_s);
        writeSettings(u"ss"_s, r, {{u"宽度"_s, u"238"_s}, {u"高度"_s, u"31"_s}, {u"距左"_s, u"0"_s}, {u"距顶"_s, u"0"_s}});
        return r;
    }
    // Texts live in the background layer, not among the components, and keep their settings under
    // the prefix wz; the content is the only part a case chooses.
    int text(const QString& content) {
        const int t = background.appendRow();
        background.setCell(t, col::Kind, u"文字"_s);
        writeSettings(u"wz"_s, t, {{u"宽度"_s, u"75"_s}, {u"高度"_s, u"22"_s}, {u"距左"_s, u"0"_s}, {u"距顶"_s, u"300"_s},
                                   {u"内容"_s, content}, {u"字色"_s, u"#000000"_s}});
        return t;
    }
    std::vector<Finding> check() { return checkLayout({components, background, &folder()}); }
};

struct Case {
    const char* name;
    std::function<void(Layout&)> build;
    QString kind;      // of the one component found
    int ordinal;       // the number its window shows
    QString says;      // a part of what is said of it
};

// The edge cases use the 950 × 500 module: right 900 + 100 = 1000 > 950, top −5 < 0, bottom 450 +
// 100 = 550 > 500.
const Case kCases[] = {
    {"never saved", [](Layout& l) { l.addRow(u"图片"_s); }, u"图片"_s, 1, u"尚未保存设置"_s},
    {"sample picture", [](Layout& l) { l.picture(hosts::kDefaultPicture); }, u"图片"_s, 1, u"示例图片"_s},
    {"http link", [](Layout& l) { l.picture(u"https://img.example/p.jpg"_s, u"HTTP://shop.example/"_s); }, u"图片"_s, 1,
     u"http:// 开头"_s},
    {"qr code without number",
     [](Layout& l) { l.addRow(u"二维码"_s, {u"10"_s, u"10"_s, u"2"_s, u"https://shop.example/数字"_s, u""_s}); },
     u"二维码"_s, 1, u"没有填写数字"_s},
    {"flash video",
     [](Layout& l) { l.addRow(u"视频"_s, {u"10"_s, u"10"_s, u"350"_s, u"240"_s, u"https://v.example/1.swf"_s}); },
     u"视频"_s, 1, u"Flash"_s},
    {"past the right edge", [](Layout& l) { l.picture({}, {}, {900, 10}); }, u"图片"_s, 1, u"超出了模块"_s},
    {"above the top", [](Layout& l) { l.picture({}, {}, {10, -5}); }, u"图片"_s, 1, u"超出了模块"_s},
    {"past the bottom", [](Layout& l) { l.picture({}, {}, {10, 450}); }, u"图片"_s, 1, u"超出了模块"_s},
    {"letters in a size",
     [](Layout& l) {
         l.addRow(u"图片"_s, {u"10"_s, u"10"_s, u"abc"_s, u"100"_s, u"_blank"_s, u"https://img.example/p.jpg"_s, {}, {}, u"1"_s});
     },
     u"图片"_s, 1, u"宽度「abc」 不是数字"_s},
    {"a unit typed into a settings file",
     [](Layout& l) {
         const int r = l.search();
         // Rewrites only 距左 in the file search() wrote, so the unit is the one thing wrong.
         l.writeSettings(u"ss"_s, r, {{u"距左"_s, u"12px"_s}});
     },
     u"搜索"_s, 1, u"距左「12px」 不是数字"_s},
    {"double quote in an attribute", [](Layout& l) { l.picture(u"https://img.example/\"p.jpg"_s); }, u"图片"_s, 1,
     u"双引号"_s},
    {"outside gbk", [](Layout& l) { l.text(u"新品😀"_s); }, u"文字"_s, 1, u"GBK"_s},
    {"after a search box",
     [](Layout& l) {
         // The picture, added second, is number 2 though it is the only picture: the number counts
         // components across kinds.
         l.search();
         l.picture();
     },
     u"图片"_s, 2, u"排在 1 号搜索 之后"_s},
    {"text after a countdown is after it too",
     [](Layout& l) {
         const int r = l.addRow(u"倒计时"_s);
         l.writeSettings(u"djs"_s, r, {{u"宽度"_s, u"360"_s}, {u"高度"_s, u"90"_s}, {u"距左"_s, u"0"_s}, {u"距顶"_s, u"0"_s}});
         l.text(u"限时"_s);
     },
     u"文字"_s, 2, u"排在 1 号倒计时 之后"_s},
};

class LayoutCheck : public testing::TestWithParam<Case> {};

TEST_P(LayoutCheck, FindsWhatTheShopPageWillMakeOfIt) {
    Layout l;
    GetParam().build(l);
    const std::vector<Finding> findings = l.check();
    // The message prints the first finding only when there is one, so a wrong count shows what was
    // found without indexing an empty vector.
    ASSERT_EQ(findings.size(), 1u) << (findings.empty() ? std::string() : findingText(findings[0]).toStdString());
    EXPECT_EQ(findings[0].kind, GetParam().kind);
    EXPECT_EQ(findings[0].ordinal, GetParam().ordinal);
    EXPECT_TRUE(findings[0].message.contains(GetParam().says)) << findings[0].message.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Cases, LayoutCheck, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& i) {
                             // Test names may hold no spaces, so each space becomes an underscore.
                             std::string n = i.param.name;
                             std::replace(n.begin(), n.end(), ' ', '_');
                             return n;
                         });

TEST(LayoutCheck, CleanLayoutHasNothingToSay) {
    Layout l;
    l.picture();
    // At 850, 400 with 100 × 100 the picture ends exactly at 950, 500.
    l.picture(u"https://img.example/q.jpg"_s, {}, {850, 400});  // touching the corner is inside
    l.addRow(u"二维码"_s, {u"810"_s, u"360"_s, u"2"_s, u"https://shop.example/数字"_s, u"123"_s});
    l.addRow(u"喜欢"_s, {u"0"_s, u"0"_s, u"1"_s, u"https://item.example/1"_s});
    l.text(u"他说：\"好\"\n第二行"_s);  // a quote between tags is harmless
    // front() is only read when the expectation fails, that is when check() has found something.
    EXPECT_TRUE(l.check().empty()) << findingText(l.check().front()).toStdString();
}

TEST(LayoutCheck, CodeLeftOpenHarmsNothingWhenLast) {
    Layout l;
    l.picture();
    // The search box leaves its code open, which the after-a-search-box case reports for the next
    // component; with nothing after it there is nothing to report.
    l.search();
    EXPECT_TRUE(l.check().empty()) << findingText(l.check().front()).toStdString();
}

TEST(LayoutCheck, FindingsNameTheComponentByItsNumber) {
    Layout l;
    l.picture();
    const int r = l.addRow(u"图片"_s);
    const std::vector<Finding> findings = l.check();
    ASSERT_EQ(findings.size(), 1u);
    EXPECT_EQ(findings[0].row, r);
    EXPECT_EQ(findingText(findings[0]), u"2 号图片：尚未保存设置，生成代码时会被忽略：请点击它，在属性窗口里设置后点击 保存设置"_s);
}

}  // namespace
