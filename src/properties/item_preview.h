#pragma once
// The live preview of a label item on the canvas: what a field with a
// declared Preview (window_form.h) does to the item at each change.

#include "properties/window_form.h"

#include <QString>

class QWidget;

namespace vitrine {

class Layer;
class SettingsSnapshot;

// The largest font size the canvas draws; a larger one is drawn at this size.
inline constexpr int kLargestPreviewFont = 1000;

// Shows `text` as `preview` on `item` when it is a label; anything else is
// left. A label whose text no longer fits its height grows to fit, as the
// text overflows its box in a page; true when it grew.
bool showOnItem(QWidget* item, properties::Preview preview, const QString& text);

// Shows on `item` what is stored for it, as its window's load would: every
// field of `form` with a preview takes the value its load step reads from
// row `row` of `layer` or from `file`. For an item put back on the canvas
// without its window being opened; the item keeps its size.
void showStoredOnItem(QWidget* item, const properties::WindowForm& form, const Layer& layer, int row,
                      const SettingsSnapshot& file);

}  // namespace vitrine
