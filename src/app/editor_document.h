#pragma once
// The layout document as the editor holds it: its canvas items and texts are
// the widgets on the main window.

#include "app/canvas_item.h"
#include "document/layout_document.h"

#include <QPointer>

namespace vitrine {

using EditorDocument = LayoutDocument<QPointer<CanvasItem>, QPointer<TextItem>>;

}  // namespace vitrine
