#pragma once
// The controls that stand for components on the canvas. Both are children
// of the main window, in main-window pixels, and carry their number as
// decimal text in the property "tag".

#include <QLabel>
#include <QString>
#include <vector>

namespace vitrine {

inline constexpr const char* kTagProperty = "tag";

// The number in a canvas control's tag; 0 when it holds none.
int tagNumber(const QWidget* item);
void setTagNumber(QWidget* item, int n);

// The random numbers the component's code drew (its class names), kept
// with its item so that its code stays the same from one generation to the next.
std::vector<int> keptNumbers(const QWidget* item);
void setKeptNumbers(QWidget* item, const std::vector<int>& numbers);

// A picture box: a built-in picture of its kind, or the picture fetched
// when its component was saved, stretched over the item. The picture is
// scaled as it is painted, so a large item holds no picture of its size.
class CanvasItem : public QLabel {
    Q_OBJECT
public:
    explicit CanvasItem(QWidget* parent);

    // A copy of `templateItem`: its place, size and picture, hidden.
    static CanvasItem* cloneOf(const CanvasItem& templateItem);

    void setPicture(const QPixmap& picture);

protected:
    void paintEvent(QPaintEvent* event) override;
};

// A transparent label whose text, font and colours the text component's
// window sets. Without text, or with blanks alone, it shows a dashed
// outline, so that it can be found and pressed.
class TextItem : public QLabel {
    Q_OBJECT
public:
    explicit TextItem(QWidget* parent);

    // A copy of `templateItem`: its place, size and look, hidden.
    static TextItem* cloneOf(const TextItem& templateItem);

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace vitrine
