#include "document/layout_model.h"

#include "components/kinds.h"
#include "document/component_kind.h"
#include "generation/pipeline.h"
#include "support/temp_dir.h"

#include <QDir>
#include <gtest/gtest.h>

#include <random>

using namespace vitrine;
using namespace Qt::StringLiterals;

namespace {

// The kinds a toolbar button adds to the canvas (the text has a list of its own).
std::vector<const KindInfo*> canvasKinds() {
    std::vector<const KindInfo*> kinds;
    for (const KindInfo* k : toolbarKinds())
        if (k->layer == KindLayer::Components) kinds.push_back(k);
    return kinds;
}

// The code the layout generates, with the numbers the model keeps; numbers
// drawn anew are kept from then on, as the editor keeps them.
std::string generated(LayoutModel& model, std::uint32_t seed) {
    LayoutSnapshot snapshot(model);
    SeededRandom random(seed);
    const TemplateSet templates = builtinTemplates();
    const GenerationInput input{snapshot.components, snapshot.background, &snapshot, templates, random,
                                emitterFor, textKind().emitter, &snapshot.numbers};
    const GenerationResult result = generate(input);
    model.keepNumbers(snapshot.numbers);
    return result.codeGbk;
}

QStringList moduleRow() {
    QStringList row(BackgroundLayer().columnCount(), QString());
    row[modcol::Edition] = u"专业版"_s;
    row[modcol::Width] = u"950"_s;
    row[modcol::Height] = u"800"_s;
    row[modcol::TopSpacing] = u"0"_s;
    row[modcol::HorizontalPosition] = u"center"_s;
    row[modcol::Saved] = u"1"_s;
    return row;
}

// What a property window's save of `id` could store: the saved mark, the
// place and size in the usual columns, a field of its own, and for a kind
// with a settings file a few keys of it.
void saveAsAWindowWould(LayoutModel& model, ItemId id, std::mt19937& rng) {
    const ModelItem* m = model.find(id);
    QStringList cells = m->item.cells;
    const QRect g = m->item.geometry;
    cells[col::Left] = QString::number(g.x());
    cells[col::Top] = QString::number(g.y());
    cells[col::Width] = QString::number(g.width());
    cells[col::Height] = QString::number(g.height());
    cells[5] = u"https://img.example/%1.jpg"_s.arg(rng() % 100);
    cells[col::Saved] = u"1"_s;
    const bool text = model.listOf(id) == ItemList::Texts;
    const KindInfo* kind = text ? &textKind() : findKind(m->item.cells[col::Kind]);
    std::vector<std::pair<QString, QString>> keys;
    if (!kind->settingsPrefix.isEmpty()) {
        keys = {{u"宽度"_s, QString::number(g.width())}, {u"高度"_s, QString::number(g.height())},
                {u"距左"_s, QString::number(g.x())},    {u"距顶"_s, QString::number(g.y())},
                {u"图片1"_s, u"https://img.example/a%1.jpg"_s.arg(rng() % 100)},
                {u"文字内容"_s, u"满99减10\n全场包邮"_s}};
    }
    model.saveItem(id, cells, keys, g);
}

// Any item, component or text; 0 when there is none.
ItemId anyItem(const LayoutModel& model, std::mt19937& rng) {
    const std::size_t count = model.components().size() + model.texts().size();
    if (count == 0) return 0;
    const std::size_t i = rng() % count;
    return i < model.components().size() ? model.components()[i].id
                                         : model.texts()[i - model.components().size()].id;
}

// One command drawn at random over every kind: add, remove, move, resize,
// save, arrows, module settings.
void randomCommand(LayoutModel& model, std::mt19937& rng) {
    const std::vector<const KindInfo*> kinds = canvasKinds();
    const ItemId id = anyItem(model, rng);
    const QPoint place(static_cast<int>(rng() % 900) - 50, static_cast<int>(rng() % 700));
    switch (rng() % 11) {
    case 0:
    case 1:
        model.addComponent(kinds[rng() % kinds.size()]->kind, place);
        break;
    case 2:
        model.addText(place);
        break;
    case 3:
        if (id) model.remove(id);
        break;
    case 4:
        if (id) model.setGeometry(id, QRect(place, model.find(id)->item.geometry.size()));
        break;
    case 5:
        if (id) model.setGeometry(id, QRect(model.find(id)->item.geometry.topLeft(), QSize(20 + rng() % 400, 20 + rng() % 300)));
        break;
    case 6:
        if (id) saveAsAWindowWould(model, id, rng);
        break;
    case 7:
        if (id) model.showGroup(id, rng() % 2, rng() % 2);
        break;
    case 9: {
        // Several items moved together, as a group drag or an alignment.
        std::vector<std::pair<ItemId, QRect>> places;
        for (int k = 0; k < 3; ++k)
            if (const ItemId other = anyItem(model, rng))
                places.emplace_back(other, model.find(other)->item.geometry.translated(static_cast<int>(rng() % 21) - 10, 5));
        model.setGeometries(places, u"对齐"_s);
        break;
    }
    case 10: {
        // A copy of the first component's group and a text, pasted 10 px on.
        LayoutFile copy;
        const LayoutFile now = model.file();
        if (!now.components.empty()) {
            copy.components.push_back(now.components.front());
            for (std::size_t k = 1; k < now.components.size() && leaderOfCompanion(now.components[k].cells[col::Kind]); ++k)
                copy.components.push_back(now.components[k]);
        }
        if (!now.texts.empty()) copy.texts.push_back(now.texts.back());
        model.append(copy, {10, 10}, u"粘贴"_s);
        break;
    }
    case 8: {
        QStringList row = moduleRow();
        row[modcol::Height] = QString::number(300 + rng() % 900);
        model.saveModule(row);
        break;
    }
    }
}

// A layout with every kind on the toolbar and two texts, each saved.
void buildEveryKind(LayoutModel& model, std::mt19937& rng) {
    model.saveModule(moduleRow());
    int i = 0;
    for (const KindInfo* kind : canvasKinds()) {
        const ItemId id = model.addComponent(kind->kind, QPoint(20 * i, 30 * i));
        saveAsAWindowWould(model, id, rng);
        ++i;
    }
    for (int t = 0; t < 2; ++t) saveAsAWindowWould(model, model.addText(QPoint(400, 40 * t)), rng);
}

// What the settings folder holds: file name and keys.
std::map<QString, std::map<QString, QString>> folderFiles(const SettingsFolder& folder) {
    std::map<QString, std::map<QString, QString>> files;
    for (const QString& name : QDir(folder.path()).entryList({u"*.ini"_s}, QDir::Files)) {
        const SettingsSnapshot s(folder.path() + u'/' + name);
        files[name] = s.values();
    }
    return files;
}

std::map<QString, std::map<QString, QString>> modelFiles(const LayoutModel& model) {
    std::map<QString, std::map<QString, QString>> files;
    int n = 2;
    for (const ModelItem& m : model.components()) {
        const KindInfo* kind = findKind(m.item.cells[col::Kind]);
        if (m.item.hasSettingsFile && !kind->settingsPrefix.isEmpty())
            files[kind->settingsPrefix + QString::number(n) + u".ini"_s] = m.item.settings;
        ++n;
    }
    int t = 1;
    for (const ModelItem& m : model.texts()) {
        if (m.item.hasSettingsFile) files[textKind().settingsPrefix + QString::number(t) + u".ini"_s] = m.item.settings;
        ++t;
    }
    return files;
}

}  // namespace

