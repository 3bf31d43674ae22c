/*
 * Checks LayoutDocument on shared pointers to FakeItem: its component and background tables, its
 * items and texts registries, the tags it writes through its setters, and the settings files it
 * moves when given a folder. Components live in table rows from 2 and texts in background rows
 * from 1, and each item's tag must equal its row. Index 1 of items holds the template. After each
 * add, remove, insert or truncate, expectInStep checks that counters, row counts, tags and kind
 * cells still agree.
 */
#include "document/layout_document.h"

#include "components/kinds.h"
#include "support/temp_dir.h"

#include <QFile>
#include <gtest/gtest.h>
#include <memory>

using namespace vitrine;
using namespace Qt::StringLiterals;

namespace {

// name copies the kind text a component was added with, and tag receives the number the document
// assigns through the setter lambdas.
struct FakeItem {
    QString name;
    int tag = 0;
};
using Item = std::shared_ptr<FakeItem>;
using Doc = LayoutDocument<Item, Item>;

// Both lambdas write the assigned number into tag: the first serves components and the second
// serves texts.
struct Fixture {
    Doc doc{std::make_shared<FakeItem>(FakeItem{u"template"_s}), [](Item& i, int n) { i->tag = n; },
            [](Item& i, int n) { i->tag = n; }, removalSpan};

