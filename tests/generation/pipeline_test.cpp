/*
 * Drives the generation pipeline end to end over a one-row module layer and templates cut down to
 * bracket tags, so each result's code, preview page and status list can be compared whole. Each
 * test builds a fresh Fixture, sets module cells and component rows, and calls run, which passes
 * the layers, templates, random source and emitters to generate. The code holds the module text,
 * then component rows in row order, then the background layer's text rows, then a closing of three
 * div ends. A refusal leaves code and preview empty, and the reason appears in the status list.
 */
#include "components/image/picture.h"
#include "components/kinds.h"
#include "document/component_kind.h"
#include "generation/gbk.h"
#include "generation/pipeline.h"
#include "support/preview_page.h"

#include <gtest/gtest.h>

using namespace vitrine;
using namespace Qt::StringLiterals;

namespace {

// A layout and templates small enough to read every output whole.
struct Fixture {
    ComponentLayer components;
    BackgroundLayer background;
    // The module template is a bare <M>; the wrapper's tag holds placeholders, and its text ending
    // in the marker is where the code goes; each preview page is a tag around the marker.
    TemplateSet templates{u"<M>"_s, u"<W 总高 高度 偏移量 间距>Nirova软件735206914</W>"_s, u"<T>735206914</T>"_s,
                          u"<J>735206914</J>"_s};
    SeededRandom random{1};

    // Each fixture starts as a 950 by 500 module of the 专业版 edition with zero spacing, the base
    // the other tests change one cell at a time.
    Fixture() { setModule(u"专业版"_s, u"950"_s, u"500"_s, u"0"_s); }

    void setModule(const QString& edition, const QString& width, const QString& height, const QString& spacing) {
        background.setCell(0, modcol::Edition, edition);
        background.setCell(0, modcol::Width, width);
        background.setCell(0, modcol::Height, height);
        background.setCell(0, modcol::TopSpacing, spacing);
    }

    // When saved, columns 1 to 8 take left 10, top 20, width 300, height 200, target, picture
    // address, link and title, the values pictureBlock(10, 20) reproduces, and the Saved cell
    // marks the row for output; an unsaved row carries only its kind.
    int addPicture(bool saved) {
        const int r = components.appendRow();
        components.setCell(r, col::Kind, kind::Picture);
        if (saved) {
            const QStringList v = {u"10"_s, u"20"_s, u"300"_s, u"200"_s, u"_blank"_s, u"http://img/p.jpg"_s,
                                   u"http://shop/"_s, u"标题"_s};
            for (int c = 0; c < v.size(); ++c) components.setCell(r, c + 1, v[c]);
            components.setCell(r, col::Saved, u"1"_s);
        }
        return r;
    }

