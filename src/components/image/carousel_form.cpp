/*
 * Declares the carousel's property window as data, plus a variant of it that opens for either
 * arrow. build() lays out three pages: the geometry and eight slide rows whose shown number a
 * hidden count field governs, the arrow settings, and the animation choosers. It then lists the
 * load steps (row column, item geometry, arrow places read from the canvas), the saved-data steps
 * that read the carousel's settings file, and the save steps that write every key back to that
 * file. A hidden "opened for" field decides what openedForChanged does with the arrow fields;
 * beforeSave sets it to the carousel value again so that the saved offsets are computed from the
 * shown positions. buildForArrow starts from build but loads only that field and saves nothing.
 */
#include "components/image/carousel_form.h"

#include "components/image/carousel.h"
#include "components/platform_hosts.h"
#include "document/layer.h"
#include "generation/text_rules.h"

namespace vitrine::carousel {
using namespace Qt::StringLiterals;
using namespace properties;

// Status texts exported through carousel_form.h; kRefusedText is the one shown when the
// requireHttpIn check below refuses a save.
const QString kSavedText = u"轮播属性值保存完成。右上角序号颜色为绿色，表示已保存设置，若为橙黄色，表示未保存设置...."_s;
const QString kUnsavedText = u"该轮播组件未保存设置，请配置好后点击 保存设置，否则会影响生成代码的效果...."_s;
const QString kRefusedText = u"图片地址不正确，请填写以http开头的网络图片地址...."_s;
const QString kLoadingText = u"正在载入已保存的设置...."_s;
const QString kLoadedText = u"载入保存设置完成，可再次修改...."_s;
const QString kNothingSavedText = u"该轮播组件还没有保存过设置，已显示初始设置，可修改后点击 保存设置...."_s;

namespace {

// Hidden; w.repeated reads it to show that many slide rows, and it is saved to key::SlotCount and
// loaded back from it.
const QString kCountField = u"编辑框_数量"_s;
// The value field of the check chooser "选择框1"; every arrow field is enabled only while it holds
// "block", and it is saved to key::ArrowDisplay.
const QString kArrowDisplayField = u"编辑框1"_s;  // "block" or "none"
const QString kLeftArrowField = u"编辑框_左箭头"_s;
const QString kRightArrowField = u"编辑框_右箭头"_s;
// Starts as "0", is set to kOpenedForCarousel by the carousel's load or to left or right by the
// arrow window's load; every change runs openedForChanged through the fieldChanged hook.
const QString kOpenedForField = u"编辑框_箭头区分"_s;  // "轮播", "左" or "右"
const QString kTargetField = u"编辑框_打开"_s;
const QString kAutoplayField = u"编辑框_自动"_s;
const QString kEffectField = u"编辑框_动画"_s;
const QString kEasingField = u"编辑框_切换"_s;
const QString kDurationField = u"编辑框_时长"_s;

const QString kOpenedForCarousel = u"轮播"_s;
const QString kOpenedForLeft = u"左"_s;
const QString kOpenedForRight = u"右"_s;

// Slots run from 1 to kMaxSlides; slot 3, for example, gives "编辑框_图片3".
QString pictureField(int slot) { return u"编辑框_图片%1"_s.arg(slot); }
QString linkField(int slot) { return u"编辑框_链接%1"_s.arg(slot); }

// An arrow's position in the main window (shown) and its offset from the
// carousel (saved), for each arrow: the group member it is, its fields and keys.
struct ArrowFields {
    // Index passed to canvas->groupMember: member 0 is the carousel itself (see openedForChanged),
    // 1 the left arrow and 2 the right.
    int member;
    QString left, top;              // position fields
    QString offsetLeft, offsetTop;  // offset fields
    QString offsetLeftKey, offsetTopKey;
};
// Entry 0 is the left arrow and entry 1 the right; openedForChanged and arrowPosition index the
// array that way.
const ArrowFields kArrows[] = {
    {1, u"编辑框_左箭头左"_s, u"编辑框_左箭头顶"_s, u"编辑框_左箭头左1"_s, u"编辑框_左箭头顶1"_s, key::LeftArrowLeft, key::LeftArrowTop},
    {2, u"编辑框_右箭头左"_s, u"编辑框_右箭头顶"_s, u"编辑框_右箭头左1"_s, u"编辑框_右箭头顶1"_s, key::RightArrowLeft, key::RightArrowTop},
};

// Pairs of chooser text and the value written into kEasingField, in chooser order; the field's
// default "bounceIn" is the seventh.
const std::vector<std::pair<QString, QString>> kEasings = {
    {u"最原始均速"_s, u"easeNone"_s},        {u"普通滚动"_s, u"easeBoth"_s},
    {u"先快后慢→（弱）"_s, u"easeOut"_s},    {u"先慢后快→（弱）"_s, u"easeIn"_s},
    {u"抖动→弹跳"_s, u"bounceBoth"_s},       {u"变幻→弹跳"_s, u"bounceOut"_s},
    {u"弹跳→变幻"_s, u"bounceIn"_s},         {u"跑过头→返回"_s, u"backOut"_s},
    {u"起步→跑"_s, u"backIn"_s},             {u"变幻→抖动"_s, u"elasticOut"_s},
    {u"抖动→变幻"_s, u"elasticIn"_s},        {u"弹性效果"_s, u"easeBothStrong"_s},
    {u"先快后慢→（强）"_s, u"easeOutStrong"_s}, {u"先慢后快→（强）"_s, u"easeInStrong"_s},
};

// Copies entries in order, so a choice's index is its position in entries.
ChooserForm combo(const QString& name, const QString& caption, const QString& field,
                  const std::vector<std::pair<QString, QString>>& entries) {
    ChooserForm c{.type = ChooserType::Combo, .name = name, .caption = caption, .valueField = field};
    for (const auto& [text, value] : entries) c.choices.push_back({text, value});
    return c;
}

// What the window was opened for decides what the arrow fields mean.
void openedForChanged(FieldAccess& f) {
    CanvasAccess* canvas = f.canvas();
    // Without a canvas nothing can be measured, and the fields keep what they hold.
    if (!canvas) return;
    const QString openedFor = f.text(kOpenedForField);
    if (openedFor == kOpenedForCarousel) {
        // The offsets are the shown positions less the carousel's, both in
        // main-window pixels, whatever was typed into the shown fields.
        const QRect carousel = canvas->groupMember(0);
        for (const ArrowFields& a : kArrows) {
            // For example, a shown left of 530 with the carousel at x 500 saves an offset of 30.
            f.setText(a.offsetLeft, formatInteger(textToInteger(f.text(a.left)) - carousel.x()));
            f.setText(a.offsetTop, formatInteger(textToInteger(f.text(a.top)) - carousel.y()));
        }
        return;
    }
    // An arrow shows where it stands on the canvas.
    const ArrowFields& a = kArrows[openedFor == kOpenedForLeft ? 0 : 1];
    if (openedFor != kOpenedForLeft && openedFor != kOpenedForRight) return;
    // selectedPosition is the selected member of the group, which the arrow window's load maps to
    // left or right.
    const QRect arrow = canvas->groupMember(canvas->selectedPosition());
    // The left is measured from canvasLeft and the top is the member's y less a fixed 90.
    f.setText(a.left, formatInteger(arrow.x() - canvas->canvasLeft()));
    f.setText(a.top, formatInteger(arrow.y() - 90));
}

// The arrows' positions as their items report them, in main-window pixels.
template <int Arrow, bool Top>
QString arrowPosition(const FieldAccess& f, const HostMetrics&) {
    const CanvasAccess* canvas = f.canvas();
    // Arrow indexes kArrows and Top picks y over x; with no canvas the empty QRect gives zero.
    const QRect r = canvas ? canvas->groupMember(kArrows[Arrow].member) : QRect();
    return formatInteger(Top ? r.y() : r.x());
}

WindowForm build() {
    WindowForm w;
    w.caption = u"轮播属性设置"_s;
    w.size = {350, 320};
    w.pages = {u"基本设置"_s, u"箭头设置"_s, u"动画设置"_s};
    w.pagesName = u"高级选择夹1"_s;
    w.saveButtonName = u"按钮2"_s;

    // Page "基本设置": the size and place, typed without moving the item,
    // then the slides.
    const struct {
        const QString& name;
        QString caption;
        Geometry geometry;
    } geometry[] = {{kWidthField, u"宽度"_s, Geometry::Width},
                    {kHeightField, u"高度"_s, Geometry::Height},
                    {kLeftField, u"距左"_s, Geometry::Left},
                    {kTopField, u"距顶"_s, Geometry::Top}};
    // live is false, so typing does not move the item; geometryOnSave applies the values when
    // saving.
    for (const auto& g : geometry)
        w.fields.push_back({.name = g.name, .caption = g.caption, .geometry = g.geometry, .live = false, .unit = u"PX"_s});
    // All eight slide rows always exist; w.repeated shows only the first count of them.
    for (int slot = 1; slot <= kMaxSlides; ++slot) {
        // The first two slides are never empty: a carousel has two at least.
        const QString picture = slot <= kMinSlides ? hosts::kDefaultCarouselSlide : QString();
        w.fields.push_back({.name = pictureField(slot), .caption = u"图片"_s, .initial = picture, .whenEmpty = picture, .slot = slot});
        w.fields.push_back({.name = linkField(slot), .caption = u"链接"_s, .slot = slot});
    }
    // The initial "2" equals kMinSlides; minCount and maxCount bound what the add and remove
    // buttons allow.
    w.fields.push_back({.name = kCountField, .initial = u"2"_s, .shown = false});
    w.repeated = {.countField = kCountField,
                  .minCount = kMinSlides,
                  .maxCount = kMaxSlides,
                  .stripName = u"外形框1"_s,
                  .addName = u"按钮1"_s,
                  .removeName = u"按钮3"_s};

    // Page "箭头设置".
    w.fields.push_back({.name = kArrowDisplayField, .initial = u"block"_s, .shown = false, .page = 1});
    // Choice 0 is "block"; the chosen hook shows the arrow group only for index 0.
    w.choosers.push_back({.type = ChooserType::Check,
                          .name = u"选择框1"_s,
                          .caption = u"显示箭头"_s,
                          .valueField = kArrowDisplayField,
                          .choices = {{u"显示"_s, u"block"_s}, {u"隐藏"_s, u"none"_s}}});
    // whenEmpty restores initial, which for the four position fields is empty.
    auto arrowField = [&](const QString& name, const QString& caption, const QString& initial, bool sameRow) {
        w.fields.push_back({.name = name,
                            .caption = caption,
                            .initial = initial,
                            .page = 1,
                            .sameRow = sameRow,
                            .whenEmpty = initial,
                            .enabledBy = kArrowDisplayField,
                            .enabledValue = u"block"_s});
    };
    arrowField(kLeftArrowField, u"左箭头图片"_s, hosts::kDefaultCarouselLeftArrow, false);
    arrowField(kRightArrowField, u"右箭头图片"_s, hosts::kDefaultCarouselRightArrow, false);
    // sameRow puts each top field beside its left field.
    arrowField(kArrows[0].left, u"左箭头距左"_s, {}, false);
    arrowField(kArrows[0].top, u"距顶"_s, {}, true);
    arrowField(kArrows[1].left, u"右箭头距左"_s, {}, false);
    arrowField(kArrows[1].top, u"距顶"_s, {}, true);
    // Four hidden offset fields, written only by openedForChanged and saved to the offset keys.
    for (const ArrowFields& a : kArrows)
        for (const QString& offset : {a.offsetLeft, a.offsetTop}) w.fields.push_back({.name = offset, .shown = false, .page = 1});
    // "0" matches none of the three opened-for values, so openedForChanged changes nothing until a
    // load sets the field.
    w.fields.push_back({.name = kOpenedForField, .initial = u"0"_s, .shown = false, .page = 1});
    // The accessible names say which arrow a "距顶" beside it is for.
    for (FieldForm& f : w.fields)
        if (f.name == kArrows[0].top || f.name == kArrows[1].top) f.accessibleName = (f.name == kArrows[0].top ? u"左"_s : u"右"_s) + u"箭头距顶"_s;

    // Page "动画设置".
    w.fields.push_back({.name = kTargetField, .initial = u"_blank"_s, .shown = false, .page = 2, .whenEmpty = u"_blank"_s});
    w.choosers.push_back(linkTargetChooser(kTargetField));
    w.fields.push_back({.name = kAutoplayField, .initial = u"true"_s, .shown = false, .page = 2});
    w.choosers.push_back(combo(u"组合框2"_s, u"自动轮播"_s, kAutoplayField, {{u"是"_s, u"true"_s}, {u"否"_s, u"false"_s}}));
    w.fields.push_back({.name = kEffectField, .initial = u"scrollx"_s, .shown = false, .page = 2, .whenEmpty = u"scrollx"_s});
    w.choosers.push_back(combo(u"组合框3"_s, u"动画效果"_s, kEffectField,
                               {{u"普通效果"_s, u"none"_s}, {u"淡隐淡现"_s, u"fade"_s}, {u"水平滚动"_s, u"scrollx"_s}, {u"垂直滚动"_s, u"scrolly"_s}}));
    w.fields.push_back({.name = kEasingField, .initial = u"bounceIn"_s, .shown = false, .page = 2, .whenEmpty = u"bounceIn"_s});
    w.choosers.push_back(combo(u"组合框4"_s, u"切换效果"_s, kEasingField, kEasings));
    // The only shown field on this page; the other three are the hidden values of their choosers.
    w.fields.push_back({.name = kDurationField, .caption = u"动画时长"_s, .initial = u"0.5"_s, .page = 2, .unit = u"秒"_s, .whenEmpty = u"0.5"_s});

    // A load: the saved flag, the item's size and place, whether its arrows
    // show (the saved arrow display follows the canvas), the arrows' places,
    // then everything else from the carousel's own file.
    w.load = {fromColumn(kSavedField, col::Saved)};
    append(w.load, geometryFromItem());
    // The ArrowFlag column gives "block" only for kArrowsShown and "none" for anything else, empty
    // included. The opened-for step comes after the four arrow positions, so when its change runs
    // openedForChanged the positions it subtracts from are already filled.
    append(w.load, {fromColumnTranslated(kArrowDisplayField, ArrowFlag, {{kArrowsShown, u"block"_s}}, u"none"_s),
                    computed(kArrows[0].left, arrowPosition<0, false>), computed(kArrows[0].top, arrowPosition<0, true>),
                    computed(kArrows[1].left, arrowPosition<1, false>), computed(kArrows[1].top, arrowPosition<1, true>),
                    computed(kOpenedForField, [](const FieldAccess&, const HostMetrics&) { return kOpenedForCarousel; })});

    w.savedData = {.buttonName = u"按钮4"_s,
                   .buttonText = u"载入保存数据"_s,
                   .loadingText = kLoadingText,
                   .loadedText = kLoadedText,
                   .nothingSavedText = kNothingSavedText};
    // The geometry and the arrow offsets are not read back here; they come from the item and the
    // canvas.
    w.savedData.steps = {fromKey(kLeftArrowField, key::LeftArrow), fromKey(kRightArrowField, key::RightArrow),
                         fromKey(kTargetField, key::Target),       fromKey(kAutoplayField, key::Autoplay),
                         fromKey(kEffectField, key::Effect),       fromKey(kEasingField, key::Easing),
                         fromKey(kDurationField, key::Duration),   fromKey(kCountField, key::SlotCount)};

    // The order follows the key list in carousel.h, width first; the slide keys are appended by
    // the loop below.
    w.save = {toKey(kWidthField, key::Width),           toKey(kHeightField, key::Height),
              toKey(kLeftField, key::Left),             toKey(kTopField, key::Top),
              toKey(kCountField, key::SlotCount),       toKey(kLeftArrowField, key::LeftArrow),
              toKey(kRightArrowField, key::RightArrow), toKey(kArrows[0].offsetLeft, key::LeftArrowLeft),
              toKey(kArrows[0].offsetTop, key::LeftArrowTop), toKey(kArrows[1].offsetLeft, key::RightArrowLeft),
              toKey(kArrows[1].offsetTop, key::RightArrowTop), toKey(kTargetField, key::Target),
              toKey(kAutoplayField, key::Autoplay),     toKey(kEffectField, key::Effect),
              toKey(kEasingField, key::Easing),         toKey(kDurationField, key::Duration),
              toKey(kArrowDisplayField, key::ArrowDisplay)};
    // Every slot is loaded and saved whatever the count; the slot member ties each step to its
    // slide row.
    for (int slot = 1; slot <= kMaxSlides; ++slot) {
        LoadStep picture = fromKey(pictureField(slot), key::slidePicture(slot));
        LoadStep link = fromKey(linkField(slot), key::slideLink(slot));
        picture.slot = link.slot = slot;
        w.savedData.steps.push_back(picture);
        w.savedData.steps.push_back(link);
        SaveStep storePicture = toKey(pictureField(slot), key::slidePicture(slot));
        SaveStep storeLink = toKey(linkField(slot), key::slideLink(slot));
        storePicture.slot = storeLink.slot = slot;
        w.save.push_back(storePicture);
        w.save.push_back(storeLink);
    }

    w.hooks.fieldChanged = [](FieldAccess& f, const QString& field) {
        if (field == kOpenedForField) openedForChanged(f);
    };
    // Index 0 of "选择框1" is "block", so the group is shown for it and hidden for the other choice.
    w.hooks.chosen = [](FieldAccess& f, const QString& chooser, int index) {
        if (chooser == u"选择框1"_s)
            if (CanvasAccess* canvas = f.canvas()) canvas->showGroup(index == 0);
    };
    // The offsets are taken from the shown arrow positions again.
    w.hooks.beforeSave = [](FieldAccess& f) { f.setText(kOpenedForField, kOpenedForCarousel); };

    w.groupShownChooser = u"选择框1"_s;
    w.announcesSaving = true;
    // Only the first slide's address is checked; a save it fails is refused with kRefusedText.
    w.requireHttpIn = pictureField(1);
    w.refusedText = kRefusedText;
    w.fetchAfterSave = pictureField(1);
    // The item shows the size and place the code will have.
    w.geometryOnSave = {{kWidthField, Geometry::Width},
                        {kHeightField, Geometry::Height},
                        {kLeftField, Geometry::Left},
                        {kTopField, Geometry::Top}};
    w.savedText = kSavedText;
    w.unsavedText = kUnsavedText;
    return w;
}

WindowForm buildForArrow() {
    // Fields, choosers and hooks stay as build made them, so the arrow window has the same layout.
    WindowForm w = build();
    // Nothing of the carousel is loaded or saved from an arrow: the window
    // says where the arrow stands and lets its arrows be shown or hidden.
    w.load = {computed(kOpenedForField, [](const FieldAccess& f, const HostMetrics&) {
        const CanvasAccess* canvas = f.canvas();
        // Member 2 opens the right arrow's values; any other position, or no canvas, opens the
        // left's.
        return canvas && canvas->selectedPosition() == 2 ? kOpenedForRight : kOpenedForLeft;
    })};
    w.savedData.steps.clear();
    // Nothing is written, the window opens on the arrow page, and no unsaved notice is shown.
    w.saves = false;
    w.openPage = 1;
    w.unsavedText.clear();
    return w;
}

}  // namespace

const WindowForm* windowForm() { return builtOnce<build>(); }
const WindowForm* arrowWindowForm() { return builtOnce<buildForArrow>(); }

}  // namespace vitrine::carousel
