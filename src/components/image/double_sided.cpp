/*
 * Emits the double-sided picture's code: once the row counts as saved, its cells fill the one-line
 * template and the result is appended to the output. kindInfo hands this emitter and the property
 * window to the registry.
 */
#include "components/image/double_sided.h"
#include "components/image/double_sided_form.h"

#include "document/component_kind.h"
#include "document/layer.h"
#include "generation/gbk.h"
#include "generation/text_rules.h"

namespace vitrine::double_sided {
using namespace Qt::StringLiterals;

// Continuations of the one template line are indented further.
const QString kTemplate =
    u"<div class=\"most-footer footer-more-trigger\" data-title=\"鼠标滑动效果\" style=\"z-index:2;top:距顶px;"
        u"left:距左px;width:宽度px;height:高度px;border:0;padding:0;background:none;overflow:hidden;\">"
        u"<div class=\"footer-more\" style=\"width:宽度px;height:高度px;float:none;padding:0;right:auto;top:0;"
        u"left:0;\"><a style=\"padding:0;height:auto;background:none;\" href=\"#链接\" target=\"打开方式\">"
        u"<img src=\"底图\" width=\"宽度px\" height=\"高度px\" alt=\"\"></a><span class=\"footer-more-panel\" "
        u"style=\"width:宽度px;height:高度px;border:0;padding:0;background:none;bottom:auto;right:auto;top:0;"
        u"left:0;\"><a href=\"#链接\" target=\"打开方式\"><img src=\"变图\" width=\"宽度px\" height=\"高度px\" "
        u"alt=\"\"></a></span></div></div></div></div>"_s;

const GbkTemplate kTemplateGbk{kTemplate};

void emitCode(EmitContext& ctx) {
    // Saved means the left column is not empty; for an unsaved row templateIfSaved gives null and
    // nothing is emitted.
    const GbkTemplate* templ = ctx.templateIfSaved(!ctx.cell(col::Left).isEmpty(), kTemplateGbk);
    if (!templ) return;
    // Each number equals how often its placeholder occurs in kTemplate, for example "宽度" five
    // times; the values below follow the placeholders in the same order. Being static, the form is
    // built on the first call only.
    static const FillForm form(kTemplateGbk, {{u"距左", 1}, {u"距顶", 1}, {u"宽度", 5}, {u"高度", 5}, {u"打开方式", 2},
                                              {u"底图", 1}, {u"变图", 1}, {u"#链接", 2}});
    TemplateFill fill(form, {ctx.cell(col::Left), ctx.cell(col::Top), ctx.cell(col::Width), ctx.cell(col::Height),
                             ctx.cell(Target), ctx.cell(FrontPicture), ctx.cell(BackPicture), ctx.cell(Link)});
    ctx.append(fill);
}

const KindInfo& kindInfo() {
    // A new item starts at 120 by 120.
    static const KindInfo info{
        .kind = kind::DoubleSided,
        .newSize = {120, 120},
        .emitter = emitCode,
        .form = windowForm,
    };
    return info;
}

}  // namespace vitrine::double_sided