    // Naming the item after its kind text lets expectInStep compare it with the Kind cell of its
    // row.
    Item add(const QString& kindText) {
        auto item = std::make_shared<FakeItem>(FakeItem{kindText});
        doc.addComponent(kindText, item);
        return item;
    }
    Item addText() {
        auto item = std::make_shared<FakeItem>(FakeItem{u"text"_s});
        doc.addText(item);
        return item;
    }
    // Every invariant that ties the counters, registries, rows and tags together.
    void expectInStep() const {
        // Row counts run one ahead of the counters: the component table starts with 2 rows against
        // a counter of 1, and the background table with 1 row against 0 texts.
        EXPECT_EQ(doc.components.rowCount(), doc.componentCounter() + 1);
        EXPECT_EQ(doc.background.rowCount(), doc.textCounter() + 1);
        // Index 1 of items is the template and is skipped; from 2 on, registry position, tag and
        // table row coincide.
        for (int i = 2; i <= doc.items.size(); ++i) {
            EXPECT_EQ(doc.items.at(i)->tag, i);
            EXPECT_EQ(doc.items.at(i)->name, doc.components.getCell(i, col::Kind));
        }
        for (int t = 1; t <= doc.texts.size(); ++t) {
            EXPECT_EQ(doc.texts.at(t)->tag, t);
            EXPECT_EQ(doc.background.getCell(t, col::Kind), kind::Text);
        }
    }
    QStringList kinds() const {
        QStringList k;
        // Rows 0 and 1 hold -1, so only rows from 2 carry real kinds.
        for (int r = 2; r < doc.components.rowCount(); ++r) k << doc.components.getCell(r, col::Kind);
        return k;
    }
};

TEST(Layers, StartState) {
    Fixture f;
    const ComponentLayer& c = f.doc.components;
    // Twelve component headers and eleven background headers fix the column layout that the col
    // indexes address.
    EXPECT_EQ(c.headers(), QStringList({u"识别"_s, u"距左"_s, u"距顶"_s, u"宽度"_s, u"高度"_s, u"打开"_s, u"图片"_s,
                                        u"链接"_s, u"提示"_s, u"保存"_s, u"附加1"_s, u"附加2"_s}));
    ASSERT_EQ(c.rowCount(), 2);
    for (int r = 0; r < 2; ++r) {
        // Both starting rows hold -1 in columns 0 to 10 and leave the last column empty.
        for (int col = 0; col <= 10; ++col) EXPECT_EQ(c.getCell(r, col), u"-1"_s);
        EXPECT_EQ(c.getCell(r, 11), QString());
    }
    const BackgroundLayer& b = f.doc.background;
    EXPECT_EQ(b.headers(), QStringList({u"版本"_s, u"宽度"_s, u"高度"_s, u"背色"_s, u"背图"_s, u"固定"_s, u"平铺"_s,
                                        u"上下"_s, u"左右"_s, u"保存"_s, u"上间距"_s}));
    ASSERT_EQ(b.rowCount(), 1);
    // Before any text is added, only the background's first row exists, and it starts with these
    // values.
    const QStringList start = {u"专业版"_s, {}, {}, {}, {}, u"scroll"_s, u"no-repeat"_s, u"top"_s, u"center"_s, {}, {}};
    for (int col = 0; col < 11; ++col) EXPECT_EQ(b.getCell(0, col), start[col]) << col;
    EXPECT_EQ(f.doc.componentCounter(), 1);
    EXPECT_EQ(f.doc.textCounter(), 0);
    EXPECT_EQ(f.doc.selection.canvasItemFlag, 0);
}

TEST(Layers, CellsOutsideTheTable) {
    ComponentLayer c;
    // Reads past the last row, past the last column or at a negative row return an empty string
    // instead of failing.
    EXPECT_EQ(c.getCell(7, 0), QString());
    EXPECT_EQ(c.getCell(0, 12), QString());
    EXPECT_EQ(c.getCell(-1, 0), QString());
    c.setCell(7, 0, u"x"_s);  // no such row: nothing happens
    EXPECT_EQ(c.rowCount(), 2);
    // appendRow returns the index of the new row, which is 2 after the two starting rows.
    const int r = c.appendRow();
    EXPECT_EQ(r, 2);
    c.setCell(r, 3, u"abc"_s);
    EXPECT_EQ(c.getCell(r, 3), u"abc"_s);
    // Deleting a row that does not exist leaves the table unchanged.
    c.deleteRow(9);
    EXPECT_EQ(c.rowCount(), 3);
}

TEST(AddRemove, NumbersFollowRows) {
    Fixture f;
    Item picture = f.add(kind::Picture);
    Item like = f.add(kind::Like);
    Item qr = f.add(kind::QrCode);
    EXPECT_EQ(picture->tag, 2);
    EXPECT_EQ(like->tag, 3);
    EXPECT_EQ(qr->tag, 4);
    f.expectInStep();

    // Removing row 3 of rows 2, 3 and 4 returns just that item and moves the item at 4 down to 3;
    // the template keeps tag 1.
    const auto removed = f.doc.removeComponent(3);
    ASSERT_EQ(removed.size(), 1u);
    EXPECT_EQ(removed[0], like);
    EXPECT_EQ(qr->tag, 3);
    EXPECT_EQ(f.kinds(), QStringList({kind::Picture, kind::QrCode}));
    EXPECT_EQ(f.doc.items.at(1)->tag, 1);  // the template entry is numbered too
    f.expectInStep();
}

TEST(AddRemove, CarouselComesAndGoesWithItsArrows) {
    Fixture f;
    f.add(kind::Picture);
    f.add(kind::Carousel);
    f.add(kind::LeftArrow);
    f.add(kind::RightArrow);
    Item last = f.add(kind::Video);
    EXPECT_EQ(f.doc.componentCounter(), 6);

    EXPECT_TRUE(f.doc.removeComponent(4).empty());  // an arrow alone: the editor only hides the pair
    EXPECT_EQ(f.doc.componentCounter(), 6);

    // Removing the carousel at 3 takes it and both arrows at 4 and 5, so the video at 6 drops to
    // 3.
    EXPECT_EQ(f.doc.removeComponent(3).size(), 3u);
    EXPECT_EQ(f.kinds(), QStringList({kind::Picture, kind::Video}));
    EXPECT_EQ(last->tag, 3);
    f.expectInStep();
}

TEST(AddRemove, UnknownKindsAreNotRemoved) {
    Fixture f;
    f.add(kind::Picture);
    EXPECT_TRUE(f.doc.removeComponent(1).empty());   // the template row holds "-1"
    EXPECT_TRUE(f.doc.removeComponent(9).empty());   // no such component
    // A real component whose kind cell and name are set to -1 is refused like the template row, so
    // removal depends on the kind text, not on whether the row exists.
    f.doc.components.setCell(2, col::Kind, u"-1"_s);
    f.doc.items.at(2)->name = u"-1"_s;
    EXPECT_TRUE(f.doc.removeComponent(2).empty());
    EXPECT_EQ(f.doc.componentCounter(), 2);
    f.expectInStep();
}

TEST(AddRemove, Texts) {
    Fixture f;
    Item a = f.addText();
    Item b = f.addText();
    EXPECT_EQ(a->tag, 1);
    EXPECT_EQ(b->tag, 2);
    f.expectInStep();
    // Texts number from 1: removing text 1 renumbers the second text to 1, and removing from an
    // empty list returns nothing.
    EXPECT_EQ(f.doc.removeText(1).size(), 1u);
    EXPECT_EQ(b->tag, 1);
    f.doc.removeText(1);
    EXPECT_EQ(f.doc.background.rowCount(), 1);
    EXPECT_EQ(f.doc.textCounter(), 0);
    EXPECT_TRUE(f.doc.removeText(1).empty());
    f.expectInStep();
}

TEST(AddRemove, SettingsFilesStayWithTheirComponents) {
    testsupport::TempDir dir;
    SettingsFolder folder(dir.path());
    ASSERT_EQ(folder.open(), SettingsFolder::OpenResult::Ok);
    Fixture f;
    // Components use the three prefixes given here and texts use the single one; each file is
    // addressed by prefix and the item's number.
    f.doc.setSettingsFolder(&folder, {u"lb"_s, u"djs"_s, u"ss"_s}, {u"wz"_s});

    f.add(kind::Countdown);   // 2
    f.add(kind::Search);      // 3
    f.add(kind::Countdown);   // 4
    folder.file(u"djs", 2).write(u"标题"_s, u"first"_s);
    folder.file(u"ss", 3).write(u"标题"_s, u"search"_s);
    folder.file(u"djs", 4).write(u"标题"_s, u"second"_s);

    // Removing component 2 deletes its djs file and shifts later files down with their owners: ss
    // 3 becomes ss 2 and djs 4 becomes djs 3, leaving no djs 4 behind.
    f.doc.removeComponent(2);
    EXPECT_EQ(folder.file(u"ss", 2).read(u"标题"_s), u"search"_s);
    EXPECT_EQ(folder.file(u"djs", 3).read(u"标题"_s), u"second"_s);
    EXPECT_FALSE(QFile::exists(folder.filePath(u"djs", 4)));
    EXPECT_FALSE(QFile::exists(folder.filePath(u"djs", 2)));

    // Because djs 4 was moved rather than left in place, a new countdown at 4 inherits no
    // settings.
    f.add(kind::Countdown);   // 4 again: starts without settings
    EXPECT_EQ(folder.file(u"djs", 4).read(u"标题"_s), QString());

    f.addText();
    f.addText();
    folder.file(u"wz", 1).write(u"内容"_s, u"one"_s);
    folder.file(u"wz", 2).write(u"内容"_s, u"two"_s);
    // Text files shift the same way, with wz 2 becoming wz 1.
    f.doc.removeText(1);
    EXPECT_EQ(folder.file(u"wz", 1).read(u"内容"_s), u"two"_s);
    EXPECT_FALSE(QFile::exists(folder.filePath(u"wz", 2)));
}

// Truncating keeps the first items whatever their kinds (a carousel's group
// may be cut, as an undo that rebuilds from there needs) and takes the files
// of the rest with them.
TEST(AddRemove, TruncateKeepsTheFirstItemsAndTheirFiles) {
    testsupport::TempDir dir;
    SettingsFolder folder(dir.path());
    ASSERT_EQ(folder.open(), SettingsFolder::OpenResult::Ok);
    Fixture f;
    f.doc.setSettingsFolder(&folder, {u"lb"_s, u"djs"_s}, {u"wz"_s});
    const Item countdown = f.add(kind::Countdown);  // 2
    f.add(kind::Carousel);                          // 3, arrows 4 and 5
    f.add(kind::LeftArrow);
    f.add(kind::RightArrow);
    const Item text = f.addText();
    f.addText();
    folder.file(u"djs", 2).write(u"标题"_s, u"kept"_s);
    folder.file(u"lb", 3).write(u"宽度"_s, u"750"_s);
    folder.file(u"wz", 2).write(u"内容"_s, u"gone"_s);
    f.doc.selection.item = f.doc.items.at(4);
    f.doc.selection.text = text;

    // truncate(2, 1) keeps two components and one text and returns what it removed: the two arrows
    // and the second text. The second text's wz 2 file goes with it, while the kept carousel keeps
    // lb 3.
    const auto [items, texts] = f.doc.truncate(2, 1);
    EXPECT_EQ(items.size(), 2u);
    EXPECT_EQ(texts.size(), 1u);
    // items still holds the template, so two kept components give a size of 3.
    EXPECT_EQ(f.doc.items.size(), 3);
    EXPECT_EQ(f.doc.components.getCell(3, col::Kind), kind::Carousel);
    f.expectInStep();
    EXPECT_EQ(folder.file(u"djs", 2).read(u"标题"_s), u"kept"_s);
    EXPECT_EQ(folder.file(u"lb", 3).read(u"宽度"_s), u"750"_s);
    EXPECT_FALSE(QFile::exists(folder.filePath(u"wz", 2)));
    // A removed selection is forgotten, a kept one stays.
    EXPECT_EQ(f.doc.selection.item, nullptr);
    EXPECT_EQ(f.doc.selection.text, text);

    // Cutting to zero empties both lists and removes the remaining files, such as djs 2.
    f.doc.truncate(0, 0);
    EXPECT_EQ(f.doc.items.size(), 1);
    EXPECT_EQ(f.doc.texts.size(), 0);
    f.expectInStep();
    EXPECT_FALSE(QFile::exists(folder.filePath(u"djs", 2)));
    EXPECT_EQ(countdown->tag, 2);  // what was removed keeps its last tag; the editor destroys it
}

// What an undone removal in the middle needs: components put back between
// others, the later ones renumbered up with their files, and taken out again.
TEST(AddRemove, ComponentsInsertedBetweenOthersTakeTheirNumbers) {
    testsupport::TempDir dir;
    SettingsFolder folder(dir.path());
    ASSERT_EQ(folder.open(), SettingsFolder::OpenResult::Ok);
    Fixture f;
    f.doc.setSettingsFolder(&folder, {u"lb"_s, u"djs"_s}, {u"wz"_s});
    f.add(kind::Countdown);                          // 2
    const Item last = f.add(kind::Countdown);        // 3
    folder.file(u"djs", 2).write(u"标题"_s, u"first"_s);
    folder.file(u"djs", 3).write(u"标题"_s, u"last"_s);

    const auto carousel = std::make_shared<FakeItem>(FakeItem{kind::Carousel});
    const auto arrow = std::make_shared<FakeItem>(FakeItem{kind::LeftArrow});
    // Inserting two components at 3 places them at 3 and 4 and lifts the countdown from 3 to 5.
    // Its djs file follows it, so no file remains at 3.
    f.doc.insertComponents(3, {{kind::Carousel, carousel}, {kind::LeftArrow, arrow}});
    f.expectInStep();
    EXPECT_EQ(carousel->tag, 3);
    EXPECT_EQ(arrow->tag, 4);
    EXPECT_EQ(last->tag, 5);
    EXPECT_EQ(f.doc.components.getCell(4, col::Kind), kind::LeftArrow);
    EXPECT_EQ(folder.file(u"djs", 5).read(u"标题"_s), u"last"_s);
    // snapshot reads the folder's in-memory copy, which must follow the move just as the disk
    // does.
    EXPECT_FALSE(folder.snapshot(u"djs", 3).exists());
    EXPECT_FALSE(QFile::exists(folder.filePath(u"djs", 3)));
    EXPECT_EQ(folder.snapshot(u"djs", 2).read(u"标题"_s), u"first"_s);

    // removeComponents takes a count instead of applying a kind rule, so it removes exactly the
    // two inserted items and moves the last countdown and its file back to 3.
    const std::vector<Item> removed = f.doc.removeComponents(3, 2);
    EXPECT_EQ(removed, (std::vector<Item>{carousel, arrow}));
    f.expectInStep();
    EXPECT_EQ(last->tag, 3);
    EXPECT_EQ(folder.snapshot(u"djs", 3).read(u"标题"_s), u"last"_s);
}

}  // namespace
