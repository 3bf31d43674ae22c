#include "generation/gbk.h"
#include "generation/text_rules.h"

#include <gtest/gtest.h>

#include <memory>
#include <span>

#include <string>
#include <utility>
#include <vector>

using namespace vitrine;
using namespace Qt::StringLiterals;

namespace {

std::string g(const char16_t* s) { return toGbk(QStringView(s)); }

struct ReplaceCase {
    const char* name;
    std::string text, placeholder, value;
    int count;
    std::string expected;
    friend void PrintTo(const ReplaceCase& c, std::ostream* os) { *os << c.name; }
};

class ReplaceTest : public ::testing::TestWithParam<ReplaceCase> {};

TEST_P(ReplaceTest, FillsAsTheRuleSays) {
    const ReplaceCase& c = GetParam();
    EXPECT_EQ(Replace(c.text, c.placeholder, c.value, c.count), c.expected) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReplaceTest,
    ::testing::Values(
        ReplaceCase{"first occurrences up to the count", g(u"宽度/宽度/宽度"), g(u"宽度"), "300", 2, g(u"300/300/宽度")},
        ReplaceCase{"count zero replaces nothing", "aXa", "X", "y", 0, "aXa"},
        ReplaceCase{"empty text", "", "X", "y", 1, ""},
        ReplaceCase{"empty placeholder", "abc", "", "y", 1, "abc"},
        ReplaceCase{"empty value removes the placeholder", g(u"href=\"#链接\""), g(u"#链接"), "", 1, "href=\"\""},
        ReplaceCase{"letters match in the other case", g(u"NIROVA版本 nirova版本"), g(u"Nirova版本"), "x", 2, "x x"},
        ReplaceCase{"every ASCII letter compares in either case", "aBc", "ABC", "z", 1, "z"},
        ReplaceCase{"inserted text is not rescanned", "XX", "X", "XX", 5, "XXXX"},
        ReplaceCase{"matches do not overlap", "aaaa", "aa", "b", 5, "bb"},
        // 0x81 0x41 is one character; its second byte is the letter A and must not match on its own.
        ReplaceCase{"no match at the second byte of a character", "\x81\x41", "A", "z", 1, "\x81\x41"},
        ReplaceCase{"a match right after a two-byte character", "\x81\x41" "A", "A", "z", 1, "\x81\x41z"},
        // The second byte of a character still compares letters in either case.
        ReplaceCase{"trail byte letters equal in either case", "\x81\x61", "\x81\x41", "z", 1, "z"},
        ReplaceCase{"a lone lead byte at the end", "ab\xB0", "b", "c", 1, "ac\xB0"},
        ReplaceCase{"value holding a later placeholder", g(u"#链接 提示"), g(u"#链接"), g(u"a提示"), 1, g(u"a提示 提示")}),
    [](const auto& info) { return std::to_string(info.index); });

TEST(ReplaceTest, LaterCallsSeeEarlierValues) {
    // A link that contains the title's placeholder is itself changed by the title's call.
    TemplateFill fill(QStringView(u"<a href=\"#链接\" title=\"提示\">"));
    fill.replace(u"#链接", u"http://x/?q=提示", 1).replace(u"提示", u"T", 1);
    EXPECT_EQ(fromGbk(fill.bytes()), QStringLiteral("<a href=\"http://x/?q=T\" title=\"提示\">"));
}

// A template filled again and again with the same calls: plain values
// first, then values that meet a later call's placeholder, then plain ones
// again. Every fill gives what Replace gives call after call, whatever the
// fills before it were.
struct FillCase {
    const char* name;
    std::string templ;
    std::vector<std::pair<std::string, int>> calls;  // placeholder, count
    std::vector<std::string> plain, meeting;         // a value per call
    std::string plainResult, meetingResult;
    bool asText = false;  // the calls as emitters make them, with text
    friend void PrintTo(const FillCase& c, std::ostream* os) { *os << c.name; }
};

class TemplateFillTest : public ::testing::TestWithParam<FillCase> {};

std::string fillWith(const FillCase& c, const std::string& templ, const std::vector<std::string>& values) {
    TemplateFill fill(std::string_view{templ});
    for (std::size_t k = 0; k < c.calls.size(); ++k) {
        if (c.asText)
            fill.replace(fromGbk(c.calls[k].first), fromGbk(values[k]), c.calls[k].second);
        else
            fill.replaceBytes(c.calls[k].first, values[k], c.calls[k].second);
    }
    return fill.take();
}

TEST_P(TemplateFillTest, GivesWhatTheRuleGivesCallAfterCall) {
    const FillCase& c = GetParam();
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(fillWith(c, c.templ, c.plain), c.plainResult) << c.name << " round " << round;
        EXPECT_EQ(fillWith(c, c.templ, c.meeting), c.meetingResult) << c.name << " round " << round;
    }
    // The same template bytes at another address.
    const std::string copy = c.templ;
    EXPECT_EQ(fillWith(c, copy, c.meeting), c.meetingResult) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TemplateFillTest,
    ::testing::Values(
        FillCase{"a value holding a later placeholder is filled by it", g(u"<a href=\"#链接\" title=\"提示\">"),
                 {{g(u"#链接"), 1}, {g(u"提示"), 1}}, {"http://x/", "T"}, {g(u"http://x/?q=提示"), "T"},
                 "<a href=\"http://x/\" title=\"T\">", g(u"<a href=\"http://x/?q=T\" title=\"提示\">"), true},
        FillCase{"an empty value joins the text around it", g(u"宽@@度 宽度"), {{"@@", 1}, {g(u"宽度"), 1}}, {"x", "9"},
                 {"", "9"}, g(u"宽x度 9"), g(u"9 宽度")},
        FillCase{"a value ending in the first half of a later placeholder", g(u"<v>度 宽度"), {{"<v>", 1}, {g(u"宽度"), 1}},
                 {"w", "9"}, {g(u"宽"), "9"}, g(u"w度 9"), g(u"9 宽度")},
        FillCase{"a value starting with the second half of a later placeholder", g(u"宽<v> 宽度"),
                 {{"<v>", 1}, {g(u"宽度"), 1}}, {"px", "9"}, {g(u"度px"), "9"}, g(u"宽px 9"), g(u"9px 宽度")},
        FillCase{"a later placeholder held whole by a value, counted first", g(u"<v> 宽度 宽度"),
                 {{"<v>", 1}, {g(u"宽度"), 2}}, {"a", "9"}, {g(u"[宽度]"), "9"}, "a 9 9", g(u"[9] 9 宽度")},
        // 0xB0 left alone takes the next byte as its second: the "A" after
        // it is no longer where a character starts.
        FillCase{"a value ending inside a character", "<v>AB A", {{"<v>", 1}, {"A", 1}}, {"z", "y"}, {"\xB0", "y"},
                 "zyB A", "\xB0" "AB y"},
        // 0x81 0x41 is one character whose second byte is the letter A.
        FillCase{"no match at the second byte of a character inside a value", "<v> A", {{"<v>", 1}, {"a", 1}},
                 {"z", "y"}, {"\x81" "A", "y"}, "z y", "\x81" "A y"},
        FillCase{"letters of a value equal in either case", g(u"<v> nirova版本"), {{"<v>", 1}, {g(u"Nirova版本"), 1}},
                 {"x", "sn"}, {g(u"NIROVA版本"), "sn"}, g(u"x sn"), g(u"sn nirova版本")}),
    [](const auto& info) { return std::to_string(info.index); });

