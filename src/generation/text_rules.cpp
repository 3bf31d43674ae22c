#include "generation/text_rules.h"

#include "generation/gbk.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <limits>
#include <string>
#include <unordered_map>
#include <vector>

namespace vitrine {
namespace {

inline unsigned char foldLetter(unsigned char b) {
    return (b >= 'A' && b <= 'Z') ? static_cast<unsigned char>(b + ('a' - 'A')) : b;
}

inline bool matchesAt(std::string_view text, std::size_t at, std::string_view placeholder) {
    if (text.size() - at < placeholder.size()) return false;
    for (std::size_t k = 0; k < placeholder.size(); ++k) {
        if (foldLetter(static_cast<unsigned char>(text[at + k])) !=
            foldLetter(static_cast<unsigned char>(placeholder[k])))
            return false;
    }
    return true;
}

// Blanks a number may stand behind: every white-space character, line breaks
// included, so that a number pasted from another program reads as itself
// (the ideographic space is a plain blank by then).
inline bool isBlank(QChar c) { return c.isSpace(); }

// The first position at or after `from` whose byte equals `first` (ASCII
// letters in either case), character boundaries not considered.
std::size_t findCandidate(std::string_view text, std::size_t from, unsigned char first) {
    const char* base = text.data();
    const std::size_t n = text.size();
    const bool letter = first >= 'a' && first <= 'z';
    if (!letter) {
        const void* hit = std::memchr(base + from, first, n - from);
        return hit ? static_cast<std::size_t>(static_cast<const char*>(hit) - base) : std::string_view::npos;
    }
    const auto upper = static_cast<unsigned char>(first - ('a' - 'A'));
    for (std::size_t i = from; i < n; ++i) {
        const auto b = static_cast<unsigned char>(base[i]);
        if (b == first || b == upper) return i;
    }
    return std::string_view::npos;
}

// Whether `at` starts a character, given that `start` (<= at) does. After a
// byte below 0x80 a character always starts, so the bytes of 0x80 or more
// right before `at` pair up from a character start: `at` starts one exactly
// when there is an even number of them.
bool startsCharacter(std::string_view text, std::size_t start, std::size_t at) {
    std::size_t high = 0;
    while (at > start && static_cast<unsigned char>(text[at - 1]) >= 0x80) {
        --at;
        ++high;
    }
    return high % 2 == 0;
}

}  // namespace

namespace {

// The start of every match of one call, up to `count`, as the rule scans:
// the first match at a character start, then the first one after it, and so
// on. A candidate is compared before its place is checked, as most
// candidates fail at their second byte.
void findMatches(std::string_view text, std::string_view placeholder, int count, std::vector<std::size_t>& found) {
    found.clear();
    const auto wanted = static_cast<std::size_t>(count);
    std::size_t start = 0;  // a character start at or before every candidate
    std::size_t from = 0;   // where the next candidate is looked for
    const auto first = foldLetter(static_cast<unsigned char>(placeholder[0]));
    // Without a byte of a letter's value, a placeholder matches byte for byte.
    const bool exact = std::none_of(placeholder.begin(), placeholder.end(), [](char c) {
        return foldLetter(static_cast<unsigned char>(c)) != static_cast<unsigned char>(c) || (c >= 'a' && c <= 'z');
    });
    auto matches = [&](std::size_t at) {
        if (!exact) return matchesAt(text, at, placeholder);
        return text.size() - at >= placeholder.size() &&
               std::memcmp(text.data() + at, placeholder.data(), placeholder.size()) == 0;
    };
    while (from < text.size() && found.size() < wanted) {
        const std::size_t at = findCandidate(text, from, first);
        if (at == std::string_view::npos) break;
        if (!matches(at) || !startsCharacter(text, start, at)) {
            from = at + 1;
            continue;
        }
        found.push_back(at);
        start = from = at + placeholder.size();
    }
}

// The matches of the call in progress: kept, so that a call allocates nothing.
thread_local std::vector<std::size_t> tMatches;

}  // namespace

void ReplaceInPlace(std::string& text, std::string_view placeholder, std::string_view value, int count) {
    if (text.empty() || placeholder.empty() || count <= 0) return;
    std::vector<std::size_t>& at = tMatches;
    findMatches(text, placeholder, count, at);
    if (at.empty()) return;
    std::string held;  // a value taken from the text itself, which is about to move
    if (!value.empty() && std::greater_equal<const char*>()(value.data(), text.data()) &&
        std::less<const char*>()(value.data(), text.data() + text.size())) {
        held.assign(value);
        value = held;
    }
    const std::size_t from = placeholder.size(), to = value.size(), n = text.size(), m = at.size();
    char* d = text.data();
    if (to == from) {
        for (const std::size_t p : at) std::memcpy(d + p, value.data(), to);
        return;
    }
    if (to < from) {
        // Shrinking: front to back, each piece moved once.
        std::size_t w = at[0];
        for (std::size_t k = 0; k < m; ++k) {
            if (to) std::memcpy(d + w, value.data(), to);
            w += to;
            const std::size_t begin = at[k] + from, end = k + 1 < m ? at[k + 1] : n;
            std::memmove(d + w, d + begin, end - begin);
            w += end - begin;
        }
        text.resize(w);
        return;
    }
    // Growing: back to front into the longer text.
    text.resize(n + m * (to - from));
    d = text.data();
    std::size_t r = n, w = text.size();
    for (std::size_t k = m; k-- > 0;) {
        const std::size_t begin = at[k] + from;
        w -= r - begin;
        std::memmove(d + w, d + begin, r - begin);
        w -= to;
        std::memcpy(d + w, value.data(), to);
        r = at[k];
    }
}

std::size_t FindPlaceholder(std::string_view text, std::string_view placeholder) {
    if (text.empty() || placeholder.empty()) return std::string_view::npos;
    std::vector<std::size_t>& at = tMatches;
    findMatches(text, placeholder, 1, at);
    return at.empty() ? std::string_view::npos : at[0];
}

std::string Replace(std::string_view text, std::string_view placeholder, std::string_view value, int count) {
    std::string out(text);
    ReplaceInPlace(out, placeholder, value, count);
    return out;
}

namespace {

// Buffers of finished fills, taken up again by the next ones.
thread_local std::vector<std::string> tSpareBuffers;

std::string spareBuffer() {
    if (tSpareBuffers.empty()) return {};
    std::string s = std::move(tSpareBuffers.back());
    tSpareBuffers.pop_back();
    s.clear();
    return s;
}

struct Utf16Hash {
    using is_transparent = void;
    std::size_t operator()(std::u16string_view s) const { return std::hash<std::u16string_view>()(s); }
};

// Placeholders are the program's own words: each is converted once. Most
// are literals, found again at the same address; a slot per address answers
// those without hashing the words, and is believed only when its words match.
const std::string& placeholderGbk(QStringView placeholder) {
    struct Recent {
        const char16_t* at = nullptr;
        std::u16string_view words;
        const std::string* gbk = nullptr;
    };
    thread_local std::array<Recent, 256> recent;
    thread_local std::unordered_map<std::u16string, std::string, Utf16Hash, std::equal_to<>> converted;
    const std::u16string_view key(reinterpret_cast<const char16_t*>(placeholder.utf16()),
                                  static_cast<std::size_t>(placeholder.size()));
    Recent& slot = recent[(reinterpret_cast<std::uintptr_t>(key.data()) >> 1) % recent.size()];
    if (slot.at == key.data() && slot.words == key) return *slot.gbk;
    auto it = converted.find(key);
    if (it == converted.end()) it = converted.emplace(std::u16string(key), toGbk(placeholder)).first;
    slot = {key.data(), it->first, &it->second};
    return it->second;
}

}  // namespace

TemplateFill::TemplateFill(std::string_view gbkTemplate) : text_(spareBuffer()) { text_.assign(gbkTemplate); }

TemplateFill::TemplateFill(QStringView templateText) : text_(spareBuffer()) { appendGbk(text_, templateText); }

TemplateFill::~TemplateFill() {
    if (text_.capacity() > 64 && tSpareBuffers.size() < 8) tSpareBuffers.push_back(std::move(text_));
}

TemplateFill& TemplateFill::replace(QStringView placeholder, QStringView value, int count) {
    thread_local std::string valueGbk;
    valueGbk.clear();
    appendGbk(valueGbk, value);
    ReplaceInPlace(text_, placeholderGbk(placeholder), valueGbk, count);
    return *this;
}

TemplateFill& TemplateFill::replaceBytes(std::string_view placeholderGbk, std::string_view valueGbk, int count) {
    ReplaceInPlace(text_, placeholderGbk, valueGbk, count);
    return *this;
}

QString formatNumber(double value) {
    if (!std::isfinite(value) || value == 0.0) return QStringLiteral("0");
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.13g", value);
    std::string s(buf);
    // The exponent is written with three digits.
    const auto e = s.find('e');
    if (e != std::string::npos) {
        std::string digits = s.substr(e + 2);
        while (digits.size() < 3) digits.insert(digits.begin(), '0');
        s = s.substr(0, e + 2) + digits;
    }
    return QString::fromLatin1(s.data(), static_cast<qsizetype>(s.size()));
}

QString formatInteger(long long value) { return QString::number(value); }

QString toHalfWidth(QStringView text) {
    QString out;
    out.reserve(text.size());
    for (QChar c : text) {
        const char16_t u = c.unicode();
        if (u >= 0xFF01 && u <= 0xFF5E)
            out += QChar(static_cast<char16_t>(u - 0xFEE0));
        else if (u == 0x3000)
            out += QChar(u' ');
        else
            out += c;
    }
    return out;
}

int textToInteger(QStringView text) {
    const QString s = toHalfWidth(text);
    qsizetype i = 0;
    while (i < s.size() && isBlank(s[i])) ++i;
    bool negative = false;
    if (i < s.size() && (s[i] == u'+' || s[i] == u'-')) {
        negative = s[i] == u'-';
        ++i;
    }
    long long v = 0;
    constexpr long long limit = static_cast<long long>(std::numeric_limits<int>::max()) + 1;
    for (; i < s.size() && s[i] >= u'0' && s[i] <= u'9'; ++i) {
        v = v * 10 + (s[i].unicode() - u'0');
        if (v > limit) v = limit;
    }
    if (negative) v = -v;
    if (v > std::numeric_limits<int>::max()) v = std::numeric_limits<int>::max();
    return static_cast<int>(v);
}

double textToNumber(QStringView text) {
    const QString s = toHalfWidth(text);
    qsizetype i = 0;
    while (i < s.size() && isBlank(s[i])) ++i;
    std::string number;
    auto digitAt = [&](qsizetype k) { return k < s.size() && s[k] >= u'0' && s[k] <= u'9'; };
    if (i < s.size() && (s[i] == u'+' || s[i] == u'-')) {
        if (s[i] == u'-') number += '-';
        ++i;
    }
    bool anyDigit = false;
    while (digitAt(i)) {
        number += static_cast<char>(s[i++].unicode());
        anyDigit = true;
    }
    if (i < s.size() && s[i] == u'.') {
        std::string fraction;
        qsizetype k = i + 1;
        while (digitAt(k)) fraction += static_cast<char>(s[k++].unicode());
        if (anyDigit || !fraction.empty()) {
            number += '.';
            number += fraction;
            anyDigit = anyDigit || !fraction.empty();
            i = k;
        }
    }
    if (!anyDigit) return 0.0;
    if (i < s.size() && (s[i] == u'e' || s[i] == u'E')) {
        qsizetype k = i + 1;
        std::string exponent = "e";
        if (k < s.size() && (s[k] == u'+' || s[k] == u'-')) exponent += static_cast<char>(s[k++].unicode());
        if (digitAt(k)) {
            while (digitAt(k)) exponent += static_cast<char>(s[k++].unicode());
            number += exponent;
        }
    }
    double v = 0.0;
    const auto [ptr, ec] = std::from_chars(number.data(), number.data() + number.size(), v);
    (void)ptr;
    if (ec != std::errc() || !std::isfinite(v)) return 0.0;
    return v;
}

QString colourToText(std::uint32_t bgr) {
    const unsigned red = bgr & 0xFF, green = (bgr >> 8) & 0xFF, blue = (bgr >> 16) & 0xFF;
    char buf[8];
    std::snprintf(buf, sizeof buf, "#%02X%02X%02X", red, green, blue);
    return QString::fromLatin1(buf, 7);
}

}  // namespace vitrine
