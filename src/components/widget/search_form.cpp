/*
 * Describes the search box's two-page property window of sizes, texts and colours as a WindowForm
 * built once. Every value but the geometry is kept in the box's settings file. Loading reads the
 * shop and keyword, then the sizes and colours if they were stored, then the item's geometry.
 * Saving writes all fifteen keys.
 */
#include "components/widget/search_form.h"

#include "components/widget/search.h"
#include "document/layer.h"

namespace vitrine::search {
using namespace Qt::StringLiterals;
using namespace properties;

const QString kSavedText = u"载入保存设置完成，可再次修改...."_s;

namespace {

const QString kInputWidthField = u"编辑框_搜框宽"_s;
const QString kInputHeightField = u"编辑框_搜框高"_s;
const QString kButtonWidthField = u"编辑框_按扭宽"_s;
const QString kButtonHeightField = u"编辑框_按扭高"_s;
const QString kKeywordField = u"编辑框_预设字"_s;
const QString kShopField = u"编辑框_店铺"_s;
const QString kAreaBackgroundField = u"编辑框_搜框背景色"_s;
const QString kInputColourField = u"编辑框_搜框文字色"_s;
const QString kAreaBorderField = u"编辑框_搜框边框色"_s;
const QString kButtonBackgroundField = u"编辑框_按扭背景色"_s;
const QString kButtonColourField = u"编辑框_按扭文字色"_s;

// Page indices, in the order of w.pages.
enum Page { Basic = 0, Colours = 1 };

WindowForm build() {
    WindowForm w;
    w.caption = u"搜索属性设置"_s;
    // Wide enough that a colour beside its long caption and its picker shows whole.
    w.size = {340, 388};
    w.pages = {u"基本设置"_s, u"颜色设置"_s};
    w.pagesName = u"选择夹1"_s;

    w.fields = geometryFields(Basic);
    // Width and height share one row: the "×" field sits on the same row with a "PX" unit, so each
    // field takes its own accessible name.
    w.fields.push_back({.name = kInputWidthField, .caption = u"搜索框尺寸"_s, .initial = u"180"_s, .page = Basic,
                        .accessibleName = u"搜索框宽度"_s});
    w.fields.push_back({.name = kInputHeightField, .caption = u"×"_s, .initial = u"30"_s, .page = Basic,
                        .unit = u"PX"_s, .sameRow = true, .accessibleName = u"搜索框高度"_s});
    w.fields.push_back({.name = kButtonWidthField, .caption = u"按扭区尺寸"_s, .initial = u"50"_s, .page = Basic,
                        .accessibleName = u"按扭区宽度"_s});
    w.fields.push_back({.name = kButtonHeightField, .caption = u"×"_s, .initial = u"30"_s, .page = Basic,
                        .unit = u"PX"_s, .sameRow = true, .accessibleName = u"按扭区高度"_s});
    // No initial texts, so a new box's keyword and shop address start empty.
    w.fields.push_back({.name = kKeywordField, .caption = u"预设关键字"_s, .page = Basic});
    w.fields.push_back({.name = kShopField, .caption = u"店铺地址"_s, .page = Basic});

    // One entry per colour: its field, caption, initial colour and the picker bound to it.
    const struct {
        const QString& field;
        QString caption;
        QString initial;
        QString picker;
    } colours[] = {
        {kAreaBackgroundField, u"搜索框背景色"_s, u"#fff"_s, u"颜色选择器1"_s},
        {kInputColourField, u"搜索框文字色"_s, u"#000"_s, u"颜色选择器2"_s},
        {kAreaBorderField, u"搜索框边框色"_s, u"#FF798A"_s, u"颜色选择器3"_s},
        {kButtonBackgroundField, u"按扭背景颜色"_s, u"#FF798A"_s, u"颜色选择器4"_s},
        {kButtonColourField, u"按扭文字颜色"_s, u"#fff"_s, u"颜色选择器5"_s},
    };
    // Each colour gets a field on the colour page and a picker that writes into that field, in
    // table order.
    for (const auto& c : colours) {
        w.fields.push_back({.name = c.field, .caption = c.caption, .initial = c.initial, .page = Colours});
        w.colourPickers.push_back({.name = c.picker, .field = c.field});
    }

    // The shop address and the keyword load as every window loads them; the
    // sizes and colours come back too once saved, so that saving again keeps
    // them. A never-saved search box keeps the form's texts.
    w.load = {fromColumn(kSavedField, col::Saved), fromKey(kShopField, key::Shop), fromKey(kKeywordField, key::Keyword)};
    // The nine keys that load only when stored, so a never-saved box keeps the initial sizes and
    // colours above.
    const std::pair<QString, QString> stored[] = {
        {kInputWidthField, key::InputWidth},         {kInputHeightField, key::InputHeight},
        {kButtonWidthField, key::ButtonWidth},       {kButtonHeightField, key::ButtonHeight},
        {kAreaBackgroundField, key::AreaBackground}, {kInputColourField, key::InputColour},
        {kAreaBorderField, key::AreaBorder},         {kButtonBackgroundField, key::ButtonBackground},
        {kButtonColourField, key::ButtonColour}};
    for (const auto& [field, k] : stored)
        w.load.push_back(fromStoredKey(field, k));
    // The geometry comes from the item, last.
    append(w.load, geometryFromItem());

    // Same order as the keys in search.h; the width written here is what emitCode checks to treat
    // the box as saved.
    w.save = {toKey(kWidthField, key::Width),
              toKey(kHeightField, key::Height),
              toKey(kLeftField, key::Left),
              toKey(kTopField, key::Top),
              toKey(kInputWidthField, key::InputWidth),
              toKey(kInputHeightField, key::InputHeight),
              toKey(kButtonWidthField, key::ButtonWidth),
              toKey(kButtonHeightField, key::ButtonHeight),
              toKey(kKeywordField, key::Keyword),
              toKey(kShopField, key::Shop),
              toKey(kAreaBackgroundField, key::AreaBackground),
              toKey(kInputColourField, key::InputColour),
              toKey(kAreaBorderField, key::AreaBorder),
              toKey(kButtonBackgroundField, key::ButtonBackground),
              toKey(kButtonColourField, key::ButtonColour)};
    // Saving is announced, with kSavedText as the message.
    w.announcesSaving = true;
    w.savedText = kSavedText;
    return w;
}

}  // namespace

// Hands out the form that builtOnce makes from build().
const WindowForm* windowForm() { return builtOnce<build>(); }

}  // namespace vitrine::search
