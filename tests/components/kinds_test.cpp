// What holds for every kind of the registry alike.

#include "components/kinds.h"
#include "support/emitter_fixture.h"

#include <gtest/gtest.h>
#include <map>

using namespace vitrine;
using namespace testsupport;
using namespace Qt::StringLiterals;

namespace {

const QString kPictureSkip = u"发现未保存设置的图片组件，已被忽略..."_s;

// What marks a component as saved, per kind: a row column, or the width key
// of its settings file; and the text its skip shows.
struct SaveMark {
    int column = -1;  // -1: the settings file's "宽度"
    QString skipText = kPictureSkip;
};

const std::map<QString, SaveMark>& saveMarks() {
    static const std::map<QString, SaveMark> marks{
        {u"图片"_s, {col::Left}},
        {u"轮播"_s, {-1, u"发现未保存设置的轮播组件，已被忽略..."_s}},
        {u"放大镜"_s, {col::Left}},
        {u"双面图"_s, {col::Left}},
        {u"倒计时"_s, {}},
        {u"旺旺群"_s, {col::Width}},
        {u"购物车"_s, {col::Width}},
        {u"二维码"_s, {col::Width}},
        {u"客服"_s, {col::Width}},
        {u"视频"_s, {col::Width}},
        {u"搜索"_s, {}},
        {u"文字"_s, {}},
        {u"分享"_s, {col::Width}},
        {u"收藏"_s, {col::Width}},
        {u"喜欢"_s, {col::Width}},
        {u"关注"_s, {col::Width}},
    };
    return marks;
}

// A component is left out of the code, with its kind's text, until its save
// mark is there; nothing else of the row or the file counts (not even the
// saved flag), and a skipped component draws no random number. With the
// mark, the same component is generated.
TEST(Kinds, EveryKindIsSkippedUntilItsSaveMarkIsThere) {
    int emitting = 0;
    for (const KindInfo* k : kindRegistry()) {
        if (!k->emitter) continue;  // its code is another kind's
        ++emitting;
        const std::string name = k->kind.toStdString();
        ASSERT_TRUE(saveMarks().contains(k->kind)) << name;
        const SaveMark& mark = saveMarks().at(k->kind);
        const bool text = k->layer == KindLayer::Background;

        EmitterFixture f;
        auto addRow = [&] {
            if (!text) return f.addRow(k->kind);
            const int r = f.background.appendRow();
            f.background.setCell(r, col::Kind, k->kind);
            return r;
        };
        auto run = [&](int row) { return text ? f.runText(k->emitter, row) : f.run(k->emitter, row); };
        Layer& layer = text ? static_cast<Layer&>(f.background) : static_cast<Layer&>(f.components);

        // Never saved; everything but the mark; the same with the mark.
        const int never = addRow(), almost = addRow(), marked = addRow();
        for (const int row : {almost, marked}) {
            for (int c = 1; c <= 11; ++c)
                if (c != mark.column || row == marked) layer.setCell(row, c, c == col::Saved ? u"1"_s : u"20"_s);
            if (!k->settingsPrefix.isEmpty())
                f.writeSettings(k->settingsPrefix, row,
                                {{u"高度"_s, u"30"_s}, {u"距左"_s, u"1"_s}, {u"距顶"_s, u"2"_s},
                                 {u"宽度"_s, mark.column < 0 && row == almost ? QString() : u"20"_s}});
        }
        for (const int row : {never, almost}) {
            const Emitted out = run(row);
            EXPECT_TRUE(out.bytes.empty()) << name << " row " << row;
            EXPECT_EQ(out.statuses, QStringList{mark.skipText}) << name << " row " << row;
        }
        EXPECT_TRUE(f.random.ranges.empty()) << name;

        // The mark alone makes the difference.
        const Emitted saved = run(marked);
        EXPECT_FALSE(saved.bytes.empty()) << name;
        EXPECT_FALSE(saved.statuses.contains(mark.skipText)) << name;
    }
    EXPECT_EQ(emitting, static_cast<int>(saveMarks().size()));
}

}  // namespace
