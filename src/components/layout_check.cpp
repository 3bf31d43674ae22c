/*
 * Checks a layout row by row and collects findings without blocking anything. checkLayout feeds
 * each component row, then each text row, to one Checker. check first runs the kind's real emitter
 * into a throwaway buffer and reports an unsaved row when nothing comes out. Otherwise it gathers
 * every stored value and runs the value, QR-number, video, placement and open-code checks. The
 * Checker keeps the module area, read once, and the first component whose code stays open.
 */
#include "components/layout_check.h"

#include "components/kinds.h"
#include "components/link/qr_code.h"
#include "components/platform_hosts.h"
#include "components/widget/text.h"
#include "document/component_kind.h"
#include "generation/emitter.h"
#include "generation/gbk.h"
#include "generation/text_rules.h"

#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <optional>

namespace vitrine {
using namespace Qt::StringLiterals;

namespace {

// The area is the module's width capped at 950: a module set to 1200 is checked against 950, one
// set to 800 against 800.
constexpr int kCanvasWidth = 950;

// Kinds whose code the shop receives as it is although it does not close
// what it opens (the search box leaves its outer element open) or closes
// more than it opens (the countdown, the double-sided picture).
bool leavesCodeOpen(const QString& kind) {
    return kind == kind::Search || kind == kind::Countdown || kind == kind::DoubleSided;
}

// Never draws anything: its emitter does nothing but its skip rule.
class NoRandom : public RandomSource {
public:
    // Returning the low bound keeps the trial emit deterministic; only whether any code came out
    // matters.
    int uniform(int low, int) override { return low; }
};

// Anything over 60 characters becomes its first 57 plus three dots, 60 in all.
QString shortened(const QString& value) { return value.size() > 60 ? value.left(57) + u"..."_s : value; }

struct Component {
    Finding::Place place;
    int row;
    int ordinal;
    QString kind;
    const Layer& layer;
    const KindInfo& info;
};

class Checker {
public:
    explicit Checker(const CheckInput& in) : in_(in) {
        const int width = textToInteger(in.background.getCell(ModuleSettingsRow, modcol::Width));
        areaWidth_ = std::min(kCanvasWidth, width);
        areaHeight_ = textToInteger(in.background.getCell(ModuleSettingsRow, modcol::Height));
    }

    void check(const Component& c) {
        if (!emitted(c, c.info.emitter)) {
            add(c, u"尚未保存设置，生成代码时会被忽略：请点击它，在属性窗口里设置后点击 保存设置"_s);
            return;
        }
        const QString& prefix = c.info.settingsPrefix;
        const SettingsSnapshot& file =
            prefix.isEmpty() || !in_.settings ? SettingsSnapshot::none() : in_.settings->snapshot(prefix, c.row);
        // Every value it stores, with the key or column it is kept under.
        std::vector<std::pair<QString, QString>> values;
        // Column 0 holds the kind and is skipped; row values are keyed by their column number as
        // text.
        for (int column = 1; column < c.layer.columnCount(); ++column)
            values.emplace_back(QString::number(column), c.layer.getCell(c.row, column));
        for (const auto& [key, value] : file.values()) values.emplace_back(key, value);

        checkValues(c, values);
        if (c.kind == kind::QrCode && c.layer.getCell(c.row, qr_code::Number).trimmed().isEmpty())
            add(c, u"没有填写数字（店铺或宝贝的编号），二维码扫出来是空地址"_s);
        if (c.kind == kind::Video)
            add(c, u"视频是 Flash 格式，现在的浏览器都不能播放，店铺里会显示为空白或提示框"_s);
        checkPlace(c, file);
        // Only the first open component is remembered: once open_ is set, each later component,
        // texts included, is flagged with its number, and none replaces it; a search box at number
        // 3 makes every component after it report number 3.
        if (open_) add(c, u"排在 %1 号%2 之后：%2 的代码没有完整闭合，店铺页面可能移动或嵌套它后面的组件，建议把 %1 号%2 放在最后添加"_s
                              .arg(open_->ordinal).arg(open_->kind));
        else if (leavesCodeOpen(c.kind)) open_.emplace(c);
    }

    // Moves the findings out, so it is meant to be called once, after every check.
    std::vector<Finding> take() { return std::move(findings_); }

private:
    bool emitted(const Component& c, Emitter emitter) const {
        std::string code;
        QStringList statuses;
        NoRandom random;
        EmitContext ctx(c.layer, c.row, in_.settings, code, statuses, random);
        emitter(ctx);
        // An empty result means the emitter skipped the row as unsaved; its status messages are
        // discarded.
        return !code.empty();
    }