// A form's fills, one after another as a generation makes them, each with
// the calls noted after the form's where it has any: every fill gives what
// the calls give one by one, whatever the fills before it were.
struct FormFill {
    std::vector<QString> values;
    std::vector<std::pair<QString, QString>> more;  // placeholder, value; count 1
    QString expected;
};
struct FormCase {
    const char* name;
    QString templ;
    std::vector<std::pair<QString, int>> calls;  // placeholder, count
    std::vector<FormFill> fills;
    friend void PrintTo(const FormCase& c, std::ostream* os) { *os << c.name; }
};

class FillFormTest : public ::testing::TestWithParam<FormCase> {};

TEST_P(FillFormTest, GivesWhatItsCallsGiveOneByOne) {
    const FormCase& c = GetParam();
    // A kind's template and form live as long as the program.
    static std::vector<std::unique_ptr<QString>> texts;
    static std::vector<std::unique_ptr<GbkTemplate>> templates;
    static std::vector<std::unique_ptr<FillForm>> forms;
    texts.push_back(std::make_unique<QString>(c.templ));
    templates.push_back(std::make_unique<GbkTemplate>(*texts.back()));
    std::vector<FillForm::Call> calls;
    for (const auto& [placeholder, count] : c.calls) calls.push_back({placeholder, count});
    forms.push_back(std::make_unique<FillForm>(*templates.back(), std::span<const FillForm::Call>(calls)));
    for (int round = 0; round < 2; ++round) {
        for (std::size_t f = 0; f < c.fills.size(); ++f) {
            const FormFill& fill = c.fills[f];
            const std::vector<QStringView> values(fill.values.begin(), fill.values.end());
            TemplateFill filled(*forms.back(), std::span<const QStringView>(values));
            for (const auto& [placeholder, value] : fill.more) filled.replace(placeholder, value, 1);
            EXPECT_EQ(fromGbk(filled.take()).toStdString(), fill.expected.toStdString())
                << c.name << ", round " << round << ", fill " << f;
        }
    }
}