// Random sessions over every kind: undoing everything gives back the first
// layout and its code byte for byte, redoing everything the last, and the
// settings files in the folder follow the model all the way. The code after
// an undo is made with another seed: only the numbers kept by the model can
// make it the same.
TEST(LayoutModel, UndoAndRedoOfRandomSessionsGiveBackLayoutAndCode) {
    for (std::uint32_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
        SCOPED_TRACE(seed);
        testsupport::TempDir dir;
        SettingsFolder folder(dir.path());
        ASSERT_EQ(folder.open(), SettingsFolder::OpenResult::Ok);
        LayoutModel model;
        QObject::connect(&model, &LayoutModel::changed,
                         [&](const ModelChange& c) { writeSettingsFiles(model, c, folder); });
        std::mt19937 rng(seed);
        buildEveryKind(model, rng);
        const int start = model.undoStack().index();
        const std::string firstCode = generated(model, seed);
        const LayoutFile first = model.file();
        ASSERT_FALSE(firstCode.empty());

        for (int i = 0; i < 120; ++i) randomCommand(model, rng);
        const std::string lastCode = generated(model, seed + 100);
        const LayoutFile last = model.file();
        EXPECT_EQ(folderFiles(folder), modelFiles(model));

        model.undoStack().setIndex(start);
        EXPECT_TRUE(model.file() == first);
        EXPECT_EQ(generated(model, seed + 200), firstCode);
        EXPECT_EQ(folderFiles(folder), modelFiles(model));

        model.undoStack().setIndex(model.undoStack().count());
        EXPECT_TRUE(model.file() == last);
        EXPECT_EQ(generated(model, seed + 300), lastCode);
        EXPECT_EQ(folderFiles(folder), modelFiles(model));
    }
}

