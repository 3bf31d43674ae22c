/*
 * Emits the magnifier's code once its row counts as saved. One random class number ties the
 * pop-up's trigger to the small picture, and the stored zoom width sizes the pop-up's two boxes.
 */
#include "components/image/magnifier.h"
#include "components/image/magnifier_form.h"

#include "document/component_kind.h"
#include "document/layer.h"
#include "generation/gbk.h"
#include "generation/text_rules.h"

namespace vitrine::magnifier {
using namespace Qt::StringLiterals;

// Continuations of the one template line are indented further. Five spaces
// stand between the last "</span>" and the first of the closing "</div>".
const QString kTemplate =
    u"<div class=\"most-footer footer-more-trigger\" style=\"z-index:2;top:距顶px;left:距左px;width:宽度px;"
        u"height:宽度px;padding: 0;border:0;background:none;\"><span><a href=\"#链接\" target=\"_blank\">"
        u"<img class=\"nirova序号\" src=\"底图\" style=\"width:宽度px;\" /></a></span><div class=\"J_TWidget\" "
        u"data-widget-config=\"{'trigger':'.nirova序号','align':{'node':'.nirova序号','offset':[-8,-20],"
        u"'points':['lc','lc']}}\" data-widget-type=\"Popup\" style=\"width:放大宽px;display:none;z-index:99;\"> "
        u"<div style=\"width:放大2px;text-align:center;color:#000000;font-size:10pt;background-color:#边框色;"
        u"margin-top: 1px;\"> <span><a href=\"#链接\" target=\"_blank\"><img src=\"放大图\" style=\"width:放大宽px;"
        u"margin-left:auto;float:none;margin-top: 10px;margin: 5px;\" /></a> </span>     </div> </div> </div>"_s;

const GbkTemplate kTemplateGbk{kTemplate};

void emitCode(EmitContext& ctx) {
    // As for the other image kinds, an empty left column means unsaved, and nothing is emitted.
    const GbkTemplate* templ = ctx.templateIfSaved(!ctx.cell(col::Left).isEmpty(), kTemplateGbk);
    if (!templ) return;
    // zoom is the stored pop-up width as text, used as it stands and, less 10, for the second
    // width.
    const QString zoom = ctx.cell(ZoomWidth);
    // Values follow the placeholders in order. The placeholder "#边框色" includes its "#", so a
    // stored "#fff" gives "background-color:#fff". "放大2" gets the zoom width and "放大宽" the width
    // less 10; for 264 these are 264 and 254.
    static const FillForm form(kTemplateGbk, {{u"宽度", 4}, {u"#边框色", 1}, {u"序号", 3}, {u"放大2", 1}, {u"放大宽", 2},
                                              {u"底图", 1}, {u"放大图", 2}, {u"#链接", 2}, {u"距左", 1}, {u"距顶", 1}});
    TemplateFill fill(form, {ctx.cell(col::Width), ctx.cell(BorderColour),
                             QString::number(ctx.random(kRandomLow, kRandomHigh)), zoom,
                             formatNumber(textToNumber(zoom) - 10), ctx.cell(SmallPicture), ctx.cell(LargePicture),
                             ctx.cell(Link), ctx.cell(col::Left), ctx.cell(col::Top)});
    ctx.append(fill);
}

const KindInfo& kindInfo() {
    static const KindInfo info{
        .kind = kind::Magnifier,
        .newSize = {220, 220},
        .emitter = emitCode,
        .form = windowForm,
    };
    return info;
}

}  // namespace vitrine::magnifier
