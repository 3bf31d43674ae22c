/*
 * Emits the six link-icon kinds through one shared RowForm. Each kind's emitCode builds a static
 * RowForm once, pairing every template placeholder with the row column that fills it. write checks
 * the saved marker, reads those columns in step order and appends the filled template. Most
 * templates open with kBoxLine, so their steps start with the box's width, height, left and top
 * through withBox. Each kindInfo gives the registry the kind's new size and property window.
 */
#include "components/link/link_icons.h"
#include "components/link/link_icons_form.h"

#include "components/platform_hosts.h"
#include "document/component_kind.h"
#include "document/layer.h"
#include "generation/gbk.h"
#include "generation/text_rules.h"

#include <algorithm>
#include <array>
#include <span>

namespace vitrine::link_icons {
using namespace Qt::StringLiterals;

// The step list is copied into a vector and handed to the private constructor, which both public
// overloads share.
RowForm::RowForm(const GbkTemplate& gbkTemplate, std::initializer_list<RowStep> steps)
    : RowForm(gbkTemplate, std::vector<RowStep>(steps)) {}

RowForm::RowForm(const GbkTemplate& gbkTemplate, int sizeCount, std::initializer_list<RowStep> steps)
    : RowForm(gbkTemplate, withBox(sizeCount, steps)) {}

RowForm::RowForm(const GbkTemplate& gbkTemplate, const std::vector<RowStep>& steps)
    : form_(gbkTemplate, calls(steps)) {
    // columns_ keeps the step order, so the k-th value read in write feeds the k-th fill call.
    for (const RowStep& step : steps) columns_.push_back(step.column);
}

std::vector<RowStep> RowForm::withBox(int sizeCount, std::initializer_list<RowStep> steps) {
    // Width and height come first, each filling sizeCount places: 1 when only the box carries the
    // size, 2 when the image or inner element repeats it.
    std::vector<RowStep> all = {{u"宽度", col::Width, sizeCount},
                                {u"高度", col::Height, sizeCount},
                                {u"距左", col::Left, 1},
                                {u"距顶", col::Top, 1}};
    all.insert(all.end(), steps);
    return all;
}

std::vector<FillForm::Call> RowForm::calls(const std::vector<RowStep>& steps) {
    std::vector<FillForm::Call> out;
    for (const RowStep& step : steps) out.push_back({step.placeholder, step.count});
    return out;
}

void RowForm::write(EmitContext& ctx) const {
    // The width column is the saved marker; for the like button that column holds its style, which
    // is never empty once saved.
    if (!ctx.templateIfSaved(!ctx.cell(col::Width).isEmpty(), form_.gbkTemplate())) return;
    // A fixed array of 16 views avoids an allocation; n caps the values at 16, and the longest
    // form here has six steps.
    std::array<QStringView, 16> values;
    const std::size_t n = std::min(columns_.size(), values.size());
    for (std::size_t k = 0; k < n; ++k) values[k] = ctx.cell(columns_[k]);
    // Only the first n views are passed, so the fill sees exactly one value per step.
    TemplateFill fill(form_, std::span<const QStringView>(values.data(), n));
    ctx.append(fill);
}

namespace wangwang_group {

const QString kTemplate =
    kBoxLine + u"\r\n"
    u"\t<a href=\""_s + hosts::kMainWebHost + u"/go/act/other/wwgroup.php?uid=1&tribeid=群ID\" target=\"_blank\">\r\n"
    u"\t\t<img src=\"群图标\" alt=\"点击这里群聊\">\r\n"
    u"\t</a>\r\n"
    u"</div>"_s;

// Defined after kTemplate in this file, so it converts the finished text.
const GbkTemplate kTemplateGbk{kTemplate};

void emitCode(EmitContext& ctx) {
    // sizeCount 1: the size appears only in the box line.
    static const RowForm form(kTemplateGbk, 1, {{u"群ID", GroupNumber, 1}, {u"群图标", Badge, 1}});
    form.write(ctx);
}

const KindInfo& kindInfo() {
    static const KindInfo info{
        .kind = kind::WangwangGroup,
        .newSize = {63, 20},
        .emitter = emitCode,
        .form = windowForm,
    };
    return info;
}

}  // namespace wangwang_group

namespace cart {

const QString kTemplate =
    u"<div class=\"most-footer footer-more-trigger\" style=\"z-index:4;background:none;top:距顶px;left:距左px;"
        u"width:宽度px;height:高度px;border:0;padding:0;\">\r\n"
    u"    <a class=\"J_CartPluginTrigger\" href=\"宝贝\" target=\"_blank\" title=\"加入购物车\">\r\n"
    u"        <img style=\"width:120px;height:31px;\" src=\"图标\"/>\r\n"
    u"    </a>\r\n"
    u"</div>"_s;

const GbkTemplate kTemplateGbk{kTemplate};

// The cart's own box carries width and height once and its picture size is fixed, hence a
// sizeCount of 1.
void emitCode(EmitContext& ctx) {
    // The icon comes after the item address, so an address holding "图标"
    // takes the icon there and the picture keeps its placeholder.
    static const RowForm form(kTemplateGbk, 1, {{u"宝贝", Item, 1}, {u"图标", Icon, 1}});
    form.write(ctx);
}

const KindInfo& kindInfo() {
    static const KindInfo info{
        .kind = kind::Cart,
        .newSize = {120, 31},
        .emitter = emitCode,
        .form = windowForm,
    };
    return info;
}

}  // namespace cart

namespace share {

const QString kTemplate =
    u"\n"_s + kBoxLine + u"\n"
    u"    <div class=\"sns-widget\" data-sharebtn=\"{client_id:68,skinType:3,type:'item',key:宝贝id,"
        u"'comment':'感觉很不错哟，给大家分享一下！'}\" style=\"width:宽度px;height:高度px;background:url(图标) "
        u"no-repeat;cursor:pointer;\">\n"
    u"    </div>\n"
    u"</div>"_s;

const GbkTemplate kTemplateGbk{kTemplate};

void emitCode(EmitContext& ctx) {
    // sizeCount 2: the size fills the box line and the inner widget's style.
    static const RowForm form(kTemplateGbk, 2, {{u"宝贝id", Item, 1}, {u"图标", Icon, 1}});
    form.write(ctx);
}

const KindInfo& kindInfo() {
    static const KindInfo info{
        .kind = kind::Share,
        .newSize = {92, 27},
        .emitter = emitCode,
        .form = windowForm,
    };
    return info;
}

}  // namespace share

namespace favourite {

const QString kTemplate =
    kBoxLine + u"\r\n"
    u"    <a class=\"J_TokenSign\" href=\"#链接\" target=\"_blank\">\r\n"
    u"        <img src=\"图标\" style=\"width:宽度px;height:高度px;\">\r\n"
    u"    </a>\r\n"
    u"</div>"_s;

const GbkTemplate kTemplateGbk{kTemplate};

void emitCode(EmitContext& ctx) {
    // sizeCount 2: the size fills the box line and the picture's style.
    static const RowForm form(kTemplateGbk, 2, {{u"#链接", Shop, 1}, {u"图标", Picture, 1}});
    form.write(ctx);
}

const KindInfo& kindInfo() {
    static const KindInfo info{
        .kind = kind::Favourite,
        .newSize = {190, 174},
        .emitter = emitCode,
        .form = windowForm,
    };
    return info;
}

}  // namespace favourite

namespace like {

const QString kTemplate =
    u"<div class=\"most-footer footer-more-trigger\" style=\"z-index:2;background:none;top:距顶px;left:距左px;"
        u"width:109px;height:25px;border:0;padding:0;\">\r\n"
    u"\t<div class=\"sns-widget\" data-like='{\"type\":2,\"key\":\"宝贝\",\"skinType\":样式}'></div>\r\n"
    u"</div>"_s;

const GbkTemplate kTemplateGbk{kTemplate};

void emitCode(EmitContext& ctx) {
    // No withBox here: the template's size is fixed, so it needs only left and top, and the style
    // is filled first.
    static const RowForm form(kTemplateGbk,
                              {{u"样式", Style, 1}, {u"宝贝", Item, 1}, {u"距左", col::Left, 1}, {u"距顶", col::Top, 1}});
    form.write(ctx);
}

const KindInfo& kindInfo() {
    // Without handles the button keeps its 111 × 27 new size, which the layout check uses in place
    // of stored sizes.
    static const KindInfo info{
        .kind = kind::Like,
        .newSize = {111, 27},
        .emitter = emitCode,
        .showsHandles = false,
        .form = windowForm,
    };
    return info;
}

}  // namespace like

namespace follow {

const QString kTemplate =
    kBoxLine + u"\r\n"
    u"\t<a href=\"#\" class=\"j_CollectBrand\" data-brandid=\"店铺\">\r\n"
    u"\t\t<img src=\"图标\" style=\"width:宽度px;height:高度px;\">\r\n"
    u"\t</a>\r\n"
    u"</div>"_s;

const GbkTemplate kTemplateGbk{kTemplate};

void emitCode(EmitContext& ctx) {
    // sizeCount 2: the box line and the picture both carry the size.
    static const RowForm form(kTemplateGbk, 2, {{u"店铺", ShopId, 1}, {u"图标", Icon, 1}});
    form.write(ctx);
}

const KindInfo& kindInfo() {
    static const KindInfo info{
        .kind = kind::Follow,
        .newSize = {75, 22},
        .emitter = emitCode,
        .form = windowForm,
    };
    return info;
}

}  // namespace follow

}  // namespace vitrine::link_icons