// A document written and opened again makes the same code, with every kind
// and texts; the numbers the code drew travel with it.
TEST(LayoutModel, SavedDocumentOpensToTheSameCode) {
    std::mt19937 rng(7);
    LayoutModel model;
    buildEveryKind(model, rng);
    for (int i = 0; i < 40; ++i) randomCommand(model, rng);
    const std::string code = generated(model, 1);

    const LayoutReadResult read = readLayoutFile(writeLayoutFile(model.file(), u"test"_s));
    ASSERT_EQ(read.problem, LayoutReadResult::Problem::None);
    LayoutModel opened;
    opened.load(*read.layout);
    EXPECT_TRUE(opened.file() == model.file());
    EXPECT_EQ(generated(opened, 2), code);
    EXPECT_EQ(opened.undoStack().count(), 0);
}

// Removing a saved carousel takes its arrows and its file; one undo brings
// back all three with their identities, places and file.
TEST(LayoutModel, UndoOfARemovedCarouselBringsBackItsGroup) {
    std::mt19937 rng(9);
    LayoutModel model;
    model.addComponent(kind::Picture, {0, 0});
    const ItemId carousel = model.addComponent(kind::Carousel, {10, 20});
    saveAsAWindowWould(model, carousel, rng);
    model.addComponent(kind::Picture, {0, 300});
    const std::vector<ModelItem> before = model.components();
    ASSERT_EQ(before.size(), 5u);

    EXPECT_TRUE(model.remove(carousel));
    ASSERT_EQ(model.components().size(), 2u);
    EXPECT_EQ(model.components()[1].item.cells[col::Kind], kind::Picture);
    model.undoStack().undo();
    EXPECT_EQ(model.components(), before);
    EXPECT_EQ(model.numberOf(carousel), 3);

    // An arrow alone is not removed: its group is hidden.
    EXPECT_TRUE(model.remove(model.componentAt(4)));
    ASSERT_EQ(model.components().size(), 5u);
    EXPECT_FALSE(model.components()[2].item.visible);
    EXPECT_FALSE(model.components()[3].item.visible);
    // Nothing to remove, nothing on the stack.
    const int steps = model.undoStack().count();
    EXPECT_FALSE(model.remove(12345));
    EXPECT_EQ(model.undoStack().count(), steps);
}