QString manyPlaceholders(int n) {
    QString text;
    for (int i = 0; i < n; ++i) text += u"<p"_s + QString::number(i) + u'>';
    return text;
}

std::vector<std::pair<QString, int>> manyCalls(int n) {
    std::vector<std::pair<QString, int>> calls;
    for (int i = 0; i < n; ++i) calls.emplace_back(u"<p"_s + QString::number(i) + u'>', 1);
    return calls;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FillFormTest,
    ::testing::Values(
        FormCase{"values that meet a later placeholder, or none",
                 u"<a href=\"#链接度\" title=\"提示\" style=\"width:宽度px\">"_s,
                 {{u"#链接"_s, 1}, {u"提示"_s, 1}, {u"宽度"_s, 1}},
                 {{{u"http://x/"_s, u"T"_s, u"9"_s}, {}, u"<a href=\"http://x/度\" title=\"T\" style=\"width:9px\">"_s},
                  {{u"http://x/?q=提示"_s, u"T"_s, u"9"_s}, {}, u"<a href=\"http://x/?q=T度\" title=\"提示\" style=\"width:9px\">"_s},
                  {{u"宽"_s, u"度"_s, u"9"_s}, {}, u"<a href=\"9\" title=\"度\" style=\"width:宽度px\">"_s},
                  {{u"http://y/"_s, u""_s, u"宽度"_s}, {}, u"<a href=\"http://y/度\" title=\"\" style=\"width:宽度px\">"_s}}},
        // letters equal in either case: "A" first meets the "a" in front
        FormCase{"calls that replace nothing are no calls", u"a=A b=B"_s, {{u"A"_s, 1}, {u""_s, 1}, {u"B"_s, 0}, {u"b"_s, 1}},
                 {{{u"1"_s, u"x"_s, u"y"_s, u"2"_s}, {}, u"1=A 2=B"_s}}},
        FormCase{"more calls after the form's, or none, or others",
                 u"<i>宽度</i><b>链接</b><u>提示</u>"_s, {{u"宽度"_s, 1}},
                 {{{u"9"_s}, {{u"链接"_s, u"L"_s}, {u"提示"_s, u"T"_s}}, u"<i>9</i><b>L</b><u>T</u>"_s},
                  {{u"9"_s}, {}, u"<i>9</i><b>链接</b><u>提示</u>"_s},
                  {{u"8"_s}, {{u"提示"_s, u"链接"_s}, {u"链接"_s, u"L"_s}}, u"<i>8</i><b>L</b><u>链接</u>"_s},
                  {{u"7"_s}, {{u"链接"_s, u"L"_s}, {u"提示"_s, u"T"_s}}, u"<i>7</i><b>L</b><u>T</u>"_s}}},
        FormCase{"more calls than a fill holds at once", manyPlaceholders(70), manyCalls(70),
                 {{[] {
                       std::vector<QString> v;
                       for (int i = 0; i < 70; ++i) v.push_back(QString::number(i % 10));
                       return v;
                   }(),
                   {},
                   [] {
                       QString t;
                       for (int i = 0; i < 70; ++i) t += QString::number(i % 10);
                       return t;
                   }()}}}),
    [](const auto& info) { return std::to_string(info.index); });

