#pragma once
// The live preview of a label item on the canvas: what a field with a
// declared Preview (window_form.h) does to the item at each change.

#include "properties/window_form.h"

#include <QString>

class QWidget;

namespace vitrine {

// The largest font size the canvas draws; a larger one is drawn at this size.
inline constexpr int kLargestPreviewFont = 1000;

// Shows `text` as `preview` on `item` when it is a label; anything else is
// left. A label whose text no longer fits its height grows to fit, as the
// text overflows its box in a page; true when it grew.
bool showOnItem(QWidget* item, properties::Preview preview, const QString& text);

}  // namespace vitrine
