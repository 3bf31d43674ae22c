/*
 * Shows the value of a field that has a declared Preview on a label item of the canvas, and
 * replays a window's stored values onto its item. showOn changes one side of the label for each
 * Preview kind: its text, font, text colour or alignment. showOnItem wraps it and grows the label
 * when its text no longer fits the label's height. showStoredOnItem walks the form's load steps,
 * reads each previewed field's value from the layer row or the settings snapshot, passes it
 * through showOnItem, and then gives the item back its first size.
 */
#include "properties/item_preview.h"

#include "document/layer.h"
#include "document/settings_file.h"
#include "generation/text_rules.h"

#include <QColor>
#include <QFont>
#include <QLabel>
#include <QPalette>
#include <algorithm>

namespace vitrine {
using namespace Qt::StringLiterals;
using properties::Preview;

namespace {

// font() gives a read-only font, so the change is made on a copy that is then set back as a whole.
void setFont(QLabel* label, const auto& change) {
    QFont font = label->font();
    change(font);
    label->setFont(font);
}

// Empty text leaves the caption, size and family as they are, and so do an invalid colour and an
// unknown alignment, so a half-typed value does not wipe what the label already shows.
void showOn(QLabel* label, Preview preview, const QString& text) {
    switch (preview) {
    case Preview::None: break;
    case Preview::Caption:
        // As typed: markup the user types is text on the canvas too.
        if (!text.isEmpty()) {
            label->setTextFormat(Qt::PlainText);
            label->setText(text);
        }
        break;
    case Preview::FontSize: {
        if (text.isEmpty()) break;
        const int size = textToInteger(text);
        if (size < 1) break;  // Qt draws no font of no size
        // A size above kLargestPreviewFont is capped: typing 5000 gives a 1000-pixel font.
        setFont(label, [size](QFont& f) { f.setPixelSize(std::min(size, kLargestPreviewFont)); });
        break;
    }
    case Preview::FontFamily:
        if (!text.isEmpty()) setFont(label, [&text](QFont& f) { f.setFamilies({text}); });
        break;
    // Any text other than exactly "bold", empty text included, turns bold off.
    case Preview::Bold: setFont(label, [&text](QFont& f) { f.setBold(text == u"bold"_s); }); break;
    case Preview::TextColour: {
        // Text QColor cannot parse gives an invalid colour and leaves the palette unchanged.
        const QColor colour = QColor::fromString(text);
        if (!colour.isValid()) break;
        QPalette p = label->palette();
        p.setColor(QPalette::WindowText, colour);
        label->setPalette(p);
        break;
    }
    case Preview::Alignment: {
        Qt::Alignment horizontal;
        if (text == u"left"_s) horizontal = Qt::AlignLeft;
        else if (text == u"center"_s) horizontal = Qt::AlignHCenter;
        else if (text == u"right"_s) horizontal = Qt::AlignRight;
        else break;
        // Only the horizontal bits are replaced; the vertical part of the label's current
        // alignment is masked out and kept.
        label->setAlignment(horizontal | (label->alignment() & Qt::AlignVertical_Mask));
        break;
    }
    }
}

// The height the label's text takes at the label's width.
int neededHeight(const QLabel* label) {
    // A word-wrapped label reports a height for its width; any other label falls back to its size
    // hint.
    return label->hasHeightForWidth() ? label->heightForWidth(label->width()) : label->sizeHint().height();
}

}  // namespace

// False for a non-label, for a label left with empty text, or when the needed height already fits;
// the label only grows here and never shrinks.
bool showOnItem(QWidget* item, Preview preview, const QString& text) {
    auto* label = qobject_cast<QLabel*>(item);
    if (!label) return false;
    showOn(label, preview, text);
    if (label->text().isEmpty()) return false;
    const int needed = neededHeight(label);
    if (needed <= label->height()) return false;
    label->resize(label->width(), needed);
    return true;
}

void showStoredOnItem(QWidget* item, const properties::WindowForm& form, const Layer& layer, int row,
                      const SettingsSnapshot& file) {
    using properties::LoadStep;
    if (!item) return;
    // The size is taken before the steps and restored at the end, because each showOnItem call may
    // grow the label.
    const QSize size = item->size();
    for (const LoadStep& step : form.load) {
        const properties::FieldForm* field = nullptr;
        // When several fields share the name, the last one wins.
        for (const properties::FieldForm& f : form.fields)
            if (f.name == step.field) field = &f;
        if (!field || field->preview == properties::Preview::None) continue;
        QString value;
        switch (step.source) {
        case LoadStep::Source::Column: value = layer.getCell(row, step.column); break;
        case LoadStep::Source::SettingsKey: value = file.read(step.key); break;
        case LoadStep::Source::StoredKey:
            // A stored key the file lacks leaves that preview untouched, while a settings key is
            // shown even when it reads empty.
            if (!file.contains(step.key)) continue;
            value = file.read(step.key);
            break;
        default: continue;
        }
        // whenEmpty stands in for an empty value, as the window's load would show it.
        if (value.isEmpty() && !field->whenEmpty.isEmpty()) value = field->whenEmpty;
        showOnItem(item, field->preview, value);
    }
    item->resize(size);
}

}  // namespace vitrine
