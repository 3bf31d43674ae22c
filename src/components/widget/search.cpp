/*
 * Generates the search box's page code from kTemplate, whose placeholder words stand for the
 * settings read from the box's "ss" file. emitCode emits nothing until saving has written a width.
 * Once a width is there, it fills each placeholder from the settings snapshot and appends the
 * result. kindInfo tells the registry the kind, its new size, this emitter, the settings prefix
 * and the window.
 */
#include "components/widget/search.h"
#include "components/widget/search_form.h"

#include "generation/gbk.h"
#include "generation/text_rules.h"
#include "document/component_kind.h"

namespace vitrine::search {
using namespace Qt::StringLiterals;

// Continuations of a template line are indented further.
const QString kTemplate =
    u"<div class=\"most-footer footer-more-trigger\" style=\"z-index:2;top:距顶px;left:距左px;width:模宽px;"
        u"height:模高px;padding: 0;border:0;background:none;\"><div style=\"width:模宽px;height:模高px;"
        u"line-height:缩进px;float:left;margin:0px 0px 0 0px;border:1px solid #框边色;background:#框背色;\">\r\n"
    u"\t<form action=\"店铺/category.htm?scene=taobao_shop\" name=\"SearchForm\" method=\"post\">\r\n"
    u"\t\t <input type=\"hidden\" value=\"y\" name=\"search\" /> <input class=\"keyword-input prompt\" "
        u"value=\"关键字\" name=\"keyword\" size=\"40\" style=\"width:框宽px;height:框高px;padding:0 2px;"
        u"border:none;background:none;float:left;outline:none;color:#框字色;\" /> <input type=\"submit\" "
        u"class=\"btn\" value=\"搜索\" style=\"width:按宽px;height:按高px;border:none;float:right;"
        u"background:#按背色;cursor:pointer;color:#按字色;\" />&nbsp;\r\n"
    u"\t</form>\r\n"
    u"</div>"_s;

// Built from kTemplate for emitCode to fill.
const GbkTemplate kTemplateGbk{kTemplate};

void emitCode(EmitContext& ctx) {
    const SettingsSnapshot& s = ctx.settings(kSettingsPrefix);
    const GbkTemplate* templ = ctx.templateIfSaved(!s.read(key::Width).isEmpty(), kTemplateGbk);
    if (!templ) return;
    // The height is read once because it fills 模高 and also gives the line height: a height of 31
    // gives 29.
    const QString height = s.read(key::Height);
    // Each count is how many occurrences of the word get filled; 模宽 and 模高 are 2 because they
    // stand in both the outer and the inner div. The values below go to the words in this order.
    // The colour words include their "#" because the stored colours carry it.
    static const FillForm form(kTemplateGbk, {{u"模宽", 2}, {u"模高", 2}, {u"距左", 1}, {u"距顶", 1}, {u"框宽", 1}, {u"框高", 1},
                                              {u"按宽", 1}, {u"按高", 1}, {u"关键字", 1}, {u"店铺", 1}, {u"#框背色", 1},
                                              {u"#框字色", 1}, {u"#框边色", 1}, {u"#按背色", 1}, {u"#按字色", 1}, {u"缩进", 1}});
    // The area's line height, the last value, leaves room for its one-pixel border.
    TemplateFill fill(form, {s.read(key::Width), height, s.read(key::Left), s.read(key::Top), s.read(key::InputWidth),
                             s.read(key::InputHeight), s.read(key::ButtonWidth), s.read(key::ButtonHeight),
                             s.read(key::Keyword), s.read(key::Shop), s.read(key::AreaBackground),
                             s.read(key::InputColour), s.read(key::AreaBorder), s.read(key::ButtonBackground),
                             s.read(key::ButtonColour), formatInteger(textToInteger(height) - 2LL)});
    ctx.append(fill);
}

const KindInfo& kindInfo() {
    static const KindInfo info{
        .kind = kind::Search,
        .newSize = {238, 31},
        .emitter = emitCode,
        .settingsPrefix = kSettingsPrefix,
        .form = windowForm,
    };
    return info;
}

}  // namespace vitrine::search
