#pragma once
// The rules every template fill and every computed value goes through.

#include <QString>
#include <QStringView>
#include <array>
#include <atomic>
#include <cstdint>
#include <initializer_list>
#include <mutex>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vitrine {

// Replaces up to `count` occurrences of `placeholder` in `text`, all GBK bytes.
// A match is tried only where a character starts (a byte of 0x80 or more
// starts a two-byte character), ASCII letter bytes equal their other case
// wherever they stand, and inserted text is never scanned again in this call.
std::string Replace(std::string_view text, std::string_view placeholder, std::string_view value, int count);
// The same rule applied to `text` where it stands, as text = Replace(text,
// ...) would: the bytes before the first match stay where they are and those
// after it move once, and a text's capacity is used again. `value` may be a
// part of `text`.
void ReplaceInPlace(std::string& text, std::string_view placeholder, std::string_view value, int count);
// Where Replace(text, placeholder, ..., 1) would make its replacement; npos
// when it would make none.
std::size_t FindPlaceholder(std::string_view text, std::string_view placeholder);

// A kind's template as the GBK bytes it is filled in, converted the first
// time it is asked for and kept for the rest of the run.
class GbkTemplate {
public:
    // `text` must outlive this object: a kind's template constant.
    explicit GbkTemplate(const QString& text) : text_(text) {}
    const std::string& bytes() const;

private:
    const QString& text_;
    mutable std::once_flag once_;
    mutable std::atomic<bool> ready_{false};
    mutable std::string bytes_;
};

// The calls a kind always fills its template with: each placeholder and its
// count, in order. Declared once, its placeholders are converted once, and a
// fill of it notes its values without looking anything up.
class FillForm {
public:
    struct Call {
        QStringView placeholder;
        int count;
    };
    // `gbkTemplate` must outlive the form: a kind's template. The
    // placeholders are converted here and kept for the whole run.
    FillForm(const GbkTemplate& gbkTemplate, std::initializer_list<Call> calls)
        : FillForm(gbkTemplate, std::span<const Call>(calls.begin(), calls.size())) {}
    FillForm(const GbkTemplate& gbkTemplate, std::span<const Call> calls);
    FillForm(const FillForm&) = delete;
    FillForm& operator=(const FillForm&) = delete;
    const GbkTemplate& gbkTemplate() const { return template_; }

private:
    friend class TemplateFill;
    struct Converted {
        std::string_view placeholder;  // GBK, kept for the whole run
        int count;
        std::size_t value;  // which of a fill's values the call takes
    };
    const GbkTemplate& template_;
    std::uint64_t id_ = 0;  // this form's, never another's
    std::vector<Converted> calls_;
};

// A template being filled: each call applies Replace to the result of the
// previous one, so the order of the calls is part of the template.
//
// The calls are noted and carried out together when the text is asked for.
// A template is mostly filled again and again with the same calls, so where
// its placeholders fall is worked out once: a plan of which stretches of the
// template and which values make the result, written in one pass. A plan
// holds for the values at hand only when none of them can meet a later call's
// placeholder (inside the value or across its edges) and none ends inside a
// character; otherwise, and for placeholders that end inside a character, the
// calls run one after another as the rule states them. Either way the result
// is byte for byte that of Replace applied call after call.
//
// A template given as std::string_view is read when the text is asked for,
// so it must stay as it is until then; the emitters pass their converted
// templates, which live as long as the program.
class TemplateFill {
public:
    explicit TemplateFill(std::string&& gbkTemplate);
    explicit TemplateFill(std::string_view gbkTemplate);
    explicit TemplateFill(QStringView templateText);
    // A kind's template, whose bytes stay as they are for the whole run: a
    // plan made for it knows it by its address alone.
    explicit TemplateFill(const GbkTemplate& gbkTemplate);
    // The form's template with its calls noted, one value per call in the
    // form's order; calls without a value are left out.
    TemplateFill(const FillForm& form, std::initializer_list<QStringView> values)
        : TemplateFill(form, std::span<const QStringView>(values.begin(), values.size())) {}
    TemplateFill(const FillForm& form, std::span<const QStringView> values);
    ~TemplateFill();
    TemplateFill(const TemplateFill&) = delete;
    TemplateFill& operator=(const TemplateFill&) = delete;

