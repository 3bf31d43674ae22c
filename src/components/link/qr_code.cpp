/*
 * Gives the address form of each QR code type and emits a QR code's markup from its row. The
 * emitted markup takes the stored address form, then the stored number inside that form, then the
 * left and top position.
 */
#include "components/link/qr_code.h"
#include "components/link/qr_code_form.h"

#include "components/link/link_icons.h"
#include "components/platform_hosts.h"
#include "document/component_kind.h"
#include "document/layer.h"
#include "generation/gbk.h"

namespace vitrine::qr_code {
using namespace Qt::StringLiterals;

// Joins a host with a path holding 数字. For example, MarketShop gives kQrImageHost followed by
// /img?type=cs&shop_id=数字&seller_id=&w=90&h=90&el=q&v=1.
QString addressForm(CodeType type) {
    switch (type) {
    case CodeType::TmallShop:
        return hosts::kQrTransitHost + u"/web/doSuperTransit.do?url="_s + hosts::kShopShortLink +
               u"&type=shop&biz=tmall&iframe=1&mmstat=shop_head&key=数字"_s;
    case CodeType::TmallItem:
        return hosts::kQrImageHost + u"/img?v=1&type=bi&item_id=数字"_s;
    case CodeType::MarketShop:
        return hosts::kQrImageHost + u"/img?type=cs&shop_id=数字&seller_id=&w=90&h=90&el=q&v=1"_s;
    case CodeType::MarketItem:
        return hosts::kQrImageHost + u"/img?type=ci&item_id=数字&isShow=0&v=1"_s;
    }
    // A value outside the four enumerators gets an empty form.
    return {};
}

// Same as the MarketShop form except that w and h are 140 in place of 90.
const QString kInitialAddressForm =
    hosts::kQrImageHost + u"/img?type=cs&shop_id=数字&seller_id=&w=140&h=140&el=q&v=1"_s;

const QString kTemplate =
    u"<div class=\"most-footer footer-more-trigger\" style=\"z-index:5;background:none;top:距顶px;left:距左px;"
        u"width:140px;height:140px;border:0;padding:0;\">\r\n"
    u"\t<img src=\"#链接\" style=\"width:90px;height:90px\">\r\n"
    u"</div>"_s;

const GbkTemplate kTemplateGbk{kTemplate};

void emitCode(EmitContext& ctx) {
    // The template holds no "数字": the number goes into the address form
    // that the first step puts in.
    static const link_icons::RowForm form(kTemplateGbk, {{u"#链接", AddressForm, 1},
                                                         {u"数字", Number, 1},
                                                         {u"距左", col::Left, 1},
                                                         {u"距顶", col::Top, 1}});
    // The replacements follow the list order, so #链接 is filled before 数字 is looked for.
    form.write(ctx);
}

// New QR codes start at 140 × 140 and show no resize handles.
const KindInfo& kindInfo() {
    static const KindInfo info{
        .kind = kind::QrCode,
        .newSize = {140, 140},
        .emitter = emitCode,
        .showsHandles = false,
        .form = windowForm,
    };
    return info;
}

}  // namespace vitrine::qr_code
