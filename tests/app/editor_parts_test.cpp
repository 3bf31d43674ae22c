// The parts the main window hands its work to, each on a plain window of its
// own: adding and removing with the carousel's group, the mouse on the
// canvas with a host that records what it is asked, and generation with the
// clipboard and the preview page.

#include "app/canvas_interaction.h"
#include "app/canvas_overlay.h"
#include "app/code_generation.h"
#include "app/component_editing.h"
#include "app/selection_frame.h"
#include "components/kinds.h"
#include "document/settings_file.h"
#include "generation/template_source.h"
#include "support/temp_dir.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace vitrine;

namespace {

constexpr int kCanvasLeft = 100;

// A window with the hidden templates and a document, as the editor has them.
struct Canvas {
    QWidget window;
    CanvasItem* templateItem = new CanvasItem(&window);
    TextItem* templateText = new TextItem(&window);
    EditorDocument doc{QPointer<CanvasItem>(templateItem), [](QPointer<CanvasItem>& h, int n) { setTagNumber(h, n); },
                       [](QPointer<TextItem>& h, int n) { setTagNumber(h, n); }, removalSpan};

    Canvas() {
        window.resize(1200, 700);
        templateItem->hide();
        templateText->hide();
    }
    void select(CanvasItem* item) {
        doc.selection.item = item;
        doc.selection.canvasItemFlag = 1;
    }
    void select(TextItem* item) {
        doc.selection.text = item;
        doc.selection.canvasItemFlag = 0;
    }
};

// The canvas of `editing` following a layout model, as the editor's does.
struct FollowedModel {
    LayoutModel model;
    ComponentEditing& editing;
    Canvas& canvas;
    FollowedModel(ComponentEditing& e, Canvas& c) : editing(e), canvas(c) {
        QObject::connect(&model, &LayoutModel::changed,
                         [this](const ModelChange& change) { editing.follow(model, change, nullptr); });
    }
    CanvasItem* add(const QString& kind) {
        const ItemId id = model.addComponent(kind, editing.nextPlace());
        return id ? canvas.doc.items.at(model.numberOf(id)).data() : nullptr;
    }
    TextItem* addText() { return canvas.doc.texts.at(model.numberOf(model.addText(editing.nextPlace()))).data(); }
};

// What the interaction asked of its window.
struct RecordingHost : CanvasInteraction::Host {
    QStringList opened;
    int cleared = 0;
    QList<QPoint> menus;
    void openWindowFor(const QString& kind) override { opened << kind; }
    void clearSelection() override { ++cleared; }
    void popUpMenu(QPoint global) override { menus << global; }
    void itemReshaped(QWidget*, const QString& kind) override { reshaped << kind; }
    QStringList reshaped;
    void showStatus(const QString&) override {}
    int canvasLeft() override { return kCanvasLeft; }
    void itemsMoved(const std::vector<QWidget*>&) override {}
    QRect reachableArea() override { return {0, 90, 1200, 600}; }
    std::vector<int> guideLineTops() override { return {}; }
    void selectionChanged() override {}
};

QPoint centreIn(const QWidget* w) { return w->geometry().center(); }

}  // namespace

class EditorPartsTest : public QObject {
    Q_OBJECT
private slots:
    void aGroupIsAddedHiddenAndRemovedWhole() {
        Canvas c;
        ComponentEditing editing(c.doc, c.templateItem, c.templateText, nullptr, [] { return kCanvasLeft; }, nullptr);
        FollowedModel m(editing, c);
        QVERIFY(!m.add(u"左箭头"_s));  // only with its carousel

        QPointer<CanvasItem> carousel = m.add(u"轮播"_s);
        QVERIFY(carousel);
        QCOMPARE(c.doc.items.size(), 4);
        QPointer<CanvasItem> left = c.doc.items.at(3), right = c.doc.items.at(4);
        QCOMPARE(c.doc.components.getCell(3, col::Kind), u"左箭头"_s);
        QCOMPARE(c.doc.components.getCell(4, col::Kind), u"右箭头"_s);
        QCOMPARE(c.doc.components.getCell(2, 1), u"真"_s);
        // Inside the carousel's bottom corners.
        QCOMPARE(left->geometry().bottomLeft(), carousel->geometry().bottomLeft());
        QCOMPARE(right->geometry().bottomRight(), carousel->geometry().bottomRight());

        // An arrow's removal hides the pair and records it; nothing goes.
        c.select(left);
        editing.removeSelected(m.model);
        QCOMPARE(c.doc.items.size(), 4);
        QVERIFY(left->isHidden() && right->isHidden() && !carousel->isHidden());
        QCOMPARE(c.doc.components.getCell(2, 1), u"假"_s);

        // The carousel goes with both arrows; a picture after it moves up.
        CanvasItem* picture = m.add(u"图片"_s);
        c.select(carousel);
        editing.removeSelected(m.model);
        QVERIFY(!carousel && !left && !right);
        QCOMPARE(c.doc.items.size(), 2);
        QCOMPARE(c.doc.items.at(2).data(), picture);
        QCOMPARE(tagNumber(picture), 2);

        TextItem* text = m.addText();
        c.select(text);
        editing.removeSelected(m.model);
        QCOMPARE(c.doc.texts.size(), 0);
    }