    // The text emitter can be swapped so text rows write a visible tag with their row number.
    GenerationResult run(Emitter text = textKind().emitter) {
        return generate({components, background, nullptr, templates, random, emitterFor, text});
    }
};

// The exact block a saved picture row yields; only left and top vary between rows.
QString pictureBlock(int left, int top) {
    return QStringLiteral(
               "<div class=\"most-footer footer-more-trigger\" style=\"z-index:2;top:%2px;left:%1px;width:300px;"
               "height:200px;padding: 0;border:0;background:none;\"><a href=\"http://shop/\" target=\"_blank\" "
               "title=\"标题\"><img src=\"http://img/p.jpg\" style=\"width:300px;height:200px\"></a></div>")
        .arg(left)
        .arg(top);
}

TEST(Pipeline, ModuleOffsetByWidth) {
    // The offset is half the difference from 950: (950 − 1920) / 2 = −485, (950 − 951) / 2 = −0.5
    // kept fractional, and (950 − 750) / 2 = 100.
    const std::pair<const char16_t*, const char*> cases[] = {
        {u"1920", "-485"}, {u"951", "-0.5"}, {u"950", "0"}, {u"750", "100"}};
    for (const auto& [width, offset] : cases) {
        Fixture f;
        f.templates.common = u"[偏移]"_s;
        f.setModule(u"专业版"_s, QString::fromUtf16(width), u"500"_s, u"0"_s);
        // The template is just the bracketed placeholder, so only its value and the closing
        // remain.
        EXPECT_EQ(f.run().code, u"["_s + QString::fromLatin1(offset) + u"]</div></div></div>"_s);
    }
}

// A module without a size collapses in the shop: refused like a module
// without its position, so the owner is told instead of shown a success.
TEST(Pipeline, ModuleWithoutSizeIsRefused) {
    // Empty, zero, negative and non-numeric widths, then empty and zero heights, each on its own
    // fixture.
    const std::pair<const char16_t*, const char16_t*> cases[] = {
        {u"", u"500"}, {u"0", u"500"}, {u"-5", u"500"}, {u"abc", u"500"}, {u"950", u""}, {u"950", u"0"}};
    for (const auto& [width, height] : cases) {
        Fixture f;
        f.templates.common = u"[宽度]"_s;
        f.setModule(u"专业版"_s, QString::fromUtf16(width), QString::fromUtf16(height), u"0"_s);
        const GenerationResult r = f.run();
        EXPECT_TRUE(r.refused) << QString::fromUtf16(width).toStdString();
        EXPECT_TRUE(r.code.isEmpty());
        EXPECT_EQ(r.statuses.last(), kStatusNoSize);
    }
    // A fractional positive size is enough not to be refused.
    Fixture f;
    f.setModule(u"专业版"_s, u"0.5"_s, u"1"_s, u"0"_s);
    EXPECT_FALSE(f.run().refused);
}

TEST(Pipeline, ModuleTextForEachEdition) {
    Fixture f;
    // Every module placeholder once, and the class placeholder in four spellings; the last repeats
    // the first spelling, and only its first occurrence is replaced.
    f.templates.common = u"宽度 总高 高度 距顶 #背景色 背景图 固定 平铺 上下 左右 偏移 Nirova版本 NIROVA版本 nirova版本 Nirova版本"_s;
    f.background.setCell(0, modcol::Colour, u"#FF0000"_s);
    f.background.setCell(0, modcol::Picture, u"http://bg"_s);

    f.setModule(u"天猫版"_s, u"950"_s, u"600"_s, u"20"_s);
    // The total height is height plus spacing, 600 + 20 = 620, and this edition puts one class
    // where the professional edition puts two.
    EXPECT_EQ(f.run().code, u"950 620 600 20 #FF0000 http://bg scroll no-repeat top center 0 sn-simple-logo "
                            u"sn-simple-logo sn-simple-logo Nirova版本</div></div></div>"_s);

    f.setModule(u"专业版"_s, u"950"_s, u"600"_s, u""_s);  // spacing never saved: adds nothing, placed empty
    // With no spacing the total height equals the height, 600, and the spacing placeholder becomes
    // empty, leaving two spaces.
    EXPECT_EQ(f.run().code, u"950 600 600  #FF0000 http://bg scroll no-repeat top center 0 most-footer "
                            u"footer-more-trigger most-footer footer-more-trigger most-footer footer-more-trigger "
                            u"Nirova版本</div></div></div>"_s);

    f.setModule(u"旗舰版"_s, u"950"_s, u"600"_s, u"5"_s);  // an unknown edition keeps the class placeholder
    const GenerationResult other = f.run();
    EXPECT_TRUE(other.code.contains(u"偏移"_s) == false);
    EXPECT_TRUE(other.code.contains(u"0 Nirova版本 NIROVA版本"_s));
    // Besides keeping the class placeholders, the unknown edition gets no preview page.
    EXPECT_TRUE(other.preview.isEmpty());
}

TEST(Pipeline, BasicEditionWrapsTheCode) {
    Fixture f;
    // Inside the wrap the module's total height is 500 and its spacing 0, while the wrap's tag
    // gets 530 and 30: the spacing moves onto the wrap.
    f.templates.common = u"<M 总高 距顶>"_s;
    f.setModule(u"基础版"_s, u"950"_s, u"500"_s, u"30"_s);
    GenerationResult r = f.run();
    EXPECT_EQ(r.code, u"<W 530 500 -200 30><M 500 0></div></div></div></W>"_s);
    // The preview lays the code into the column that the wrap's offset is
    // written for.
    const auto page = testsupport::splitPreview(r.preview);
    EXPECT_EQ(page.code, QByteArray("<W 530 500 -200 30><M 500 0></div></div></div></W>"));
    EXPECT_TRUE(page.before.startsWith("<J><div style=\"width:750px;margin:0 0 0 200px;"));
    EXPECT_EQ(page.after, QByteArray("</div></J>"));

    // At width 951 the wrap's offset becomes −574, and the preview column's left margin follows it
    // to 574px.
    f.setModule(u"基础版"_s, u"951"_s, u"500"_s, u"30"_s);
    r = f.run();
    EXPECT_TRUE(r.code.startsWith(u"<W 530 500 -574 30>"_s));
    EXPECT_TRUE(testsupport::splitPreview(r.preview).before.startsWith("<J><div style=\"width:750px;margin:0 0 0 574px;"));

    f.setModule(u"专业版"_s, u"951"_s, u"500"_s, u"30"_s);  // no column for the other editions
    EXPECT_EQ(testsupport::splitPreview(f.run().preview).before, QByteArray("<J>"));
}

// A saved picture does not stop the refusal; the statuses end right after the module step.
TEST(Pipeline, RefusesWithoutHorizontalPosition) {
    Fixture f;
    f.addPicture(true);
    f.background.setCell(0, modcol::HorizontalPosition, QString());
    const GenerationResult r = f.run();
    EXPECT_TRUE(r.refused);
    EXPECT_TRUE(r.code.isEmpty());
    EXPECT_TRUE(r.preview.isEmpty());
    EXPECT_EQ(r.statuses, QStringList({kStatusModule, kStatusRefused}));
}

// Rows: a saved picture, an unsaved picture, a left arrow with no values, a saved picture moved to
// left 77, then two text rows after the module row of the background layer.
TEST(Pipeline, ComponentsInRowOrderThenTextsThenClosing) {
    Fixture f;
    f.addPicture(true);
    f.addPicture(false);
    const int arrow = f.components.appendRow();
    f.components.setCell(arrow, col::Kind, kind::LeftArrow);
    const int third = f.addPicture(true);
    f.components.setCell(third, col::Left, u"77"_s);
    for (int i = 0; i < 2; ++i) f.background.setCell(f.background.appendRow(), col::Kind, kind::Text);

    // The emitter writes its row number, showing that texts come after all components, in row
    // order 1 and 2.
    const GenerationResult r = f.run([](EmitContext& ctx) { ctx.append("[T" + std::to_string(ctx.row()) + "]"); });
    EXPECT_FALSE(r.refused);
    // The unsaved picture and the bare arrow row add nothing to the code.
    EXPECT_EQ(r.code, u"<M>"_s + pictureBlock(10, 20) + pictureBlock(77, 20) + u"[T1][T2]</div></div></div>"_s);
    const auto page = testsupport::splitPreview(r.preview);
    // Joined again, the preview is the page template around the code, in GBK bytes.
    EXPECT_EQ(page.before + page.code + page.after, QByteArray::fromStdString(toGbk(u"<J>"_s + r.code + u"</J>"_s)));
    // The skipped rows leave a single status between the components step and the end.
    EXPECT_EQ(r.statuses, QStringList({kStatusModule, kStatusComponents, kUnsavedSkipText, kStatusDone}));
    // Running a text emitter leaves the started state; with no text rows it stays empty, as the
    // next test checks.
    EXPECT_EQ(r.emitterState, kEmitterStarted);
}

TEST(Pipeline, TheTextLoopStopsAtTheFirstEmptyRow) {
    Fixture f;
    f.background.setCell(f.background.appendRow(), col::Kind, kind::Text);
    f.background.appendRow();  // an empty row closes the code
    f.background.setCell(f.background.appendRow(), col::Kind, kind::Text);
    const GenerationResult r = f.run([](EmitContext& ctx) { ctx.append("[T" + std::to_string(ctx.row()) + "]"); });
    // Row 3 is never emitted, because the loop ended at row 2.
    EXPECT_EQ(r.code, u"<M>[T1]</div></div></div>"_s);
}

// Without components or texts, the code is the module template and the closing alone.
TEST(Pipeline, NoComponentsAndTwoRunsAlike) {
    Fixture f;
    const GenerationResult first = f.run();
    EXPECT_EQ(first.code, u"<M></div></div></div>"_s);
    EXPECT_TRUE(first.emitterState.isEmpty());
    f.addPicture(true);
    // Two runs on the same fixture, sharing its random source, give equal code and preview.
    const GenerationResult a = f.run();
    const GenerationResult b = f.run();
    EXPECT_EQ(a.code, b.code);
    EXPECT_EQ(a.preview, b.preview);
}

TEST(Pipeline, EmptyTemplatesStillGenerate) {
    Fixture f;
    f.templates = TemplateSet{};
    f.addPicture(true);
    GenerationResult r = f.run();
    // With all templates empty the picture block and closing still come out, but no preview page
    // is made.
    EXPECT_EQ(r.code, pictureBlock(10, 20) + u"</div></div></div>"_s);
    EXPECT_TRUE(r.preview.isEmpty());
    EXPECT_EQ(r.statuses.back(), kStatusDone);

    f.setModule(u"基础版"_s, u"950"_s, u"500"_s, u"0"_s);
    r = f.run();
    EXPECT_TRUE(r.code.isEmpty());  // the empty wrapper takes the code's place
}

// With the built-in templates the picture block ends the code just before the closing; the GBK
// code equals the encoded text and the code the preview carries.
TEST(Pipeline, SavedPictureInsideBuiltinModule) {
    Fixture f;
    f.templates = builtinTemplates();
    f.addPicture(true);
    const GenerationResult r = f.run();
    const QString block = pictureBlock(10, 20);
    ASSERT_TRUE(r.code.contains(block));
    EXPECT_TRUE(r.code.endsWith(block + u"</div></div></div>"_s));
    EXPECT_EQ(r.codeGbk, toGbk(r.code));
    EXPECT_EQ(testsupport::splitPreview(r.preview).code, QByteArray::fromStdString(r.codeGbk));
}

TEST(Pipeline, CharactersOutsideGbkReachThePageAsReferences) {
    Fixture f;
    const int r = f.addPicture(true);
    f.components.setCell(r, picture::Title, u"新品😀"_s);
    const GenerationResult out = f.run();
    // A title character outside GBK appears as its numeric reference already in the text form of
    // the code.
    EXPECT_TRUE(out.code.contains(u"title=\"新品&#128512;\""_s));
}

}  // namespace