// Two forms of one template that start alike: a fill of one never takes the
// plan the other made.
TEST(FillFormTest, FormsThatStartAlike) {
    static const QString text = u"[宽度][高度][距左]"_s;
    static const GbkTemplate templ(text);
    static const FillForm sizes(templ, {{u"宽度", 1}, {u"高度", 1}});
    static const FillForm place(templ, {{u"宽度", 1}, {u"距左", 1}});
    // Each twice in a row, so that the second fill knows the first's plan.
    for (const FillForm* form : {&sizes, &sizes, &place, &place, &sizes, &place}) {
        TemplateFill fill(*form, {u"1", u"2"});
        EXPECT_EQ(fromGbk(fill.take()), form == &sizes ? u"[1][2][距左]"_s : u"[1][高度][2]"_s);
    }
}

// A part filled on its own and put into the whole as a value gives what its
// text would give as bytes: filled by a plan, by the rule (a value that
// meets a later placeholder of the part), or not filled at all.
TEST(ReplaceTest, APartFilledIntoTheWhole) {
    static const QString partText = u"<li title=\"提示\">宽度</li>"_s;
    static const GbkTemplate part(partText);
    static const QString wholeText = u"<ul>[1][2]</ul><i>宽度</i>"_s;
    static const GbkTemplate whole(wholeText);
    struct Case {
        const char* name;
        QString title, width;
        bool filled;
        QString expected;
    };
    const Case cases[] = {
        {"plain values", u"T"_s, u"9"_s, true, u"<ul><li title=\"T\">9</li>[2]</ul><i>8</i>"_s},
        // the whole's later call meets the part's text first
        {"a value holding a later placeholder", u"宽度"_s, u"9"_s, true, u"<ul><li title=\"9\">8</li>[2]</ul><i>宽度</i>"_s},
        {"an empty value", u""_s, u"9"_s, true, u"<ul><li title=\"\">9</li>[2]</ul><i>8</i>"_s},
        {"the part as it is", {}, {}, false, u"<ul><li title=\"提示\">8</li>[2]</ul><i>宽度</i>"_s},
    };
    for (int round = 0; round < 2; ++round) {
        for (const Case& c : cases) {
            TemplateFill one(part);
            if (c.filled) one.replace(u"提示", c.title, 1).replace(u"宽度", c.width, 1);
            TemplateFill all(whole);
            all.replaceBytes(g(u"[1]"), one, 1).replace(u"宽度", u"8", 1);
            EXPECT_EQ(fromGbk(all.take()).toStdString(), c.expected.toStdString()) << c.name << ", round " << round;
            EXPECT_EQ(one.bytes(), "") << c.name;
        }
    }
}

TEST(ReplaceTest, FewerCallsAfterALongerFillOfTheSameTemplate) {
    // A fill remembers which calls of the last fill of its template took
    // their values as they are; a fill with fewer calls than that one must
    // not look for calls it does not have.
    const std::string templ = "1 2 3 4";
    auto fill = [&](int calls) {
        TemplateFill f(std::string_view{templ});
        const std::pair<const char*, const char*> all[] = {{"1", "a"}, {"2", "b"}, {"3", "[4]"}, {"4", "d"}};
        for (int k = 0; k < calls; ++k) f.replaceBytes(all[k].first, all[k].second, 1);
        return f.take();
    };
    for (int round = 0; round < 4; ++round) {
        EXPECT_EQ(fill(4), "a b [d] 4") << "round " << round;
        EXPECT_EQ(fill(2), "a b 3 4") << "round " << round;
        EXPECT_EQ(fill(2), "a b 3 4") << "round " << round;
    }
}

