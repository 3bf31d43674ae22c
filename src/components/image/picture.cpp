/*
 * Emits a picture component as one line of HTML filled from its row, and describes the kind to the
 * registry with that emitter, a 120 × 120 new size and the landscape placeholder.
 */
#include "components/image/picture.h"
#include "components/image/picture_form.h"

#include "document/component_kind.h"
#include "document/layer.h"
#include "generation/gbk.h"
#include "generation/text_rules.h"

namespace vitrine::picture {
using namespace Qt::StringLiterals;

const QString kTemplate =
    u"<div class=\"most-footer footer-more-trigger\" style=\"z-index:2;top:距顶px;left:距左px;width:宽度px;"
    u"height:高度px;padding: 0;border:0;background:none;\"><a href=\"#链接\" target=\"打开\" title=\"提示\">"
    u"<img src=\"图片\" style=\"width:宽度px;height:高度px\"></a></div>"_s;

const GbkTemplate kTemplateGbk{kTemplate};

void emitCode(EmitContext& ctx) {
    // An empty left column marks an unsaved row: no template comes back and nothing is appended.
    const GbkTemplate* templ = ctx.templateIfSaved(!ctx.cell(col::Left).isEmpty(), kTemplateGbk);
    if (!templ) return;
    // Each count is how many places that placeholder fills (width and height sit both in the box
    // and on the image); the values below pair with these calls in the same order.
    static const FillForm form(kTemplateGbk, {{u"距左", 1}, {u"距顶", 1}, {u"宽度", 2}, {u"高度", 2}, {u"打开", 1}, {u"图片", 1},
                                              {u"#链接", 1}, {u"提示", 1}});
    TemplateFill fill(form, {ctx.cell(col::Left), ctx.cell(col::Top), ctx.cell(col::Width), ctx.cell(col::Height),
                             ctx.cell(Target), ctx.cell(Address), ctx.cell(Link), ctx.cell(Title)});
    ctx.append(fill);
}

const KindInfo& kindInfo() {
    static const KindInfo info{
        .kind = kind::Picture,
        .newSize = {120, 120},
        .picture = CanvasPicture::Landscape,
        .emitter = emitCode,
        .form = windowForm,
    };
    return info;
}

}  // namespace vitrine::picture
