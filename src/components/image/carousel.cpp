/*
 * Generates the carousel's page code and describes the carousel and its two arrow kinds. emitCode
 * fills the block template from the carousel's saved settings. It gives each slot up to the stored
 * count a filled slide and a list entry with its number, and empties the slots beyond that count.
 * One random number names the block's classes. kindInfo ties both arrow kinds to the carousel as
 * companions, naming the carousel settings keys that hold each arrow's left and top; the arrow
 * kinds emit no code of their own.
 */
#include "components/image/carousel.h"
#include "components/image/carousel_form.h"

#include "generation/gbk.h"
#include "generation/text_rules.h"

#include <algorithm>
#include <array>
#include "document/component_kind.h"

namespace vitrine::carousel {
using namespace Qt::StringLiterals;

// Slots are numbered from 1, so the first slide's keys end in "1".
QString key::slidePicture(int slot) { return u"图片"_s + QString::number(slot); }
QString key::slideLink(int slot) { return u"链接"_s + QString::number(slot); }

// A template line may run over several source lines; its continuations are
// indented further, and each template line ends with its visible line end.
const QString kTemplate =
    u"\n"
    u"<div class=\"most-footer footer-more-trigger\" style=\"z-index:2;background:none;top:距顶px;left:距左px;"
        u"width:图宽px;height:图高px;border:0;padding:0;\">\n"
    u"    <div class=\"J_TWidget\" data-widget-type=\"Carousel\" data-widget-config=\"{'effect':'动画',"
        u"'easing':'切换','circular':true,'autoplay':自动,'contentCls':'vemuro_content_随机','navCls':'vemuro_随机',"
        u"'activeTriggerCls':'selected','duration':'刷新','prevBtnCls': 'prev_随机', 'nextBtnCls': 'next_随机'}\" "
        u"style=\"width:490px;height:300px;\">\n"
    u"        <div class=\"vemuro_box\" style=\"width:图宽px;height:图高px; overflow: hidden; position: relative;\">\n"
    u"            <div class=\"vemuro_content_随机\" style=\"position: absolute;\">\n"
    u"\t\t\t\t图层01图层02图层03图层04图层05图层06图层07图层08          </div>\n"
    u"        </div>\n"
    u"        <ul class=\"vemuro_随机\" style=\"display:none;\">\n"
    u"\t\t\t序号01序号02序号03序号04序号05序号06序号07序号08\n"
    u"        </ul>\n"
    u"        <div class=\"prev_随机 most-footer footer-more-trigger\" style=\"display:箭显;background:none;border:0;"
        u"padding:0;z-index:99;left:箭左左px;top:箭左顶px;width:40px;height:40px;background:url(箭左图);"
        u"cursor:pointer;\">\n"
    u"        </div>\n"
    u"        <div class=\"next_随机 most-footer footer-more-trigger\" style=\"display:箭显;background:none;border:0;"
        u"padding:0;z-index:99;left:箭右左px;top:箭右顶px;width:40px;height:40px;background:url(箭右图);"
        u"cursor:pointer;\">\n"
    u"        </div>\n"
    u"    </div>\n"
    u"</div>\n"_s;

// Each slide fills this with the carousel's width, height and target, then with its own picture
// and link.
const QString kSlideTemplate =
    u"<div style=\"width: 图宽px; height: 图高px; overflow: hidden; display: block; opacity: 1; position: absolute; "
        u"z-index: 1;\"><a target=\"打开\" href=\"#链接\"><img src=\"图片\" style=\"width:图宽px;height:图高px;\">"
        u"</a></div>"_s;

namespace {

// What a slot needs, made once: "图层01" .. "图层08" where slide `slot` goes,
// "序号01" .. "序号08" where its number goes, and the keys of its picture and link.
struct Slot {
    std::string slidePlace, numberPlace, number;
    QString pictureKey, linkKey;
};

// The table is built once on first use, with its placeholders already in GBK bytes. Index 0 is
// left empty so a slot number indexes the table directly; callers pass 1 to kMaxSlides. The list
// entry is zero-based, so slot 3 gets "<li>2</li>".
const Slot& slot(int i) {
    static const std::array<Slot, kMaxSlides + 1> table = [] {
        std::array<Slot, kMaxSlides + 1> out;
        for (int k = 1; k <= kMaxSlides; ++k)
            out[k] = {toGbk(u"图层0"_s + QString::number(k)), toGbk(u"序号0"_s + QString::number(k)),
                      "<li>" + std::to_string(k - 1) + "</li>", key::slidePicture(k), key::slideLink(k)};
        return out;
    }();
    return table[static_cast<std::size_t>(i)];
}

}  // namespace

// The stored count is held to 0..kMaxSlides, so "-3" gives 0 and emitCode then empties every slot.
int slideCount(const QString& storedCount) { return std::clamp(textToInteger(storedCount), 0, kMaxSlides); }

const GbkTemplate kTemplateGbk{kTemplate};
const GbkTemplate kSlideTemplateGbk{kSlideTemplate};

void emitCode(EmitContext& ctx) {
    const SettingsSnapshot& s = ctx.settings(kSettingsPrefix);
    const QString& width = s.read(key::Width);
    // An empty width counts as unsaved; templateIfSaved then returns null and emitCode adds
    // nothing more.
    const GbkTemplate* templ = ctx.templateIfSaved(!width.isEmpty(), kTemplateGbk, kUnsavedSkipText);  // the carousel's own text
    if (!templ) return;
    // One number for the whole block, so that the widget's class references
    // name the classes of its own content, list and arrows.
    const QString random = QString::number(ctx.random(1, 100));
    const QString& height = s.read(key::Height);

    // Built once, on the first call. The values given to TemplateFill follow the order of its
    // placeholders: left, the random number, top, and so on.
    static const FillForm form(kTemplateGbk, {{u"距左", 1}, {u"随机", 10}, {u"距顶", 1}, {u"图宽", 2}, {u"图高", 2}, {u"动画", 1},
                                              {u"切换", 1}, {u"自动", 1}, {u"刷新", 1}, {u"箭显", 2}, {u"箭左图", 1},
                                              {u"箭右图", 1}, {u"箭左左", 1}, {u"箭左顶", 1}, {u"箭右左", 1}, {u"箭右顶", 1}});
    TemplateFill fill(form, {s.read(key::Left), random, s.read(key::Top), width, height, s.read(key::Effect),
                             s.read(key::Easing), s.read(key::Autoplay), s.read(key::Duration),
                             s.read(key::ArrowDisplay), s.read(key::LeftArrow), s.read(key::RightArrow),
                             s.read(key::LeftArrowLeft), s.read(key::LeftArrowTop), s.read(key::RightArrowLeft),
                             s.read(key::RightArrowTop)});

    // Each slide is the slide template filled with the carousel's size and
    // target, then with its own picture and link: one fill of five calls.
    const QString& target = s.read(key::Target);
    const int n = slideCount(s.read(key::SlotCount));
    // Slots past the count lose both their slide placeholder and their number placeholder, so no
    // empty slide or stray number is left in the code.
    for (int k = n + 1; k <= kMaxSlides; ++k) fill.replaceBytes(slot(k).slidePlace, {}, 1);
    for (int k = n + 1; k <= kMaxSlides; ++k) fill.replaceBytes(slot(k).numberPlace, {}, 1);
    for (int i = 1; i <= n; ++i) {
        static const FillForm slideForm(kSlideTemplateGbk, {{u"图宽", 2}, {u"图高", 2}, {u"打开", 1}, {u"图片", 1},
                                                            {u"#链接", 1}});
        TemplateFill one(slideForm, {width, height, target, s.read(slot(i).pictureKey), s.read(slot(i).linkKey)});
        // The two replacements are chained on the block fill: slide i goes in place of its slide
        // placeholder, and its zero-based number in place of its number placeholder.
        fill.replaceBytes(slot(i).slidePlace, one, 1).replaceBytes(slot(i).numberPlace, slot(i).number, 1);
    }
    ctx.append(fill);
}

// A new carousel is 300×130. Its arrows come as companions whose places live in the carousel's own
// settings keys. The arrow flag column records with kArrowsShown or kArrowsHidden whether they
// show.
const KindInfo& kindInfo() {
    static const KindInfo info{
        .kind = kind::Carousel,
        .newSize = {300, 130},
        .picture = CanvasPicture::Banner,
        .emitter = emitCode,
        .settingsPrefix = kSettingsPrefix,
        .form = windowForm,
        .group = ItemGroup{.companions = {{kind::LeftArrow, false, key::LeftArrowLeft, key::LeftArrowTop},
                                          {kind::RightArrow, true, key::RightArrowLeft, key::RightArrowTop}},
                           .flagColumn = ArrowFlag,
                           .shownFlag = kArrowsShown,
                           .hiddenFlag = kArrowsHidden},
    };
    return info;
}

// No emitter: the arrows' code comes from the carousel's template, which is filled from the
// carousel's arrow settings.
const KindInfo& leftArrowInfo() {
    static const KindInfo info{
        .kind = kind::LeftArrow,
        .newSize = {40, 40},
        .picture = CanvasPicture::LeftChevron,
        .emitter = nullptr,
        .form = arrowWindowForm,
    };
    return info;
}

const KindInfo& rightArrowInfo() {
    static const KindInfo info{
        .kind = kind::RightArrow,
        .newSize = {40, 40},
        .picture = CanvasPicture::RightChevron,
        .emitter = nullptr,
        .form = arrowWindowForm,
    };
    return info;
}

}  // namespace vitrine::carousel