    void checkValues(const Component& c, const std::vector<std::pair<QString, QString>>& values) {
        bool sample = false, insecure = false, quote = false, outsideGbk = false;
        QString insecureValue;
        for (const auto& [key, value] : values) {
            if (value.isEmpty()) continue;
            sample = sample || value.startsWith(hosts::kSampleFolder);
            if (!insecure && value.startsWith(u"http://"_s, Qt::CaseInsensitive)) {
                insecure = true;
                insecureValue = value;
            }
            // A text's content stands between tags, where a quote is harmless.
            const bool inAttribute = !(c.place == Finding::Place::Text && key == text::key::Content);
            quote = quote || (inAttribute && value.contains(u'"'));
            // A value that does not survive the round trip to GBK and back holds a character GBK
            // lacks.
            outsideGbk = outsideGbk || fromGbk(toGbk(value)) != value;
        }
        if (sample) add(c, u"还在用示例图片的地址，店铺里不会显示这张图，请换成自己图片空间里的地址"_s);
        if (insecure)
            add(c, u"地址 %1 以 http:// 开头：店铺页面是 https 的，浏览器会拦截或改写它，请改为 https://"_s.arg(shortened(insecureValue)));
        if (quote) add(c, u"有内容含英文双引号 \"，它会提前结束 HTML 属性，请删除或换成中文引号"_s);
        if (outsideGbk) add(c, u"含有 GBK 编码没有的字符（例如表情符号），代码里会写成 &#编号; 的形式，请确认店铺里显示正常"_s);
    }

    void checkPlace(const Component& c, const SettingsSnapshot& file) {
        // A module width or height of zero or less skips the placement check entirely.
        if (areaWidth_ <= 0 || areaHeight_ <= 0) return;
        auto stored = [&](int column, const QString& key) {
            // Kinds without a settings prefix keep their place in the row; the others keep it in
            // their settings file under the keys 距左, 距顶, 宽度 and 高度.
            return c.info.settingsPrefix.isEmpty() ? c.layer.getCell(c.row, column) : file.read(key);
        };
        auto value = [&](int column, const QString& key) { return textToInteger(stored(column, key)); };
        const int x = value(col::Left, u"距左"_s), y = value(col::Top, u"距顶"_s);
        // A kind that cannot be resized keeps the size it is added with and stores none.
        const bool fixed = !c.info.showsHandles;
        const int w = fixed ? c.info.newSize.width() : value(col::Width, u"宽度"_s);
        const int h = fixed ? c.info.newSize.height() : value(col::Height, u"高度"_s);
        // The code carries the text as typed, followed by "px": only a plain number makes a length.
        static const QRegularExpression number(u"^-?\\d+(\\.\\d+)?$"_s);
        QStringList notNumbers;
        for (const auto& [column, key] : {std::pair{col::Left, u"距左"_s}, std::pair{col::Top, u"距顶"_s},
                                          std::pair{col::Width, u"宽度"_s}, std::pair{col::Height, u"高度"_s}}) {
            const QString text = stored(column, key);
            // A fixed-size kind's width and height columns hold other data, so only its left and
            // top are tested; an empty value fails the pattern too.
            if (!(fixed && (column == col::Width || column == col::Height)) && !number.match(text).hasMatch())
                notNumbers << u"%1「%2」"_s.arg(key, shortened(text));
        }
        if (!notNumbers.isEmpty())
            add(c, u"%1 不是数字，店铺里这个尺寸或位置会失效，请只填数字"_s.arg(notNumbers.join(u"、"_s)));
        // Widened to long long so a huge stored coordinate cannot overflow the sum; in a 950 × 500
        // area, left 900 with width 120 reaches 1020 and is outside.
        const bool outside = x < 0 || y < 0 || static_cast<long long>(x) + w > areaWidth_ ||
                             static_cast<long long>(y) + h > areaHeight_;
        if (outside)
            add(c, u"超出了模块的范围（%1 × %2）：店铺里超出的部分会被裁掉或盖住别的模块"_s.arg(areaWidth_).arg(areaHeight_));
    }

    void add(const Component& c, const QString& message) {
        findings_.push_back({c.place, c.row, c.ordinal, c.kind, message});
    }

    const CheckInput& in_;
    int areaWidth_ = 0;
    int areaHeight_ = 0;
    std::optional<Component> open_;
    std::vector<Finding> findings_;
};

}  // namespace

std::vector<Finding> checkLayout(const CheckInput& in) {
    Checker checker(in);
    const int components = in.components.rowCount();
    // Component rows start at 2 and their shown number is one less, so row 2 is number 1.
    for (int r = 2; r < components; ++r) {
        const KindInfo* info = findKind(in.components.getCell(r, col::Kind));
        if (!info || !info->emitter) continue;  // the arrows are part of their carousel's code
        checker.check({Finding::Place::Component, r, r - 1, info->kind, in.components, *info});
    }
    // The texts come after every component, up to the first row without a kind.
    for (int t = 1; t < in.background.rowCount(); ++t) {
        const QString k = in.background.getCell(t, col::Kind);
        if (k.isEmpty()) break;
        if (k != textKind().kind) continue;
        // Texts are numbered after the components: with a row count of 5 (components 1 to 3), text
        // row 1 becomes number 4.
        checker.check({Finding::Place::Text, t, t + components - 2, k, in.background, textKind()});
    }
    return checker.take();
}

QString findingText(const Finding& f) { return u"%1 号%2：%3"_s.arg(f.ordinal).arg(f.kind, f.message); }

}  // namespace vitrine
