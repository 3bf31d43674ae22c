#include "components/widget/countdown_form.h"

#include "components/platform_hosts.h"
#include "components/widget/countdown.h"
#include "document/layer.h"

namespace vitrine::countdown {
using namespace Qt::StringLiterals;
using namespace properties;

const QString kSavedText =
    u"倒计时属性值保存完成。右上角序号颜色为绿色，表示已保存设置，若为橙黄色，表示未保存设置...."_s;
const QString kRefusedText = u"图片地址不正确，请填写以http开头的网络图片地址...."_s;

namespace {

const QString kBackgroundField = u"编辑框_底图"_s;
const QString kCellWidthField = u"编辑框_字距"_s;
const QString kSizeField = u"编辑框_字号"_s;
const QString kFontField = u"编辑框_字体"_s;
const QString kColourField = u"编辑框_文字色"_s;

enum Page { Basic = 0, Font = 1 };

// The end time: each number box followed by its unit-word box, the year,
// month and day on the first row, the hour, minute and second on the second.
struct EndTimeBox {
    QString name;
    const QString& key;
    QString initial;
    QString accessibleName;
};

const std::vector<EndTimeBox>& endTime() {
    static const std::vector<EndTimeBox> boxes = {
        {u"编辑框_年数"_s, key::Year, u"2015"_s, u"结束年份"_s},    {u"编辑框_年字"_s, key::YearWord, u"年"_s, u"年的单位字"_s},
        {u"编辑框_月数"_s, key::Month, u"5"_s, u"结束月份"_s},      {u"编辑框_月字"_s, key::MonthWord, u"月"_s, u"月的单位字"_s},
        {u"编辑框_号数"_s, key::Day, u"9"_s, u"结束日期"_s},        {u"编辑框_号字"_s, key::DayWord, u"日"_s, u"日的单位字"_s},
        {u"编辑框_时数"_s, key::Hour, u"20"_s, u"结束小时"_s},      {u"编辑框_时字"_s, key::HourWord, u"时"_s, u"时的单位字"_s},
        {u"编辑框_分数"_s, key::Minute, u"23"_s, u"结束分钟"_s},    {u"编辑框_分字"_s, key::MinuteWord, u"分"_s, u"分的单位字"_s},
        {u"编辑框_秒数"_s, key::Second, u"18"_s, u"结束秒数"_s},    {u"编辑框_秒字"_s, key::SecondWord, u"秒"_s, u"秒的单位字"_s},
    };
    return boxes;
}

WindowForm build() {
    WindowForm w;
    w.caption = u"倒计时属性置"_s;
    // Wider than the other windows: six boxes share a row of the end time,
    // and a year must show whole.
    w.size = {400, 359};
    w.pages = {u"基本设置"_s, u"字体设置"_s};
    w.pagesName = u"选择夹1"_s;

    w.fields = geometryFields(Basic);
    w.fields.push_back({.name = kBackgroundField,
                        .caption = u"背景图片"_s,
                        .initial = hosts::kDefaultCountdownBackground,
                        .page = Basic,
                        .whenEmpty = hosts::kDefaultCountdownBackground});
    const auto& boxes = endTime();
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const bool rowStart = i % 6 == 0;
        w.fields.push_back({.name = boxes[i].name,
                            .caption = i == 0 ? u"结束时间"_s : QString(),
                            .initial = boxes[i].initial,
                            .page = Basic,
                            .sameRow = !rowStart,
                            .accessibleName = boxes[i].accessibleName});
    }
    w.fields.push_back({.name = kCellWidthField, .caption = u"文字间距"_s, .initial = u"89"_s, .page = Font});
    w.fields.push_back({.name = kSizeField, .caption = u"文字字号"_s, .initial = u"18"_s, .page = Font});
    w.fields.push_back({.name = kFontField, .initial = u"微软雅黑"_s, .shown = false, .page = Font});
    w.fields.push_back({.name = kColourField, .caption = u"文字颜色"_s, .initial = u"#fff"_s, .page = Font});

    w.choosers.push_back(fontChooser(kFontField));
    w.colourPickers.push_back({.name = u"颜色选择器1"_s, .field = kColourField});

    // Everything saved comes back, so that saving again keeps the end time,
    // the words and the style; a never-saved countdown keeps the form's
    // texts. The picture comes from the row, the geometry from the item.
    w.load = {fromColumn(kBackgroundField, Background), fromColumn(kSavedField, col::Saved)};
    for (const EndTimeBox& b : boxes) w.load.push_back(fromStoredKey(b.name, b.key));
    append(w.load, {fromStoredKey(kCellWidthField, key::CellWidth), fromStoredKey(kSizeField, key::FontSize),
                    fromStoredKey(kFontField, key::Font), fromStoredKey(kColourField, key::Colour)});
    append(w.load, geometryFromItem());

    w.save = {toKey(kLeftField, key::Left), toKey(kTopField, key::Top), toKey(kWidthField, key::Width),
              toKey(kHeightField, key::Height), toKey(kBackgroundField, key::Background)};
    for (const EndTimeBox& b : boxes) w.save.push_back(toKey(b.name, b.key));
    append(w.save, {toKey(kCellWidthField, key::CellWidth), toKey(kSizeField, key::FontSize),
                    toKey(kFontField, key::Font), toKey(kColourField, key::Colour),
                    toColumn(kBackgroundField, Background)});

    w.announcesSaving = true;
    w.requireHttpIn = kBackgroundField;
    w.refusedText = kRefusedText;
    w.fetchAfterSave = kBackgroundField;
    w.savedText = kSavedText;
    return w;
}

}  // namespace

const WindowForm* windowForm() { return builtOnce<build>(); }

}  // namespace vitrine::countdown