// A saved item moved or resized keeps its new place and size as its save
// stores them; an unsaved one stays unsaved; a companion moved alone changes
// the offset its saved leader keeps.
TEST(LayoutModel, SavedItemsKeepWhereTheyAre) {
    std::mt19937 rng(11);
    LayoutModel model;
    const ItemId picture = model.addComponent(kind::Picture, {0, 0});
    const ItemId unsaved = model.addComponent(kind::Picture, {0, 200});
    const ItemId carousel = model.addComponent(kind::Carousel, {10, 20});
    saveAsAWindowWould(model, picture, rng);
    saveAsAWindowWould(model, carousel, rng);

    model.setGeometry(picture, {33, 44, 55, 66});
    const QStringList& cells = model.find(picture)->item.cells;
    EXPECT_EQ(cells.mid(col::Left, 4), (QStringList{u"33"_s, u"44"_s, u"55"_s, u"66"_s}));

    model.setGeometry(unsaved, {1, 2, 3, 4});
    EXPECT_EQ(model.find(unsaved)->item.cells[col::Left], QString());
    EXPECT_EQ(model.find(unsaved)->item.cells[col::Saved], QString());

    const QRect arrowBefore = model.components()[3].item.geometry;
    model.setGeometry(carousel, {110, 70, 700, 300});
    const auto& file = model.find(carousel)->item.settings;
    EXPECT_EQ(file.at(u"距左"_s), u"110"_s);
    EXPECT_EQ(file.at(u"距顶"_s), u"70"_s);
    EXPECT_EQ(file.at(u"宽度"_s), u"700"_s);
    EXPECT_EQ(file.at(u"高度"_s), u"300"_s);
    // The arrows went with it.
    EXPECT_EQ(model.components()[3].item.geometry, arrowBefore.translated(100, 50));

    const ItemId arrow = model.componentAt(5);
    const Companion& left = groupLedBy(kind::Carousel)->companions.front();
    model.setGeometry(arrow, {130, 80, 40, 40});
    EXPECT_EQ(model.find(carousel)->item.settings.at(left.offsetLeftKey), u"20"_s);
    EXPECT_EQ(model.find(carousel)->item.settings.at(left.offsetTopKey), u"10"_s);
}

// Typing into one geometry field makes one step; another field, another step.
TEST(LayoutModel, StepsOfOneFieldMergeIntoOne) {
    LayoutModel model;
    const ItemId picture = model.addComponent(kind::Picture, {0, 0});
    const int start = model.undoStack().count();
    for (int x : {1, 12, 123}) model.setGeometry(picture, {x, 0, 120, 120}, u"距左"_s);
    EXPECT_EQ(model.undoStack().count(), start + 1);
    model.setGeometry(picture, {123, 4, 120, 120}, u"距顶"_s);
    EXPECT_EQ(model.undoStack().count(), start + 2);
    model.undoStack().undo();
    model.undoStack().undo();
    EXPECT_EQ(model.find(picture)->item.geometry, QRect(0, 0, 120, 120));
}

// A pasted carousel is a group of its own: its own identities, its file,
// no numbers of the original's, and a saved one keeps its shifted place.
TEST(LayoutModel, PastedItemsAreNewAndKeepTheirShiftedPlace) {
    std::mt19937 rng(13);
    LayoutModel model;
    const ItemId carousel = model.addComponent(kind::Carousel, {10, 20});
    saveAsAWindowWould(model, carousel, rng);
    model.keepNumbers({{2, {42}}});
    const LayoutFile copy = model.file();

    const std::vector<ItemId> ids = model.append(copy, {10, 10}, u"粘贴"_s);
    ASSERT_EQ(ids.size(), 3u);
    EXPECT_EQ(model.numberOf(ids[0]), 5);
    EXPECT_TRUE(model.numbers(ids[0]).empty());
    EXPECT_EQ(model.find(ids[0])->item.geometry, copy.components[0].geometry.translated(10, 10));
    EXPECT_EQ(model.find(ids[2])->item.geometry, copy.components[2].geometry.translated(10, 10));
    EXPECT_EQ(model.find(ids[0])->item.settings.at(u"距左"_s), u"20"_s);
    EXPECT_EQ(model.find(ids[0])->item.settings.at(u"图片1"_s), copy.components[0].settings.at(u"图片1"_s));
    model.undoStack().undo();
    EXPECT_TRUE(model.file() == copy);
}
