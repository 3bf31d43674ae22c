/*
 * Stores a canvas control's number and the numbers its code drew as Qt dynamic properties, and
 * defines the two canvas controls. Picture items stretch their pixmap over their whole rectangle
 * each time they paint, and text items wrap plain text and outline themselves when blank. The two
 * cloneOf functions copy a template control into a new hidden sibling, which the caller then
 * sizes, registers and shows.
 */
#include "app/canvas_item.h"

#include "generation/text_rules.h"

#include <QPainter>
#include <QPixmap>

namespace vitrine {

int tagNumber(const QWidget* item) {
    // A null item gives 0, the same value the header promises for an item without a number.
    return item ? textToInteger(item->property(kTagProperty).toString()) : 0;
}

void setTagNumber(QWidget* item, int n) {
    if (item) item->setProperty(kTagProperty, QString::number(n));
}

namespace {
constexpr const char* kNumbersProperty = "vitrineNumbers";
}

std::vector<int> keptNumbers(const QWidget* item) {
    std::vector<int> out;
    if (item)
        for (const QVariant& v : item->property(kNumbersProperty).toList()) out.push_back(v.toInt());
    return out;
}

void setKeptNumbers(QWidget* item, const std::vector<int>& numbers) {
    if (!item) return;
    // Stored as a list of ints, so keptNumbers reads them back with toInt in the same order.
    QVariantList list;
    for (const int n : numbers) list << n;
    item->setProperty(kNumbersProperty, list);
}

CanvasItem::CanvasItem(QWidget* parent) : QLabel(parent) { setAlignment(Qt::AlignCenter); }

CanvasItem* CanvasItem::cloneOf(const CanvasItem& templateItem) {
    auto* item = new CanvasItem(templateItem.parentWidget());
    item->setGeometry(templateItem.geometry());
    item->setPixmap(templateItem.pixmap());
    item->setCursor(templateItem.cursor());
    // Hidden so that the caller can size and register it first; newCanvasItem shows it only after
    // adding it to the document.
    item->hide();
    return item;
}

void CanvasItem::setPicture(const QPixmap& picture) { setPixmap(picture); }

void CanvasItem::paintEvent(QPaintEvent* event) {
    const QPixmap picture = pixmap();
    // With no picture, the label paints as it usually does.
    if (picture.isNull()) {
        QLabel::paintEvent(event);
        return;
    }
    // Stretched over the item while painting, only where the item is seen
    // (a scaled copy kept by the label would grow with the item).
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // Drawing into rect() scales the pixmap to the item's current size at each paint: a 32×32
    // picture fills a 200×100 item without a 200×100 copy being kept.
    p.drawPixmap(rect(), picture);
}

TextItem::TextItem(QWidget* parent) : QLabel(parent) {
    // As the shop shows it: the typed text as it stands, wrapped at the item's width.
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
}

TextItem* TextItem::cloneOf(const TextItem& templateItem) {
    auto* item = new TextItem(templateItem.parentWidget());
    item->setGeometry(templateItem.geometry());
    item->setFont(templateItem.font());
    item->setPalette(templateItem.palette());
    item->setAlignment(templateItem.alignment());
    item->setCursor(templateItem.cursor());
    item->hide();
    return item;
}

void TextItem::paintEvent(QPaintEvent* event) {
    // The base paint runs first, so that the outline, when there is one, lies over whatever the
    // label painted.
    QLabel::paintEvent(event);
    // Blanks alone show nothing either.
    if (!text().trimmed().isEmpty() || !pixmap().isNull()) return;
    QPainter p(this);
    QPen pen(QColor(0x80, 0x80, 0x80));
    pen.setStyle(Qt::DashLine);
    p.setPen(pen);
    // Shrunk by one pixel on the right and bottom, so that the outline's last column and row fall
    // inside the widget.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

}  // namespace vitrine