TEST(ReplaceTest, ThousandsOfPlaceholdersFromElsewhere) {
    // The program keeps each placeholder it has converted; text from
    // elsewhere brings ever new ones, which are dropped now and then, but
    // never from under a fill that still has calls to carry out.
    const std::string templ = g(u"<a title=\"提示\" href=\"#链接\">");
    TemplateFill open(std::string_view{templ});
    open.replace(QStringView(u"提示").toString(), u"T", 1);
    for (int round = 0; round < 2; ++round) {
        for (int i = 0; i < 9000; ++i) {
            const QString ph = QStringLiteral("词") + QString::number(i);
            TemplateFill other(templ + toGbk(ph));
            other.replace(ph, u"x", 1).replace(QStringView(u"#链接").toString(), u"L", 1);
            ASSERT_EQ(other.take(), g(u"<a title=\"提示\" href=\"L\">x")) << "round " << round << ", " << i;
        }
        if (round == 0) {
            open.replace(QStringView(u"#链接").toString(), u"L", 1);
            EXPECT_EQ(open.take(), g(u"<a title=\"T\" href=\"L\">"));
        }
    }
}

TEST(NumberFormat, Examples) {
    const std::pair<double, const char*> cases[] = {
        {620, "620"},
        {-485, "-485"},
        {-0.5, "-0.5"},
        {600.5, "600.5"},
        {100, "100"},
        {475, "475"},
        {-0.0, "0"},
        {0.1 + 0.2, "0.3"},
        {1234567890123.4, "1234567890123"},
        {9999999999999.0, "9999999999999"},
        {1e13, "1e+013"},
        {12345678901234.0, "1.234567890123e+013"},
        {0.0001, "0.0001"},
        {0.00001, "1e-005"},
        {-2.5e-7, "-2.5e-007"},
        {1e300, "1e+300"},
    };
    for (const auto& [value, expected] : cases) EXPECT_EQ(formatNumber(value), QString::fromLatin1(expected)) << value;
    EXPECT_EQ(formatInteger(-12), QStringLiteral("-12"));
}

TEST(TextToNumber, IntegersAndNumbers) {
    struct Case {
        const char16_t* text;
        int integer;
        double number;
    };
    const Case cases[] = {
        {u"", 0, 0},
        {u"12px", 12, 12},
        {u"1.5", 1, 1.5},
        {u"  -7", -7, -7},
        {u"+5", 5, 5},
        {u"abc", 0, 0},
        {u"-", 0, 0},
        {u"１２", 12, 12},           // full-width digits
        {u"１．５", 1, 1.5},         // full-width point
        {u"　３", 3, 3},             // ideographic space
        {u"\n42", 42, 42},           // pasted with the line before it
        {u"\r\n\t 7.5", 7, 7.5},
        {u"\v\f-3", -3, -3},          // vertical tab, form feed
        {u"\u00A0 8", 8, 8},         // no-break space
        {u"4\n2", 4, 4},             // a blank ends the number
        {u"－４", -4, -4},           // full-width minus
        {u"1e3", 1, 1000},
        {u"1e", 1, 1},
        {u"2E-2x", 2, 0.02},
        {u".5", 0, 0.5},
        {u"5.", 5, 5},
        {u"1e999", 1, 0},            // out of range reads as nothing
        {u"99999999999", 2147483647, 99999999999.0},
        {u"-99999999999", -2147483647 - 1, -99999999999.0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(textToInteger(c.text), c.integer) << QString::fromUtf16(c.text).toStdString();
        EXPECT_DOUBLE_EQ(textToNumber(c.text), c.number) << QString::fromUtf16(c.text).toStdString();
    }
}

TEST(ColourToText, RedInTheLowByte) {
    EXPECT_EQ(colourToText(255 | (128 << 8) | (0 << 16)), QStringLiteral("#FF8000"));
    EXPECT_EQ(colourToText(0xFF0000), QStringLiteral("#0000FF"));
    EXPECT_EQ(colourToText(10 | (187 << 8) | (204 << 16)), QStringLiteral("#0ABBCC"));
    EXPECT_EQ(colourToText(65280), QStringLiteral("#00FF00"));
    EXPECT_EQ(colourToText(33023), QStringLiteral("#FF8000"));
}

}  // namespace
