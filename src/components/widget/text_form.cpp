/*
 * Describes the text's two-page property window as a WindowForm built once. The window works on
 * the selected text's row. While the user edits, the content, alignment, size, font, bold value
 * and colour preview on the item. All values but the geometry are loaded from and saved to the
 * text's settings file, and a hook fills in an empty font size just before saving.
 */
#include "components/widget/text_form.h"

#include "components/widget/text.h"
#include "document/layer.h"

namespace vitrine::text {
using namespace Qt::StringLiterals;
using namespace properties;

const QString kSavedText = u"载入保存设置完成，可再次修改...."_s;

namespace {

const QString kContentField = u"编辑框_内容"_s;
const QString kLinkField = u"编辑框_链接"_s;
const QString kAlignField = u"编辑框_对齐"_s;
const QString kSizeField = u"编辑框_字号"_s;
const QString kFontField = u"编辑框_字体"_s;
const QString kLineHeightField = u"编辑框_字距"_s;
const QString kBoldField = u"编辑框_加粗"_s;
const QString kColourField = u"编辑框_字色"_s;
const QString kBackgroundField = u"编辑框_背色"_s;
// Each serves as both the initial value and the value an emptied field falls back to.
const QString kDefaultFont = u"仿宋"_s;
const QString kDefaultColour = u"#000000"_s;
// What an empty size becomes at a save.
const QString kSavedSize = u"14"_s;

// Page indices, in the order of w.pages.
enum Page { Basic = 0, Font = 1 };

WindowForm build() {
    WindowForm w;
    w.caption = u"文字属性设置"_s;
    w.size = {308, 356};
    w.row = RowSource::SelectedText;
    w.ordinal = Ordinal::TextNumberPlusComponents;
    w.pages = {u"基本设置"_s, u"字体设置"_s};
    w.pagesName = u"选择夹1"_s;

    // The item shows the caption and style while the user types or chooses.
    w.fields = geometryFields(Basic);
    w.fields.push_back({.name = kContentField, .caption = u"文字内容"_s, .initial = u"Nirova软件"_s, .page = Basic,
                        .multiLine = true, .preview = Preview::Caption});
    // With "#" a new text links to "#", because emitCode writes a link whenever the link text is
    // non-empty.
    w.fields.push_back({.name = kLinkField, .caption = u"文字链接"_s, .initial = u"#"_s, .page = Basic});
    w.fields.push_back({.name = kAlignField, .initial = u"left"_s, .shown = false, .page = Font,
                        .preview = Preview::Alignment});
    // A size left at "12" is stored as typed; an emptied one becomes "14" at a save through the
    // hook below.
    w.fields.push_back({.name = kSizeField, .caption = u"文字字号"_s, .initial = u"12"_s, .page = Font,
                        .preview = Preview::FontSize});
    w.fields.push_back({.name = kFontField, .initial = kDefaultFont, .shown = false, .page = Font,
                        .whenEmpty = kDefaultFont, .preview = Preview::FontFamily});
    // No initial line height; an empty one is stored empty.
    w.fields.push_back({.name = kLineHeightField, .caption = u"文字行距"_s, .page = Font});
    // A never-saved text loads this field empty, which becomes "normal;" rather than the initial
    // "bold".
    w.fields.push_back({.name = kBoldField, .initial = u"bold"_s, .shown = false, .page = Font,
                        .whenEmpty = u"normal;"_s, .preview = Preview::Bold});
    w.fields.push_back({.name = kColourField, .caption = u"文字颜色"_s, .initial = kDefaultColour, .page = Font,
                        .whenEmpty = kDefaultColour, .preview = Preview::TextColour});
    w.fields.push_back({.name = kBackgroundField, .caption = u"背景颜色"_s, .page = Font});

    // Each alignment choice stores the CSS value the template takes.
    w.choosers.push_back({.type = ChooserType::Combo,
                          .name = u"组合框1"_s,
                          .caption = u"对齐方式"_s,
                          .valueField = kAlignField,
                          .choices = {{u"居左"_s, u"left"_s}, {u"居中"_s, u"center"_s}, {u"居右"_s, u"right"_s}}});
    // The font's combo box comes from fontChooser and writes into the hidden font field.
    w.choosers.push_back(fontChooser(kFontField));
    w.choosers.push_back({.type = ChooserType::Combo,
                          .name = u"组合框3"_s,
                          .caption = u"字体加粗"_s,
                          .valueField = kBoldField,
                          .choices = {{u"是"_s, u"bold"_s}, {u"否"_s, u"normal;"_s}}});
    // A transparent label shows no background: the background colour is only stored.
    w.colourPickers = {{.name = u"颜色选择器2"_s, .field = kColourField},
                      {.name = u"颜色选择器3"_s, .field = kBackgroundField}};

    // Everything but the geometry comes from the settings file, which a
    // never-saved text does not have yet: its fields then read empty, and
    // the rules refill the font, the bold value and the colour.
    w.load = {fromColumn(kSavedField, col::Saved),  fromKey(kContentField, key::Content),
              fromKey(kLinkField, key::Link),       fromKey(kAlignField, key::Align),
              fromKey(kSizeField, key::FontSize),   fromKey(kFontField, key::Font),
              fromKey(kLineHeightField, key::LineHeight), fromKey(kBoldField, key::Bold),
              fromKey(kColourField, key::Colour),   fromKey(kBackgroundField, key::Background)};
    // The geometry comes from the item, after the settings keys.
    append(w.load, geometryFromItem());

    // Same order as the keys in text.h; the width written here is what emitCode checks to treat
    // the text as saved.
    w.save = {toKey(kWidthField, key::Width),         toKey(kHeightField, key::Height),
              toKey(kLeftField, key::Left),           toKey(kTopField, key::Top),
              toKey(kContentField, key::Content),     toKey(kLinkField, key::Link),
              toKey(kAlignField, key::Align),         toKey(kSizeField, key::FontSize),
              toKey(kFontField, key::Font),           toKey(kLineHeightField, key::LineHeight),
              toKey(kBoldField, key::Bold),           toKey(kColourField, key::Colour),
              toKey(kBackgroundField, key::Background)};
    // Runs before the save list is written: an empty size becomes kSavedSize, so the stored size
    // is not empty. Any other size, even one that is not a number, stays as typed.
    w.hooks.beforeSave = [](FieldAccess& f) {
        if (f.text(kSizeField).isEmpty()) f.setText(kSizeField, kSavedSize);
    };
    w.announcesSaving = true;
    w.savedText = kSavedText;
    return w;
}

}  // namespace

// Hands out the form that builtOnce makes from build().
const WindowForm* windowForm() { return builtOnce<build>(); }

}  // namespace vitrine::text
