/*
 * Implements a test host: a widget whose child labels stand in for canvas items, with a component
 * layer and a background layer, a settings folder opened in a temporary directory, and lists and
 * counters that record what the code under test asked for. Adding an item appends a row to the
 * matching layer, stores the label and selects it, so selectedItem and selectedNumber always
 * answer with the latest addition until select is called again. The free helpers type into fields
 * as a user would and build PNG bytes for tests.
 */
#include "properties/test_host.h"

#include <QBuffer>
#include <QImage>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPixmap>
#include <QTest>

using namespace vitrine;
using namespace Qt::StringLiterals;

// folder is built from dir's path, which works because dir is declared before folder and members
// are built in declaration order.
TestHost::TestHost() : folder(dir.path()) {
    resize(kWidth, kHeight);
    folder.open();
    canvas = new QLabel(this);
    canvas->setObjectName(u"标签_背景"_s);
    // The canvas is 950 wide and kHeight - 110 high, which is 618 with kHeight at 728.
    canvas->setGeometry(kCanvasLeft, kCanvasTop, 950, kHeight - 110);
}

TestHost::~TestHost() = default;

QLabel* TestHost::addComponent(const QString& kind, int x, int y, int width, int height) {
    auto* item = new QLabel(this);
    QPixmap placeholder(width, height);
    placeholder.fill(Qt::gray);
    item->setPixmap(placeholder);
    // Canvas coordinates are shifted by the canvas origin; x 10 puts the label at window x 220.
    item->setGeometry(x + kCanvasLeft, y + kCanvasTop, width, height);
    // The new row's number becomes the selected number, so the property window reads that row.
    const int row = componentLayer.appendRow();
    componentLayer.setCell(row, col::Kind, kind);
    items << item;
    select(item, row);
    return item;
}

QLabel* TestHost::addText(int x, int y, int width, int height) {
    auto* item = new QLabel(this);
    item->setGeometry(x + kCanvasLeft, y + kCanvasTop, width, height);
    const int row = backgroundLayer.appendRow();
    backgroundLayer.setCell(row, col::Kind, u"文字"_s);
    texts << item;
    select(item, row);
    return item;
}

void TestHost::select(QLabel* item, int n) {
    selected = item;
    number = n;
}

void TestHost::setItemPicture(QWidget* item, const QPixmap& picture) {
    // Counted on every call, even when the item is not a QLabel and no picture is set.
    ++pictureCalls;
    if (auto* label = qobject_cast<QLabel*>(item)) label->setPixmap(picture);
}

QStringList rowCells(const Layer& layer, int row) {
    QStringList cells;
    // With three columns this returns the cells of columns 0, 1 and 2 in that order.
    for (int c = 0; c < layer.columnCount(); ++c) cells << layer.getCell(row, c);
    return cells;
}

void typeOver(QLineEdit* field, const QString& text) {
    field->selectAll();
    // An empty text only deletes the selection; the typing below then has nothing to type.
    if (text.isEmpty()) QTest::keyClick(field, Qt::Key_Delete);
    // Typing replaces the selection, so the field is never empty on the way.
    // Qt Test types Latin-1 only; the rest arrives as an input method would commit it.
    bool latin1 = true;
    // A single character at or above 0x80 sends the whole text through insert instead of key
    // clicks.
    for (QChar c : text) latin1 = latin1 && c.unicode() < 0x80;
    if (latin1)
        QTest::keyClicks(field, text);
    else
        field->insert(text);
}

void typeOver(QPlainTextEdit* box, const QString& text) {
    box->setFocus();
    box->selectAll();
    // Delete runs every time, so an empty text leaves the box empty.
    QTest::keyClick(box, Qt::Key_Delete);
    // "ab\ncd" becomes the lines "ab" and "cd", typed with one Return between them.
    const QStringList lines = text.split(u'\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0) QTest::keyClick(box, Qt::Key_Return);
        bool latin1 = true;
        for (QChar c : lines[i]) latin1 = latin1 && c.unicode() < 0x80;
        if (latin1)
            QTest::keyClicks(box, lines[i]);
        else
            box->insertPlainText(lines[i]);
    }
}

QByteArray pngBytes(int width, int height, QColor colour) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // The PNG is written into bytes through the buffer, so nothing touches the disk.
    image.save(&buffer, "PNG");
    return bytes;
}