    void theMouseMovesSelectsAndAsksForTheMenu() {
        Canvas c;
        SelectionFrame frame(&c.window);
        ComponentEditing editing(c.doc, c.templateItem, c.templateText, nullptr, [] { return kCanvasLeft; }, nullptr);
        FollowedModel m(editing, c);
        CanvasOverlay overlay(&c.window);
        RecordingHost host;
        CanvasInteraction interaction(c.doc, editing, frame, overlay, host);
        editing.watchWith(&interaction);
        c.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&c.window));
        CanvasItem* item = m.add(u"图片"_s);
        const QPoint start = item->pos();

        // A drag moves it and then opens its window, with the handles round it.
        const QPoint from = centreIn(item);
        QTest::mousePress(&c.window, Qt::LeftButton, {}, from);
        QTest::mouseMove(&c.window, from + QPoint(20, 15));
        QTest::mouseMove(&c.window, from + QPoint(40, 30));
        QTest::mouseRelease(&c.window, Qt::LeftButton, {}, from + QPoint(40, 30));
        QCOMPARE(item->pos(), start + QPoint(40, 30));
        QCOMPARE(host.opened, QStringList{u"图片"_s});
        QVERIFY(frame.visible());
        QCOMPARE(c.doc.selection.item.data(), item);

        // The right button selects it and asks for the menu on release.
        QTest::mousePress(&c.window, Qt::RightButton, {}, centreIn(item));
        QTest::mouseRelease(&c.window, Qt::RightButton, {}, centreIn(item));
        QCOMPARE(host.menus.size(), 1);

        // A release on the empty surface clears the selection.
        const int cleared = host.cleared;
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::NoButton, {});
        interaction.releasedOutside(&release);
        QCOMPARE(host.cleared, cleared + 1);
    }

    void generationFillsTheClipboardAndThePreviewPage() {
        testsupport::TempDir dir;
        SettingsFolder folder(dir.path());
        QCOMPARE(folder.open(), SettingsFolder::OpenResult::Ok);
        Canvas c;
        c.doc.background.setCell(0, modcol::Width, u"950"_s);
        c.doc.background.setCell(0, modcol::Height, u"300"_s);
        TemplateSource templates;
        SeededRandom random(1);
        CodeGeneration generation(c.doc.components, c.doc.background, folder, [&] { return &folder; }, templates, random);

        QGuiApplication::clipboard()->clear();
        QVERIFY(!generation.previewExists());
        const CodeGeneration::Outcome done = generation.generate();
        QVERIFY(!done.refused);
        QVERIFY(done.previewWritten && done.samplesWritten);
        QVERIFY(QGuiApplication::clipboard()->text().startsWith(u"<div style=\"width:950px;height:300px;"_s));
        QVERIFY(generation.previewExists());

        // A folder where the page should be: the code is still copied, and
        // the outcome says the page was not written.
        QVERIFY(QFile::remove(folder.previewPath()));
        QVERIFY(QDir().mkdir(folder.previewPath()));
        QGuiApplication::clipboard()->clear();
        const CodeGeneration::Outcome blocked = generation.generate();
        QVERIFY(!blocked.refused);
        QVERIFY(!blocked.previewWritten);
        QVERIFY(!QGuiApplication::clipboard()->text().isEmpty());

        // Without a module size nothing is generated, and the clipboard is left alone.
        c.doc.background.setCell(0, modcol::Width, QString());
        QGuiApplication::clipboard()->setText(u"earlier"_s);
        QVERIFY(generation.generate().refused);
        QCOMPARE(QGuiApplication::clipboard()->text(), u"earlier"_s);
    }
};

QTEST_MAIN(EditorPartsTest)
#include "editor_parts_test.moc"
