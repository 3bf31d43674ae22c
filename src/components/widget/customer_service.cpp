/*
 * Emits a customer-service contact's markup: an outer box at the stored position and size. An
 * avatar link and a status-icon link are spliced into it only when their columns are non-empty.
 * The account is percent-encoded once and written into those links and into the icon address. The
 * icon block's class and alignment come from the row.
 */
#include "components/widget/customer_service.h"
#include "components/widget/customer_service_form.h"

#include "components/platform_hosts.h"
#include "document/component_kind.h"
#include "document/layer.h"
#include "generation/gbk.h"
#include "generation/text_rules.h"

namespace vitrine::customer_service {
using namespace Qt::StringLiterals;

// The large and small status icon addresses differ only in s=1 against s=2; each holds 旺旺 where
// the account goes.
const QString kLargeStatusIcon =
    hosts::kWangwangHost + u"/online.aw?v=2&uid=旺旺&site=cntaobao&s=1&charset=utf-8"_s;
const QString kSmallStatusIcon =
    hosts::kWangwangHost + u"/online.aw?v=2&uid=旺旺&site=cntaobao&s=2&charset=utf-8"_s;
// The chat addresses hold 旺旺 too; the split-on form uses the main web host and the split-off form
// the Wangwang host.
const QString kChatSplitOn =
    hosts::kMainWebHost + u"/webww/ww.php?ver=3&touid=旺旺&siteid=cntaobao&status=1&charset=utf-8"_s;
const QString kChatSplitOff =
    hosts::kWangwangHost + u"/getcid.aw?v=2&uid=旺旺&site=cntaobao&s=1&groupid=0&charset=utf-8"_s;

// The </a> line after 显示图标 closes the link that kIconTemplate opens.
const QString kTemplate =
    u"<div class=\"most-footer footer-more-trigger\" style=\"z-index:6;background:none;top:距顶px;left:距左px;"
        u"width:宽度px;height:高度px;border:0;padding:0;\">\r\n"
    u"\t显示头像\r\n"
    u"\t<div class=\"位置\" style=\"background:none;top:auto;left:auto;text-align:对齐;width:100%;right:0;"
        u"bottom:0;border:0;padding:0;\">\r\n"
    u"\t\t显示图标\r\n"
    u"</a>\r\n"
    u"\t</div>\r\n"
    u"</div>"_s;

const QString kAvatarTemplate =
    u"<a target=\"_blank\" href=\"#链接\">\r\n"
    u"\t\t<img src=\"头像\">\r\n"
    u"\t</a>"_s;

const QString kIconTemplate =
    u"<a target=\"_blank\" href=\"#链接\">\r\n"
    u"\t<img border=\"0\" src=\"图标\" alt=\"点击这里和我联系\" />"_s;

// Percent-encodes the account's UTF-8 bytes, keeping only ASCII letters, digits, '-' and '.'. For
// example, "a b" becomes "a%20b" and "_" becomes "%5F". An empty account gives an empty string.
QString encodeAccount(const QString& account) {
    static constexpr char hex[] = "0123456789ABCDEF";
    const QByteArray utf8 = account.toUtf8();
    QString out(utf8.size() * 3, Qt::Uninitialized);  // at most three characters a byte
    QChar* d = out.data();
    for (const char c : utf8) {
        const auto b = static_cast<unsigned char>(c);
        const bool kept = (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z') || (b >= '0' && b <= '9') || b == '-' ||
                          b == '.';
        if (kept) {
            *d++ = QLatin1Char(static_cast<char>(b));
        } else {
            *d++ = u'%';
            *d++ = QLatin1Char(hex[b >> 4]);
            *d++ = QLatin1Char(hex[b & 0xF]);
        }
    }
    // Cuts the buffer to the characters actually written.
    out.truncate(d - out.constData());
    return out;
}

const GbkTemplate kTemplateGbk{kTemplate};

void emitCode(EmitContext& ctx) {
    // An empty width column means the contact was never saved, and nothing is emitted.
    const GbkTemplate* templ = ctx.templateIfSaved(!ctx.cell(col::Width).isEmpty(), kTemplateGbk);
    if (!templ) return;
    // Each step takes the first occurrence, so the order places every value:
    // the avatar's picture, its link and the account in that link, then the
    // icon's picture, the account in the icon address, the icon's link and
    // the account in that link.
    const QString account = encodeAccount(ctx.cell(Account));
    const QString avatar = ctx.cell(Avatar);
    const QString icon = ctx.cell(StatusIcon);
    static const FillForm form(kTemplateGbk, {{u"宽度", 1}, {u"高度", 1}, {u"距左", 1}, {u"距顶", 1}});
    TemplateFill fill(form, {ctx.cell(col::Width), ctx.cell(col::Height), ctx.cell(col::Left), ctx.cell(col::Top)});
    if (!avatar.isEmpty()) {
        fill.replace(u"显示头像", kAvatarTemplate, 1)
            .replace(u"头像", avatar, 1)
            .replace(u"#链接", ctx.cell(ChatLink), 1)
            .replace(u"旺旺", account, 1);
    } else {
        // With no avatar the placeholder is dropped, which leaves its line holding only a tab.
        fill.replace(u"显示头像", u"", 1);
    }
    if (!icon.isEmpty()) {
        fill.replace(u"显示图标", kIconTemplate, 1)
            .replace(u"图标", icon, 1)
            .replace(u"旺旺", account, 1)
            .replace(u"#链接", ctx.cell(ChatLink), 1)
            .replace(u"旺旺", account, 1);
    } else {
        fill.replace(u"显示图标", u"", 1);
    }
    // The icon block's class and text alignment come from the row.
    fill.replace(u"位置", ctx.cell(IconClass), 1).replace(u"对齐", ctx.cell(IconAlign), 1);
    ctx.append(fill);
}

// New contacts start at 70 × 70.
const KindInfo& kindInfo() {
    static const KindInfo info{
        .kind = kind::CustomerService,
        .newSize = {70, 70},
        .emitter = emitCode,
        .form = windowForm,
    };
    return info;
}

}  // namespace vitrine::customer_service