    TemplateFill& replace(QStringView placeholder, QStringView value, int count);
    // The bytes are copied: they need not outlive the call.
    TemplateFill& replaceBytes(std::string_view placeholderGbk, std::string_view valueGbk, int count);
    // The same with the filled text of `value` (a fill of a part of this
    // template), written straight into this fill's values; `value` is left
    // empty.
    TemplateFill& replaceBytes(std::string_view placeholderGbk, TemplateFill& value, int count);

    const std::string& bytes() const {
        settle();
        return text_;
    }
    std::string take() {
        settle();
        source_ = {};
        lasting_ = false;
        return std::move(text_);
    }
    // Appends the filled text to `out`, written there directly where it
    // can be; the fill is left empty.
    void appendTo(std::string& out);

    // One noted call: the placeholder and the value, either in values_ or
    // (for the program's own converted placeholders) where they always are.
    struct Step {
        const char* placeholder;  // null: at placeholderAt in values_
        std::uint32_t placeholderAt, placeholderSize;
        std::uint32_t valueAt, valueSize;
        int count;
        bool valueClean;  // known to end at the end of a character
        bool valueHigh;   // may hold a byte of 0x80 or more
    };
    static constexpr int kMaxSteps = 64;

private:
    // Notes one call whose placeholder is one of the program's converted words.
    // `track`: follow the last plan of the same template call by call.
    void noteValue(const char* placeholder, std::size_t placeholderSize, QStringView value, int count, bool track);
    void note(const char* placeholder, std::string_view placeholderCopy, std::size_t valueAt, bool valueClean,
              bool valueHigh, int count, bool track);
    // Room for `bytes` more at the end of the values and kSlack bytes past
    // them; where they go.
    char* valuesRoom(std::size_t bytes) const;
    // Carries out the noted calls. With `appendTo`, a fill made by a plan
    // is written behind that text instead (true); otherwise the text is
    // settled here (false).
    bool settle(std::string* appendTo = nullptr) const;
    // The plan that fills the noted calls with these values, or null; a
    // plan is known here by address only.
    const void* choosePlan() const;
    std::size_t planSize(const void* plan) const;
    void writePlan(const void* plan, char* d) const;
    // The noted calls are carried out: the text is text_.
    void finishSteps() const;
    // Left with no text, as after appendTo().
    void empty();

    // The filled text once settled; before, the template when it is owned.
    mutable std::string text_;
    // The text the noted calls apply to: a caller's template, or text_.
    mutable std::string_view source_;
    mutable bool ownsSource_ = false;
    // source_ is a GbkTemplate's bytes.
    mutable bool lasting_ = false;
    // The noted calls' values and copied placeholders, up to valuesEnd_:
    // the bytes past it are room, written without being cleared first.
    mutable std::string values_;
    mutable std::size_t valuesEnd_ = 0;
    mutable std::array<Step, kMaxSteps> steps_;
    mutable int stepCount_ = 0;
    // Calls whose value is empty, a bit each.
    mutable std::uint64_t emptyValues_ = 0;
    // The plan the last fill of this template used, while every call noted
    // so far is that plan's; null once one is not.
    mutable const void* track_ = nullptr;
    mutable std::uint64_t trackEpoch_ = 0;
};

// A computed number: at most 13 significant digits, no trailing zeros, exponent
// form ("1e+013") from 1e13 up and below 1e-4, and -0 written as "0".
QString formatNumber(double value);
// An integer in decimal.
QString formatInteger(long long value);

// Full-width forms (U+FF01..U+FF5E and the ideographic space) to half-width.
QString toHalfWidth(QStringView text);
// Leading blanks, an optional sign, then digits up to the first other
// character; no digits gives 0. Saturates at the 32-bit range.
int textToInteger(QStringView text);
// The leading decimal number (sign, fraction, exponent) after blanks; nothing
// readable, or a number out of the double range, gives 0.
double textToNumber(QStringView text);

// A colour picker's value, red in the low byte, as "#RRGGBB".
QString colourToText(std::uint32_t bgr);

}  // namespace vitrine
