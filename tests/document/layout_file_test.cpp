/*
 * Checks that writeLayoutFile and readLayoutFile round-trip a layout exactly. It also checks that
 * readLayoutFile rejects malformed or foreign input as a whole, returning no layout and naming one
 * of three problems.
 */
#include "document/layout_file.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

using namespace vitrine;
using namespace Qt::StringLiterals;

namespace {

// The sample covers what a writer must escape or keep: quotes in a link, a negative x, drawn
// numbers, and settings values with a line break, an equals sign, a backslash and an empty value.
// It also includes an invisible companion and a text that has a settings file but no keys.
LayoutFile sample() {
    LayoutFile l;
    l.moduleRow = {u"专业版"_s, u"950"_s, u"600"_s, u"#fff"_s, {}, u"scroll"_s};
    StoredItem picture;
    picture.cells = {u"图片"_s, u"10"_s, u"20"_s, u"120"_s, u"120"_s, u"_blank"_s, u"http://p/\"a\".png"_s};
    picture.geometry = {10, 20, 120, 120};
    StoredItem carousel;
    carousel.cells = {u"轮播"_s, u"真"_s};
    carousel.geometry = {-30, 5, 750, 325};
    carousel.numbers = {42};
    carousel.hasSettingsFile = true;
    carousel.settings = {{u"宽度"_s, u"750"_s}, {u"链接1"_s, u"line\nbreak=并且\\"_s}, {u"空"_s, {}}};
    StoredItem arrow;
    arrow.cells = {u"左箭头"_s};
    arrow.geometry = {-30, 290, 40, 40};
    arrow.visible = false;
    l.components = {picture, carousel, arrow};
    StoredItem text;
    text.cells = {u"文字"_s};
    text.geometry = {300, 40, 75, 22};
    text.hasSettingsFile = true;
    l.texts = {text};
    return l;
}

TEST(LayoutFile, WhatIsWrittenReadsBackTheSame) {
    const LayoutFile l = sample();
    const QByteArray bytes = writeLayoutFile(l, u"0.5.0"_s);
    const LayoutReadResult r = readLayoutFile(bytes);
    ASSERT_EQ(r.problem, LayoutReadResult::Problem::None);
    ASSERT_TRUE(r.layout);
    // The whole LayoutFile is compared. The stored version is the format constant, while the
    // program string passed to the writer is stored under program.
    EXPECT_EQ(*r.layout, l);
    EXPECT_EQ(r.version, kLayoutFormatVersion);
    const QJsonObject root = QJsonDocument::fromJson(bytes).object();
    EXPECT_EQ(root.value(u"program"_s).toString(), u"0.5.0"_s);
    // An empty layout too.
    EXPECT_EQ(*readLayoutFile(writeLayoutFile({}, u"x"_s)).layout, LayoutFile{});
}

TEST(LayoutFile, AnythingElseIsRefusedAsAWhole) {
    using Problem = LayoutReadResult::Problem;
    // Each bad case changes a good file in one place, so only that change can cause the refusal.
    const QByteArray good = writeLayoutFile(sample(), u"0.5.0"_s);
    QJsonObject newer = QJsonDocument::fromJson(good).object();
    newer[u"version"_s] = kLayoutFormatVersion + 1;
    QJsonObject badCell = QJsonDocument::fromJson(good).object();
    badCell[u"module"_s] = QJsonArray{1, 2};
    QJsonObject badGeometry = QJsonDocument::fromJson(
        R"({"format":"vitrine-layout","version":1,"module":[],"texts":[],
            "components":[{"cells":["图片"],"geometry":[1,2,3]}]})").object();
    QJsonObject fractional = badGeometry;
    fractional[u"components"_s] = QJsonArray{QJsonObject{{u"cells"_s, QJsonArray{u"图片"_s}},
                                                         {u"geometry"_s, QJsonArray{1.5, 2, 3, 4}}}};
    QJsonObject noVersion = QJsonDocument::fromJson(good).object();
    noVersion.remove(u"version"_s);
    // Input without the format mark is NotALayout. A file with the mark that is cut short, has a
    // wrongly typed value or lacks its version is Damaged, and only a greater version gives
    // NewerFormat. The case cut right after the mark shows that the mark alone makes a file
    // Damaged rather than foreign.
    const struct {
        const char* name;
        QByteArray bytes;
        Problem problem;
    } cases[] = {
        {"cut short", good.left(good.size() / 2), Problem::Damaged},
        {"cut right after the mark", good.left(good.indexOf("vitrine-layout") + 15), Problem::Damaged},
        {"a newer format", QJsonDocument(newer).toJson(), Problem::NewerFormat},
        {"a cell that is no text", QJsonDocument(badCell).toJson(), Problem::Damaged},
        {"a place of three numbers", QJsonDocument(badGeometry).toJson(), Problem::Damaged},
        {"a place of fractions", QJsonDocument(fractional).toJson(), Problem::Damaged},
        {"no version", QJsonDocument(noVersion).toJson(), Problem::Damaged},
        {"empty", QByteArray(), Problem::NotALayout},
        {"other JSON", R"({"name":"something else"})", Problem::NotALayout},
        {"a JSON list", "[1,2,3]", Problem::NotALayout},
        {"a picture", QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), Problem::NotALayout},
    };
    for (const auto& c : cases) {
        const LayoutReadResult r = readLayoutFile(c.bytes);
        EXPECT_EQ(r.problem, c.problem) << c.name;
        // A refusal never comes with a partial layout.
        EXPECT_FALSE(r.layout) << c.name;
    }
}

}  // namespace
