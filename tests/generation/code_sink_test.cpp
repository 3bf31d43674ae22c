#include "generation/code_sink.h"
#include "generation/gbk.h"
#include "generation/preview.h"
#include "generation/text_rules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace vitrine;
using namespace Qt::StringLiterals;

namespace {

// The page text of `code` as the preview page carries it, written out plainly.
std::string escaped(const std::string& code) {
    std::string out;
    for (const char c : code) {
        if (c == '&')
            out += "&amp;";
        else if (c == '<')
            out += "&lt;";
        else
            out += c;
    }
    return out;
}

// What the sink made must be what converting the whole code gives.
void expectFormsOf(CodeSink& sink, const std::string& code) {
    EXPECT_EQ(sink.code(), code);
    const QByteArray page = sink.takePage("[after]");
    EXPECT_EQ(page.toStdString(), "[before]" + escaped(code) + "[after]");
    EXPECT_EQ(sink.takeText(), fromGbk(code));
    EXPECT_EQ(sink.takeCode(), code);
}

// Bytes appended piece by piece, split wherever a piece may end: inside a
// pair, before a trail that makes no pair, at a lone last byte.
TEST(CodeSink, PiecesMakeTheFormsOfTheWhole) {
    const std::vector<std::vector<std::string>> cases = {
        {"<a href=\"x&y\">", "", "</a>"},
        {"\xD6", "\xD0\xCE\xC4"},          // 中文, its first pair split
        {"ab\xD6"},                        // a first byte ends the code
        {"\x81", " <"},                    // a first byte and a byte that makes no pair
        {"\x80\xFF", "\xFF", "x"},         // bytes that never start a pair
        {"\xD6", "", "\xD0"},              // an empty piece between the halves
        {std::string(100, 'a') + "&", "<" + std::string(70, 'b'), "\xC4\xE3"},
    };
    for (const auto& pieces : cases) {
        CodeSink sink(true, "[before]", 4);
        std::string code;
        for (const std::string& piece : pieces) {
            sink.append(piece);
            code += piece;
        }
        SCOPED_TRACE(code);
        expectFormsOf(sink, code);
    }
}

// Template fills appended as an emitter appends them, each twice so that the
// second time a plan fills them; values that need escaping, characters
// outside ASCII and a value ending in the first byte of a pair.
TEST(CodeSink, FillsMakeTheFormsOfTheirBytes) {
    struct Call {
        std::u16string placeholder, value;
    };
    struct Case {
        const char16_t* templ;
        std::vector<Call> calls;
        std::string bytesPlaceholder, bytesValue;  // one more call with GBK bytes
    };
    const Case cases[] = {
        {u"<p title=\"标题\">内容</p>", {{u"标题", u"a&b<c"}, {u"内容", u"中文😀"}}, {}, {}},
        {u"<i>宽度</i><b>高度</b>", {{u"宽度", u"1"}, {u"高度", u""}}, {}, {}},
        {u"<s>片</s>\u4E2D", {}, "\xC6\xAC", "\xD6"},  // the value ends in a first byte
        {u"<a>链接</a>", {{u"链接", std::u16string{u'\u00FF', char16_t{0xD800}, u'x'}}}, "a", "&&"},
    };
    for (const Case& c : cases) {
        CodeSink sink(true, "[before]", 16);
        std::string code;
        for (int round = 0; round < 3; ++round) {
            TemplateFill fill{QStringView(c.templ)};
            std::string expected = toGbk(QStringView(c.templ));
            for (const Call& call : c.calls) {
                fill.replace(QStringView(call.placeholder), QStringView(call.value), 1);
                expected = Replace(expected, toGbk(QStringView(call.placeholder)), toGbk(QStringView(call.value)), 1);
            }
            if (!c.bytesPlaceholder.empty()) {
                fill.replaceBytes(c.bytesPlaceholder, c.bytesValue, 1);
                expected = Replace(expected, c.bytesPlaceholder, c.bytesValue, 1);
            }
            fill.appendTo(sink);
            code += expected;
        }
        SCOPED_TRACE(code);
        expectFormsOf(sink, code);
    }
}

// Without the other forms the sink keeps the bytes alone.
TEST(CodeSink, BytesAlone) {
    CodeSink sink(false, "[before]", 0);
    sink.append("a<b");
    TemplateFill fill(std::string_view("x&y"));
    fill.replace(u"x", u"\u4E2D", 1);
    fill.appendTo(sink);
    EXPECT_FALSE(sink.forms());
    EXPECT_EQ(sink.takeCode(), "a<b\xD6\xD0&y");
}

}  // namespace
