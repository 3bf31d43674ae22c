/*
 * Emits the countdown widget's markup from the component's settings file rather than from its row.
 * Nothing is emitted until the settings hold a width. After that, one static FillForm pairs each
 * placeholder with a count. The values are read from the settings in the same order and
 * substituted into the GBK template.
 */
#include "components/widget/countdown.h"
#include "components/widget/countdown_form.h"

#include "generation/gbk.h"
#include "generation/text_rules.h"
#include "document/component_kind.h"

namespace vitrine::countdown {
using namespace Qt::StringLiterals;

// Continuations of a template line are indented further. The first line ends
// inside the opening tag, which goes on in the second. The fourth cell has a
// doubled semicolon after its line height, and the last line closes three
// more elements.
const QString kTemplate =
    u"<div class=\"most-footer footer-more-trigger J_TWidget\" data-type=\"countdown\" style=\"z-index:8;"
        u"background:none;top:距顶px;left:距左px;width:模宽px;height:模高px;background-image:url(背景图);"
        u"background-repeat:no-repeat;border:0;padding:0;\"\r\n"
    u"data-widget-type=\"Countdown\" data-widget-config=\"{'endTime':'年份-月份-日期 小时:分钟:秒数',"
        u"'interval': 1000, 'timeRunCls': '.time-run', 'timeUnitCls':{'d': '.ks-d','h': '.ks-h','m': '.ks-m',"
        u"'s': '.ks-s','i': '.ks-i'},'minDigit': 1,'timeEndCls': '.time-e'}\">\r\n"
    u"    <div class=\"time-run\">\r\n"
    u"        <div style=\"float:left;width:字距px;height:模高px;line-height:模高px;text-align:center;"
        u"color:#文字色;font-family:微软雅黑;font-size:字号px;font-weight:normal;;display:inline;\">\r\n"
    u"            <span class=\"ks-d\">\r\n"
    u"                00\r\n"
    u"            </span>\r\n"
    u"            <span style=\"display:inline\">\r\n"
    u"                天字\r\n"
    u"            </span>\r\n"
    u"        </div>\r\n"
    u"        <div style=\"float:left;width:字距px;height:模高px;line-height:模高px;text-align:center;"
        u"color:#文字色;font-family:微软雅黑;font-size:字号px;font-weight:normal;;display:inline;\">\r\n"
    u"            <span class=\"ks-h\">\r\n"
    u"                00\r\n"
    u"            </span>\r\n"
    u"            <span style=\"display:inline\">\r\n"
    u"                时字\r\n"
    u"            </span>\r\n"
    u"        </div>\r\n"
    u"        <div style=\"float:left;width:字距px;height:模高px;line-height:模高px;text-align:center;"
        u"color:#文字色;font-family:微软雅黑;font-size:字号px;font-weight:normal;;display:inline;\">\r\n"
    u"            <span class=\"ks-m\">\r\n"
    u"                00\r\n"
    u"            </span>\r\n"
    u"            <span style=\"display:inline\">\r\n"
    u"                分字\r\n"
    u"            </span>\r\n"
    u"        </div>\r\n"
    u"        <div style=\"float:left;width:字距px;height:模高px;line-height:模高px;;text-align:center;"
        u"color:#文字色;font-family:微软雅黑;font-size:字号px;font-weight:normal;;display:inline;\">\r\n"
    u"            <span class=\"ks-s\">\r\n"
    u"                00\r\n"
    u"            </span>\r\n"
    u"            <span style=\"display:inline\">\r\n"
    u"                秒字\r\n"
    u"            </span>\r\n"
    u"        </div>\r\n"
    u"    </div>\r\n"
    u"    <div class=\"time-e\" style=\"display:none\">\r\n"
    u"        已结束\r\n"
    u"    </div>\r\n"
    u"</div>\r\n"
    u"</div></div></div>"_s;

// Constructed from kTemplate, which is defined just above it and so is built first.
const GbkTemplate kTemplateGbk{kTemplate};

void emitCode(EmitContext& ctx) {
    // Read through the kind's prefix, so the values come from this countdown's djs settings file.
    const SettingsSnapshot& s = ctx.settings(kSettingsPrefix);
    // A non-empty width marks a saved countdown; for any other, templateIfSaved gives null and
    // nothing is appended.
    const GbkTemplate* templ = ctx.templateIfSaved(!s.read(key::Width).isEmpty(), kTemplateGbk);
    if (!templ) return;
    // The font-family placeholder is the default font's own name.
    static const FillForm form(kTemplateGbk, {{u"模宽", 2}, {u"模高", 10}, {u"距左", 1}, {u"距顶", 1}, {u"字号", 5},
                                              {u"#文字色", 4}, {u"字距", 4}, {u"微软雅黑", 4}, {u"背景图", 1}, {u"年份", 1},
                                              {u"月份", 1}, {u"日期", 1}, {u"天字", 1}, {u"小时", 1}, {u"时字", 1}, {u"分钟", 1},
                                              {u"分字", 1}, {u"秒数", 1}, {u"秒字", 1}});
    // The values follow the placeholder order in form: the width fills 模宽, and the height fills
    // 模高, the box height and each cell's height and line height. The day, hour, minute and second
    // words fill 天字, 时字, 分字 and 秒字. The year and month words are not passed, so only the numbers
    // reach the end time 年份-月份-日期 小时:分钟:秒数.
    TemplateFill fill(form, {s.read(key::Width), s.read(key::Height), s.read(key::Left), s.read(key::Top),
                             s.read(key::FontSize), s.read(key::Colour), s.read(key::CellWidth), s.read(key::Font),
                             s.read(key::Background), s.read(key::Year), s.read(key::Month), s.read(key::Day),
                             s.read(key::DayWord), s.read(key::Hour), s.read(key::HourWord), s.read(key::Minute),
                             s.read(key::MinuteWord), s.read(key::Second), s.read(key::SecondWord)});
    ctx.append(fill);
}

// The settings prefix tells the registry which file holds this kind's values; new countdowns start
// at 360 × 90.
const KindInfo& kindInfo() {
    static const KindInfo info{
        .kind = kind::Countdown,
        .newSize = {360, 90},
        .emitter = emitCode,
        .settingsPrefix = kSettingsPrefix,
        .form = windowForm,
    };
    return info;
}

}  // namespace vitrine::countdown
