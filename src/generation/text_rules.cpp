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
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

// Buffers of finished fills, taken up again by the next ones. A buffer
// comes with what it held, so that a fill that writes it whole does not
// clear it first.
thread_local std::vector<std::string> tSpareBuffers;

// Buffers of values of finished fills, kept at their full size: the room
// past a fill's values is written without being cleared first.
thread_local std::vector<std::string> tSpareValues;

std::string spareBuffer() {
    if (tSpareBuffers.empty()) return {};
    std::string s = std::move(tSpareBuffers.back());
    tSpareBuffers.pop_back();
    return s;
}

struct Utf16Hash {
    using is_transparent = void;
    std::size_t operator()(std::u16string_view s) const { return std::hash<std::u16string_view>()(s); }
};

// Placeholders are the program's own words: each is converted once. Most
// are literals, found again at the same address; a slot per address answers
// those without hashing the words, and is believed only when its words match.
// Noted calls and plans know a converted placeholder by its address, so the
// conversions are dropped only all together with every plan, and only while
// no fill has calls noted (prunePlaceholders()): the program's own few
// hundred words never come near that, text from elsewhere might.
struct ConvertedPlaceholders {
    struct Recent {
        const char16_t* at = nullptr;
        std::u16string_view words;
        const std::string* gbk = nullptr;
    };
    // Two slots per address, so that the program's hundred and more words
    // do not push each other out where their addresses meet.
    std::array<Recent, 1024> recent;
    static std::size_t slotOf(const char16_t* at) {
        const auto h = reinterpret_cast<std::uintptr_t>(at) * 0x9E3779B97F4A7C15ULL;
        return (h >> 54) & ~std::size_t{1};
    }
    std::unordered_map<std::u16string, std::string, Utf16Hash, std::equal_to<>> converted;
};
thread_local ConvertedPlaceholders tPlaceholders;
constexpr std::size_t kMostPlaceholders = 4096;
// Fills of this thread with calls noted and not yet carried out.
thread_local int tFillsWithSteps = 0;

// Whether the `n` units at `a` and `b` are the same; placeholders are a few
// units long, compared here rather than by a call.
inline bool sameUnits(const char16_t* a, const char16_t* b, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i)
        if (a[i] != b[i]) return false;
    return true;
}

const std::string& convertPlaceholder(QStringView placeholder);

inline const std::string& placeholderGbk(QStringView placeholder) {
    const auto* at = reinterpret_cast<const char16_t*>(placeholder.utf16());
    const auto n = static_cast<std::size_t>(placeholder.size());
    const std::size_t i = ConvertedPlaceholders::slotOf(at);
    for (std::size_t k = i; k < i + 2; ++k) {
        const ConvertedPlaceholders::Recent& slot = tPlaceholders.recent[k];
        if (slot.at == at && slot.words.size() == n && sameUnits(slot.words.data(), at, n)) return *slot.gbk;
    }
    return convertPlaceholder(placeholder);
}

const std::string& convertPlaceholder(QStringView placeholder) {
    const std::u16string_view key(reinterpret_cast<const char16_t*>(placeholder.utf16()),
                                  static_cast<std::size_t>(placeholder.size()));
    auto& converted = tPlaceholders.converted;
    auto it = converted.find(key);
    if (it == converted.end()) it = converted.emplace(std::u16string(key), toGbk(placeholder)).first;
    // The newer word takes the first slot, the one it pushes out the second.
    const std::size_t i = ConvertedPlaceholders::slotOf(key.data());
    tPlaceholders.recent[i + 1] = tPlaceholders.recent[i];
    tPlaceholders.recent[i] = {key.data(), it->first, &it->second};
    return it->second;
}

}  // namespace

namespace {

// Whether `bytes`, scanned from its start, ends where a character ends. The
// place after a byte below 0x80 always starts a character (the byte was one,
// or a character's second byte), so only the bytes of 0x80 or more at the end
// count: they pair up exactly when there is an even number of them.
bool endsClean(std::string_view bytes) {
    std::size_t high = 0;
    for (std::size_t i = bytes.size(); i > 0 && static_cast<unsigned char>(bytes[i - 1]) >= 0x80; --i) ++high;
    return high % 2 == 0;
}

// Where a fill's placeholders fall in its template, worked out once for a
// template, a list of calls (placeholders and counts) and which of the calls
// insert nothing. The template's bytes are scanned as the rule scans them,
// with every inserted value standing as one opaque piece that no placeholder
// is compared into. That is what the rule does with the values at hand when
// (a) every placeholder ends where a character ends, so that the character
// boundaries of the template never move, (b) every inserted value ends where
// a character ends, and (c) no later call's placeholder can match over any
// byte of an inserted value: none starting inside the value agrees with it,
// and none starting in the template before it agrees with the template's
// bytes there and then with the value's. (a) is part of the plan; the places
// of (c) where a placeholder reaches a value from the template are noted in
// it, and (b) and (c) are checked for each fill's values (misfit()).
//
// Some values are meant to be filled further: a piece of template put in by
// one call for later calls to fill, a cell holding a placeholder. A plan can
// take such values as they are ("expanded"): their bytes are scanned like
// the template's, and the plan holds only for those very bytes.
// Copies `n` bytes; up to kSlack bytes past both ends may be read and
// written, and must be there.
constexpr std::size_t kSlack = 32;
constexpr std::size_t kLongestPlanned = std::size_t{32} << 10;
inline void copyPiece(char* d, const char* s, std::size_t n) {
#if defined(__SSE2__)
    if (n <= kSlack) {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + 16));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d), a);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d + 16), b);
        return;
    }
#endif
    std::memcpy(d, s, n);
}

struct Plan {
    struct Call {
        std::string placeholder;
        const char* lasting;  // the placeholder's lasting address, or null
        int count;
        std::uint32_t expandedAt, expandedSize;  // an expanded value, in bytes
    };
    struct Piece {
        std::uint32_t from, size;  // plan bytes, when step < 0
        int step;                  // otherwise the value of this call
    };
    // Call `call`'s placeholder agrees with the text up to the value of call
    // `value`, which it reaches with its byte `reach`.
    struct Reach {
        int call, value;
        std::uint32_t reach;
        bool operator==(const Reach&) const = default;
    };
    std::size_t templateSize = 0;
    // The address of a GbkTemplate's bytes the plan was made for, which
    // hold the same bytes for the whole run; null for any other template.
    const char* lastingTemplate = nullptr;
    std::string bytes;  // the template, then the expanded values
    std::vector<Call> calls;
    std::uint64_t emptyValues = 0, expanded = 0;
    bool usable = true;
    std::vector<Piece> pieces;
    std::vector<std::uint32_t> inserted;  // per call: how many times its value goes in as a piece
    std::vector<Reach> reaches;
    // Per call: the first bytes of the later calls' placeholders (ASCII
    // letters in both cases), as a table and, where they are few, as the
    // ASCII ones and whether any is of 0x80 or more.
    struct Firsts {
        std::array<std::uint64_t, 4> table{};  // a bit per byte value
        bool has(unsigned char b) const { return (table[b >> 6] >> (b & 63)) & 1; }
        std::array<char, 4> ascii{};
        int asciiCount = 0;
        bool high = false, few = true;
    };
    std::vector<Firsts> firstBytes;
    // The calls whose values go in and precede another call, in order:
    // what misfit() looks at, packed so that a fill's check reads a few
    // bytes per value instead of the plan's tables.
    struct Check {
        std::uint8_t call;
        bool high, few;
        std::uint8_t asciiCount;
        std::array<char, 4> ascii;
    };
    std::vector<Check> checks;
    std::size_t planBytes = 0;  // bytes of the result taken from `bytes`
    // Which making of a plan this is: a plan made again in the same place
    // is another plan.
    std::uint64_t serial = 0;
};

inline std::string_view placeholderOf(const TemplateFill::Step& s, const std::string& values) {
    return s.placeholder ? std::string_view(s.placeholder, s.placeholderSize)
                         : std::string_view(values).substr(s.placeholderAt, s.placeholderSize);
}
inline std::string_view valueOf(const TemplateFill::Step& s, const std::string& values) {
    return std::string_view(values).substr(s.valueAt, s.valueSize);
}

void buildPlan(Plan& plan, std::string_view templ, bool lasting, const TemplateFill::Step* steps, int m,
               const std::string& values, std::uint64_t emptyValues, std::uint64_t expanded) {
    thread_local std::uint64_t made = 0;
    plan = Plan{};
    plan.serial = ++made;
    plan.templateSize = templ.size();
    plan.lastingTemplate = lasting ? templ.data() : nullptr;
    plan.bytes.assign(templ);
    plan.emptyValues = emptyValues;
    plan.expanded = expanded;
    plan.inserted.assign(static_cast<std::size_t>(m), 0);
    plan.firstBytes.resize(static_cast<std::size_t>(m));
    for (int k = 0; k < m; ++k) {
        const std::string_view ph = placeholderOf(steps[k], values);
        Plan::Call c{std::string(ph), steps[k].placeholder, steps[k].count, 0, 0};
        if ((expanded >> k) & 1) {
            c.expandedAt = static_cast<std::uint32_t>(plan.bytes.size());
            c.expandedSize = steps[k].valueSize;
            plan.bytes.append(valueOf(steps[k], values));
        }
        plan.calls.push_back(std::move(c));
        if (!endsClean(ph)) plan.usable = false;
    }
    if (!plan.usable) return;

    plan.bytes.append(kSlack, '\0');  // room for copyPiece()

    // The text as it stands after each call: an offset into the plan's
    // bytes, or -1 - k for the value of call k.
    std::vector<std::int32_t> text(templ.size()), next;
    for (std::size_t i = 0; i < templ.size(); ++i) text[i] = static_cast<std::int32_t>(i);
    const std::string& bytes = plan.bytes;
    auto byteAt = [&](std::int32_t e) { return static_cast<unsigned char>(bytes[static_cast<std::size_t>(e)]); };
    for (int k = 0; k < m; ++k) {
        const Plan::Call& call = plan.calls[static_cast<std::size_t>(k)];
        const std::string_view ph = call.placeholder;
        const int count = steps[k].count;
        if (text.empty() || ph.empty() || count <= 0) continue;
        const bool empty = (emptyValues >> k) & 1, expand = (expanded >> k) & 1;
        next.clear();
        std::size_t i = 0;
        int done = 0;
        while (i < text.size()) {
            const std::int32_t e = text[i];
            if (e < 0) {  // a value: one piece, ending where a character ends
                next.push_back(e);
                ++i;
                continue;
            }
            if (done < count) {
                // Compared up to the text's end: a window that reaches a
                // value may find more bytes there than the plan's text has.
                bool match = true;
                std::size_t j = 0;
                for (; match && j < ph.size() && i + j < text.size(); ++j) {
                    if (text[i + j] < 0) {
                        const Plan::Reach r{k, -1 - text[i + j], static_cast<std::uint32_t>(j)};
                        if (std::find(plan.reaches.begin(), plan.reaches.end(), r) == plan.reaches.end())
                            plan.reaches.push_back(r);
                        match = false;
                    } else {
                        match = foldLetter(byteAt(text[i + j])) == foldLetter(static_cast<unsigned char>(ph[j]));
                    }
                }
                if (match && j == ph.size()) {
                    if (expand) {
                        for (std::uint32_t b = 0; b < call.expandedSize; ++b)
                            next.push_back(static_cast<std::int32_t>(call.expandedAt + b));
                    } else if (!empty) {
                        next.push_back(-1 - k);
                    }
                    i += ph.size();
                    ++done;
                    continue;
                }
            }
            next.push_back(e);
            ++i;
            if (byteAt(e) >= 0x80 && i < text.size()) {
                // A character's second byte. A value starts where a
                // character does; one that would not is left to the rule.
                if (text[i] < 0) {
                    plan.usable = false;
                    return;
                }
                next.push_back(text[i]);
                ++i;
            }
        }
        text.swap(next);
    }

    for (std::size_t i = 0; i < text.size();) {
        const std::int32_t e = text[i];
        if (e < 0) {
            const int step = -1 - e;
            plan.pieces.push_back({0, 0, step});
            ++plan.inserted[static_cast<std::size_t>(step)];
            ++i;
            continue;
        }
        std::size_t j = i + 1;
        while (j < text.size() && text[j] == text[j - 1] + 1) ++j;
        plan.pieces.push_back({static_cast<std::uint32_t>(e), static_cast<std::uint32_t>(j - i), -1});
        plan.planBytes += j - i;
        i = j;
    }

    Plan::Firsts seen;
    auto add = [&seen](unsigned char b) {
        if (seen.has(b)) return;
        seen.table[b >> 6] |= std::uint64_t{1} << (b & 63);
        if (b >= 0x80) {
            seen.high = true;
        } else if (seen.asciiCount < static_cast<int>(seen.ascii.size())) {
            seen.ascii[static_cast<std::size_t>(seen.asciiCount++)] = static_cast<char>(b);
        } else {
            seen.few = false;
        }
    };
    for (int k = m - 1; k >= 0; --k) {
        plan.firstBytes[static_cast<std::size_t>(k)] = seen;
        const std::string_view ph = plan.calls[static_cast<std::size_t>(k)].placeholder;
        if (ph.empty() || steps[k].count <= 0) continue;
        const auto b = static_cast<unsigned char>(ph[0]);
        add(b);
        const unsigned char f = foldLetter(b);
        if (f >= 'a' && f <= 'z') {
            add(f);
            add(static_cast<unsigned char>(f - ('a' - 'A')));
        }
    }
    for (int k = 0; k + 1 < m; ++k) {
        if (plan.inserted[static_cast<std::size_t>(k)] == 0) continue;
        const Plan::Firsts& f = plan.firstBytes[static_cast<std::size_t>(k)];
        plan.checks.push_back({static_cast<std::uint8_t>(k), f.high, f.few, static_cast<std::uint8_t>(f.asciiCount), f.ascii});
    }
}

// Whether `ph` placed with its first byte at `at` of `value` (at may be
// negative) agrees with the value wherever the two overlap.
bool agrees(std::string_view value, std::string_view ph, std::ptrdiff_t at) {
    const auto n = static_cast<std::ptrdiff_t>(value.size()), l = static_cast<std::ptrdiff_t>(ph.size());
    const std::ptrdiff_t lo = std::max<std::ptrdiff_t>(0, at), hi = std::min(n, at + l);
    for (std::ptrdiff_t x = lo; x < hi; ++x)
        if (foldLetter(static_cast<unsigned char>(value[static_cast<std::size_t>(x)])) !=
            foldLetter(static_cast<unsigned char>(ph[static_cast<std::size_t>(x - at)])))
            return false;
    return lo < hi;
}

// The first call whose value breaks (b) or (c) of Plan, or -1 when the plan
// holds for these values.
int misfit(const Plan& plan, const TemplateFill::Step* steps, int m, const std::string& values) {
    for (const Plan::Reach& r : plan.reaches)
        if (agrees(valueOf(steps[r.value], values), plan.calls[static_cast<std::size_t>(r.call)].placeholder,
                   -static_cast<std::ptrdiff_t>(r.reach)))
            return r.value;
    for (const Plan::Check& check : plan.checks) {
        const int k = check.call;
        const TemplateFill::Step& step = steps[k];
        const bool high = check.high && step.valueHigh;
        // A value of the program's own conversion ends where a character
        // does, and one no later placeholder can start in needs no scan.
        if (step.valueClean && check.few && !high && check.asciiCount == 0) continue;
        const std::string_view v = valueOf(step, values);
        if (!step.valueClean && !endsClean(v)) return k;
        const Plan::Firsts& first = plan.firstBytes[static_cast<std::size_t>(k)];
        // Whether a later placeholder starting at x agrees with the value.
        auto startsAt = [&](std::size_t x) {
            const auto b = static_cast<unsigned char>(v[x]);
            if (!first.has(b)) return false;
            for (int t = k + 1; t < m; ++t) {
                const std::string& ph = plan.calls[static_cast<std::size_t>(t)].placeholder;
                if (!ph.empty() && foldLetter(static_cast<unsigned char>(ph[0])) == foldLetter(b) &&
                    agrees(v, ph, static_cast<std::ptrdiff_t>(x)))
                    return true;
            }
            return false;
        };
        std::size_t x = 0;
#if defined(__SSE2__)
        // Sixteen bytes at a time, looking only at those a placeholder may
        // start with; the last block reads into the room the values have
        // past their end (kSlack bytes) and looks only at the value's bytes.
        if (check.few && !high && check.asciiCount == 0) continue;
        if (check.few) {
            __m128i ascii[4];
            for (int a = 0; a < check.asciiCount; ++a) ascii[a] = _mm_set1_epi8(check.ascii[static_cast<std::size_t>(a)]);
            for (; x < v.size(); x += 16) {
                const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(v.data() + x));
                unsigned mask = high ? static_cast<unsigned>(_mm_movemask_epi8(chunk)) : 0u;
                for (int a = 0; a < check.asciiCount; ++a)
                    mask |= static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(chunk, ascii[a])));
                if (v.size() - x < 16) mask &= (1u << (v.size() - x)) - 1;
                for (; mask != 0; mask &= mask - 1)
                    if (startsAt(x + static_cast<std::size_t>(__builtin_ctz(mask)))) return k;
            }
        }
#endif
        for (; x < v.size(); ++x)
            if (startsAt(x)) return k;
    }
    return -1;
}

// Plans by template and calls; a plan found here is believed only when its
// template, calls and expanded values are those at hand. Plans are made
// only while they are used many times over: a fill whose template or
// expanded values change every time is left to the rule.
struct PlanCache {
    std::unordered_map<std::uint64_t, std::unique_ptr<Plan>> plans;
    std::uint64_t used = 0, made = 0;
    std::uint64_t epoch = 0;  // counts the clearings, which free every plan
};
thread_local PlanCache tPlans;

inline std::uint64_t mix(std::uint64_t h, std::uint64_t v) {
    h ^= v + 0x9E3779B97F4A7C15ULL + (h << 6) + (h >> 2);
    return h;
}

// A hash of a few of the bytes: enough to tell plans apart, which are then
// compared whole anyway.
inline std::uint64_t hashBytes(std::uint64_t h, std::string_view bytes) {
    h = mix(h, bytes.size());
    if (bytes.size() >= 8) {
        std::uint64_t head, tail;
        std::memcpy(&head, bytes.data(), 8);
        std::memcpy(&tail, bytes.data() + bytes.size() - 8, 8);
        return mix(mix(h, head), tail);
    }
    for (const char c : bytes) h = h * 131 + static_cast<unsigned char>(c);
    return h;
}

// What the last fill of the same template and first placeholder did: the
// calls whose values it took as they are, and its plan, tried first by the
// next such fill and followed by its calls as they are noted.
struct FillSite {
    const char* templ = nullptr;
    std::size_t size = 0;
    const char* firstPlaceholder = nullptr;
    std::uint64_t expanded = 0;
    const Plan* plan = nullptr;
    std::uint64_t epoch = 0;
    // The form whose first `formSteps` calls were found to be those of
    // the plan of that serial.
    std::uint64_t form = 0, formPlan = 0;
    int formSteps = 0;
};

FillSite& fillSite(std::string_view templ, const char* firstPlaceholder) {
    thread_local std::array<FillSite, 256> sites;
    const auto at = (reinterpret_cast<std::uintptr_t>(templ.data()) >> 4) ^
                    (reinterpret_cast<std::uintptr_t>(firstPlaceholder) >> 3) * 0x9E3779B1u;
    FillSite& s = sites[(at ^ (at >> 8)) % sites.size()];
    if (s.templ != templ.data() || s.size != templ.size() || s.firstPlaceholder != firstPlaceholder)
        s = {templ.data(), templ.size(), firstPlaceholder, 0, nullptr, 0, 0, 0, 0};
    return s;
}

// Whether `p`, made for calls like the noted ones, holds for this template,
// these empty values and these values taken as they are.
bool planHoldsFor(const Plan& p, std::string_view templ, bool lasting, const TemplateFill::Step* steps, int m,
                  const std::string& values, std::uint64_t emptyValues, std::uint64_t expanded) {
    if (p.emptyValues != emptyValues || p.expanded != expanded || p.calls.size() != static_cast<std::size_t>(m) ||
        p.templateSize != templ.size())
        return false;
    // A lasting template at the plan's address is the plan's template.
    if (!(lasting && p.lastingTemplate == templ.data()) && std::string_view(p.bytes).substr(0, p.templateSize) != templ)
        return false;
    for (std::uint64_t e = expanded; e != 0; e &= e - 1) {
        const int k = __builtin_ctzll(e);
        const Plan::Call& c = p.calls[static_cast<std::size_t>(k)];
        if (std::string_view(p.bytes).substr(c.expandedAt, c.expandedSize) != valueOf(steps[k], values)) return false;
    }
    return true;
}

bool samePlan(const Plan& p, std::string_view templ, bool lasting, const TemplateFill::Step* steps, int m,
              const std::string& values, std::uint64_t emptyValues, std::uint64_t expanded) {
    if (!planHoldsFor(p, templ, lasting, steps, m, values, emptyValues, expanded)) return false;
    for (int k = 0; k < m; ++k) {
        const Plan::Call& c = p.calls[static_cast<std::size_t>(k)];
        if (c.count != steps[k].count) return false;
        if (!(c.lasting && c.lasting == steps[k].placeholder) && c.placeholder != placeholderOf(steps[k], values))
            return false;
    }
    return true;
}

const Plan* planFor(FillSite& site, std::string_view templ, bool lasting, const TemplateFill::Step* steps, int m,
                    const std::string& values, std::uint64_t emptyValues, std::uint64_t expanded) {
    auto same = [&](const Plan& p) { return samePlan(p, templ, lasting, steps, m, values, emptyValues, expanded); };
    if (site.plan && site.epoch == tPlans.epoch && same(*site.plan)) {
        ++tPlans.used;
        return site.plan;
    }
    std::uint64_t key = mix(reinterpret_cast<std::uintptr_t>(templ.data()), templ.size());
    key = mix(mix(key, emptyValues), expanded);
    for (int k = 0; k < m; ++k) {
        const TemplateFill::Step& s = steps[k];
        std::uint64_t h = s.placeholder ? reinterpret_cast<std::uintptr_t>(s.placeholder)
                                        : hashBytes(0, placeholderOf(s, values));
        if ((expanded >> k) & 1) h = hashBytes(h, valueOf(s, values));
        key = mix(mix(key, h), (static_cast<std::uint64_t>(s.placeholderSize) << 32) ^ static_cast<std::uint32_t>(s.count));
    }
    const auto found = tPlans.plans.find(key);
    if (found != tPlans.plans.end() && same(*found->second)) {
        ++tPlans.used;
        site.plan = found->second.get();
        site.epoch = tPlans.epoch;
        return site.plan;
    }
    if (tPlans.made > 64 + tPlans.used / 8) return nullptr;
    if (tPlans.plans.size() >= 1024) {
        tPlans.plans.clear();
        ++tPlans.epoch;
    }
    std::unique_ptr<Plan>& slot = tPlans.plans[key];
    if (!slot) slot = std::make_unique<Plan>();
    buildPlan(*slot, templ, lasting, steps, m, values, emptyValues, expanded);
    ++tPlans.made;
    site.plan = slot.get();
    site.epoch = tPlans.epoch;
    return site.plan;
}

// Drops the converted placeholders, and every plan with them, once there are
// many; only while no fill has calls noted, which hold their addresses.
void prunePlaceholders() {
    if (tPlaceholders.converted.size() < kMostPlaceholders || tFillsWithSteps != 0) return;
    tPlaceholders.converted.clear();
    tPlaceholders.recent.fill({});
    tPlans.plans.clear();
    ++tPlans.epoch;
}

}  // namespace

TemplateFill::TemplateFill(std::string&& gbkTemplate) : text_(std::move(gbkTemplate)), source_(text_), ownsSource_(true) {}

// A fill of a template it does not own takes a spare buffer only when it
// settles into a text of its own: most are written straight into the code.
TemplateFill::TemplateFill(std::string_view gbkTemplate) : source_(gbkTemplate) {}

const std::string& GbkTemplate::bytes() const {
    // Converted once; every later fill only sees that it was.
    if (!ready_.load(std::memory_order_acquire)) {
        std::call_once(once_, [this] {
            bytes_ = toGbk(text_);
            ready_.store(true, std::memory_order_release);
        });
    }
    return bytes_;
}

TemplateFill::TemplateFill(const GbkTemplate& gbkTemplate) : source_(gbkTemplate.bytes()), lasting_(true) {}

TemplateFill::TemplateFill(QStringView templateText) : text_(spareBuffer()), ownsSource_(true) {
    text_.clear();
    appendGbk(text_, templateText);
    source_ = text_;
}

TemplateFill::~TemplateFill() {
    if (stepCount_ != 0) --tFillsWithSteps;
    if (text_.capacity() > 64 && tSpareBuffers.size() < 8) tSpareBuffers.push_back(std::move(text_));
    if (!values_.empty() && tSpareValues.size() < 8) tSpareValues.push_back(std::move(values_));
}

namespace {

// `n` UTF-16 units written at `d` as the ASCII bytes they are, when they all
// are ASCII; false (and `d` partly written) otherwise. Reads only the units.
inline bool narrowAscii(char* d, const char16_t* s, std::size_t n) {
#if defined(__SSE2__)
    if (n >= 8) {
        const __m128i high = _mm_set1_epi16(static_cast<short>(0xFF80));
        __m128i seen = _mm_setzero_si128();
        std::size_t i = 0;
        for (; i + 8 < n; i += 8) {
            const __m128i units = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i));
            seen = _mm_or_si128(seen, units);
            _mm_storel_epi64(reinterpret_cast<__m128i*>(d + i), _mm_packus_epi16(units, units));
        }
        // The last eight units, overlapping what was written.
        const __m128i units = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + n - 8));
        seen = _mm_or_si128(seen, units);
        _mm_storel_epi64(reinterpret_cast<__m128i*>(d + n - 8), _mm_packus_epi16(units, units));
        return _mm_movemask_epi8(_mm_cmpeq_epi16(_mm_and_si128(seen, high), _mm_setzero_si128())) == 0xFFFF;
    }
#endif
    char16_t seen = 0;
    for (std::size_t i = 0; i < n; ++i) {
        seen |= s[i];
        d[i] = static_cast<char>(s[i]);
    }
    return seen < 0x80;
}

}  // namespace

char* TemplateFill::valuesRoom(std::size_t bytes) const {
    const std::size_t needed = valuesEnd_ + bytes + kSlack;
    if (values_.size() < needed) {
        if (values_.empty() && !tSpareValues.empty()) {
            values_ = std::move(tSpareValues.back());
            tSpareValues.pop_back();
        }
        // Grown by halves at least, so that a fill of many values is not
        // copied again and again.
        if (values_.size() < needed) values_.resize(std::max(needed, values_.size() + values_.size() / 2 + 256));
    }
    return values_.data() + valuesEnd_;
}

[[gnu::always_inline]] inline void TemplateFill::note(const char* placeholder, std::string_view placeholderCopy,
                                                      std::size_t valueAt, bool valueClean, bool valueHigh, int count,
                                                      bool track) {
    if (stepCount_ == 0) ++tFillsWithSteps;
    Step& s = steps_[static_cast<std::size_t>(stepCount_++)];
    s.placeholder = placeholder;
    s.placeholderAt = 0;
    s.placeholderSize = static_cast<std::uint32_t>(placeholderCopy.size());
    s.valueAt = static_cast<std::uint32_t>(valueAt);
    s.valueSize = static_cast<std::uint32_t>(valuesEnd_ - valueAt);
    if (!placeholder) {
        // A placeholder of the caller's was copied behind the value.
        s.placeholderAt = static_cast<std::uint32_t>(valuesEnd_ - placeholderCopy.size());
        s.valueSize = static_cast<std::uint32_t>(valuesEnd_ - valueAt - placeholderCopy.size());
    }
    s.count = count;
    s.valueClean = valueClean;
    s.valueHigh = valueHigh;
    const int k = stepCount_ - 1;
    if (s.valueSize == 0) emptyValues_ |= std::uint64_t{1} << k;
    if (!track) return;
    if (k == 0) {
        const FillSite& site = fillSite(source_, placeholder);
        track_ = site.epoch == tPlans.epoch ? site.plan : nullptr;
        trackEpoch_ = tPlans.epoch;
    }
    if (track_) {
        const auto& plan = *static_cast<const Plan*>(track_);
        const auto at = static_cast<std::size_t>(k);
        if (trackEpoch_ != tPlans.epoch || at >= plan.calls.size() || plan.calls[at].count != count ||
            (!(placeholder && plan.calls[at].lasting == placeholder) && plan.calls[at].placeholder != placeholderCopy))
            track_ = nullptr;
    }
}

[[gnu::always_inline]] inline void TemplateFill::noteValue(const char* placeholder, std::size_t placeholderSize,
                                                           QStringView value, int count, bool track) {
    const std::size_t at = valuesEnd_;
    const auto n = static_cast<std::size_t>(value.size());
    const std::size_t room = gbkRoom(n);
    char* d = values_.size() >= at + room + kSlack ? values_.data() + at : valuesRoom(room);
    bool high = false;
    // Most values are short ASCII text: narrowed in place.
    if (n <= 64 && narrowAscii(d, reinterpret_cast<const char16_t*>(value.utf16()), n))
        valuesEnd_ += n;
    else
        valuesEnd_ += writeGbk(d, value, &high);
    note(placeholder, {placeholder, placeholderSize}, at, true, high, count, track);
}

TemplateFill& TemplateFill::replace(QStringView placeholder, QStringView value, int count) {
    if (count <= 0 || placeholder.isEmpty()) return *this;  // Replace leaves the text as it is
    if (stepCount_ == kMaxSteps) settle();
    if (stepCount_ == 0) prunePlaceholders();
    const std::string& ph = placeholderGbk(placeholder);
    noteValue(ph.data(), ph.size(), value, count, true);
    return *this;
}

namespace {

// The converted words of every form, kept for the whole run: plans made on
// any thread know a form's placeholders by their address, which no other
// word may take later.
std::string_view formWord(QStringView placeholder) {
    static std::mutex lock;
    static std::unordered_set<std::string> words;
    const std::lock_guard<std::mutex> hold(lock);
    return *words.insert(toGbk(placeholder)).first;
}

}  // namespace

FillForm::FillForm(const GbkTemplate& gbkTemplate, std::span<const Call> calls) : template_(gbkTemplate) {
    static std::atomic<std::uint64_t> forms{0};
    id_ = ++forms;
    // A call that replaces nothing is no call, as for replace().
    for (std::size_t k = 0; k < calls.size(); ++k)
        if (calls[k].count > 0 && !calls[k].placeholder.isEmpty())
            calls_.push_back({formWord(calls[k].placeholder), calls[k].count, k});
}

TemplateFill::TemplateFill(const FillForm& form, std::span<const QStringView> values) : TemplateFill(form.template_) {
    if (form.calls_.size() > static_cast<std::size_t>(kMaxSteps)) {
        // More calls than a fill notes at once: noted as replace() notes them.
        for (const FillForm::Converted& call : form.calls_) {
            if (call.value >= values.size()) break;
            if (stepCount_ == kMaxSteps) settle();
            if (stepCount_ == 0) prunePlaceholders();
            noteValue(call.placeholder.data(), call.placeholder.size(), values[call.value], call.count, true);
        }
        return;
    }
    // The common case, kept apart so that its loop is only the noting: the
    // fill is new and has room for every call, and the plan is checked once
    // after them.
    prunePlaceholders();
    for (const FillForm::Converted& call : form.calls_) {
        if (call.value >= values.size()) break;
        noteValue(call.placeholder.data(), call.placeholder.size(), values[call.value], call.count, false);
    }
    if (stepCount_ == 0) return;
    // The plan the last fill of this template used, when it starts with
    // these calls; calls noted later are followed one by one. Found so once,
    // it is known for this form from then on.
    FillSite& site = fillSite(source_, steps_[0].placeholder);
    const auto* plan = site.epoch == tPlans.epoch ? static_cast<const Plan*>(site.plan) : nullptr;
    if (plan && !(site.form == form.id_ && site.formPlan == plan->serial && site.formSteps == stepCount_)) {
        if (plan->calls.size() < static_cast<std::size_t>(stepCount_)) plan = nullptr;
        for (int k = 0; plan && k < stepCount_; ++k) {
            const Plan::Call& c = plan->calls[static_cast<std::size_t>(k)];
            const Step& step = steps_[static_cast<std::size_t>(k)];
            if (c.lasting != step.placeholder || c.count != step.count) plan = nullptr;
        }
        if (plan) {
            site.form = form.id_;
            site.formPlan = plan->serial;
            site.formSteps = stepCount_;
        }
    }
    track_ = plan;
    trackEpoch_ = tPlans.epoch;
}

TemplateFill& TemplateFill::replaceBytes(std::string_view placeholderGbk, std::string_view valueGbk, int count) {
    if (count <= 0 || placeholderGbk.empty()) return *this;
    if (valueGbk.size() > (std::size_t{1} << 16) || valuesEnd_ > (std::size_t{1} << 24)) {
        // A large value (a whole code being wrapped) goes in where it is,
        // instead of being copied to be noted.
        settle();
        ReplaceInPlace(text_, placeholderGbk, valueGbk, count);
        source_ = text_;
        lasting_ = false;
        return *this;
    }
    if (stepCount_ == kMaxSteps) settle();
    const std::size_t at = valuesEnd_;
    char* d = valuesRoom(valueGbk.size() + placeholderGbk.size());
    if (!valueGbk.empty()) std::memcpy(d, valueGbk.data(), valueGbk.size());
    valuesEnd_ += valueGbk.size();
    std::memcpy(d + valueGbk.size(), placeholderGbk.data(), placeholderGbk.size());
    valuesEnd_ += placeholderGbk.size();
    note(nullptr, placeholderGbk, at, false, true, count, true);
    return *this;
}

TemplateFill& TemplateFill::replaceBytes(std::string_view placeholderGbk, TemplateFill& value, int count) {
    const void* plan = value.stepCount_ != 0 && count > 0 && !placeholderGbk.empty() ? value.choosePlan() : nullptr;
    const std::size_t size = plan ? value.planSize(plan) : 0;
    if (!plan || size > (std::size_t{1} << 16) || stepCount_ == kMaxSteps || valuesEnd_ > (std::size_t{1} << 24)) {
        replaceBytes(placeholderGbk, std::string_view(value.bytes()), count);
    } else {
        // Written where replaceBytes() would copy it to, behind this fill's
        // values, with the placeholder after it.
        const std::size_t at = valuesEnd_;
        char* d = valuesRoom(size + placeholderGbk.size());
        value.writePlan(plan, d);
        std::memcpy(d + size, placeholderGbk.data(), placeholderGbk.size());
        valuesEnd_ += size + placeholderGbk.size();
        value.finishSteps();
        note(nullptr, placeholderGbk, at, false, true, count, true);
    }
    value.empty();
    return *this;
}

void TemplateFill::appendTo(std::string& out) {
    if (stepCount_ == 0) {
        out.append(source_);
    } else if (!settle(&out)) {
        out.append(text_);
    }
    empty();
}

void TemplateFill::empty() {
    text_.clear();
    source_ = text_;
    ownsSource_ = true;
    lasting_ = false;
}

const void* TemplateFill::choosePlan() const {
    const int m = stepCount_;
    const std::uint64_t emptyValues = emptyValues_;
    FillSite& site = fillSite(source_, steps_[0].placeholder);
    // The last fill here may have had more calls: only these calls count.
    const std::uint64_t calls = m == 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << m) - 1;
    std::uint64_t expanded = site.expanded & ~emptyValues & calls;
    // A long template (an outer one from the template server) is filled
    // once per generation: scanned by the rule, not worked out into a plan.
    if (source_.size() > kLongestPlanned) return nullptr;
    // Room past the values for whole blocks of kSlack bytes: misfit() and
    // copyPiece() read into it.
    valuesRoom(0);
    const Plan* plan = nullptr;
    // The plan every call agreed with as it was noted needs only its
    // template and values checked.
    const auto* tracked = static_cast<const Plan*>(track_);
    if (tracked && trackEpoch_ == tPlans.epoch &&
        planHoldsFor(*tracked, source_, lasting_, steps_.data(), m, values_, emptyValues, expanded)) {
        ++tPlans.used;
        plan = tracked;
        site.plan = plan;
        site.epoch = tPlans.epoch;
    }
    for (;;) {
        if (!plan) plan = planFor(site, source_, lasting_, steps_.data(), m, values_, emptyValues, expanded);
        if (!plan || !plan->usable) return nullptr;
        const int k = misfit(*plan, steps_.data(), m, values_);
        if (k < 0) break;
        expanded |= std::uint64_t{1} << k;
        plan = nullptr;
    }
    site.expanded = expanded;
    return plan;
}

std::size_t TemplateFill::planSize(const void* planPtr) const {
    const Plan& plan = *static_cast<const Plan*>(planPtr);
    std::size_t size = plan.planBytes;
    for (int k = 0; k < stepCount_; ++k)
        size += plan.inserted[static_cast<std::size_t>(k)] * steps_[static_cast<std::size_t>(k)].valueSize;
    return size;
}

void TemplateFill::writePlan(const void* planPtr, char* d) const {
    // Pieces are short: each is copied as whole blocks of kSlack bytes,
    // which the plan's bytes, the values and the result all have room for
    // past their ends.
    const Plan& plan = *static_cast<const Plan*>(planPtr);
    const char* t = plan.bytes.data();
    const char* v = values_.data();
    for (const Plan::Piece& p : plan.pieces) {
        if (p.step < 0) {
            copyPiece(d, t + p.from, p.size);
            d += p.size;
        } else {
            const Step& s = steps_[static_cast<std::size_t>(p.step)];
            copyPiece(d, v + s.valueAt, s.valueSize);
            d += s.valueSize;
        }
    }
}

void TemplateFill::finishSteps() const {
    ownsSource_ = true;
    source_ = text_;
    lasting_ = false;
    stepCount_ = 0;
    --tFillsWithSteps;
    valuesEnd_ = 0;
    emptyValues_ = 0;
    track_ = nullptr;
}

bool TemplateFill::settle(std::string* appendTo) const {
    const int m = stepCount_;
    // The text a fill of a template it does not own settles into.
    auto spareText = [this] {
        if (!ownsSource_ && text_.capacity() <= 64) text_ = spareBuffer();
    };
    if (m == 0) {
        if (!ownsSource_) {
            spareText();
            text_.assign(source_);
            ownsSource_ = true;
            source_ = text_;
            lasting_ = false;
        }
        return false;
    }
    const void* plan = choosePlan();
    if (plan) {
        const std::size_t size = planSize(plan);
        // Asked to append, the fill writes straight behind the text it is
        // appended to.
        if (appendTo) {
            const std::size_t base = appendTo->size();
            appendTo->resize(base + size + kSlack);
            writePlan(plan, appendTo->data() + base);
            appendTo->resize(base + size);
            finishSteps();
            return true;
        }
        spareText();
        std::string out = ownsSource_ ? spareBuffer() : std::move(text_);
        if (out.size() < size + kSlack) out.resize(size + kSlack);
        writePlan(plan, out.data());
        out.resize(size);
        if (ownsSource_ && text_.capacity() > 64 && tSpareBuffers.size() < 8) tSpareBuffers.push_back(std::move(text_));
        text_ = std::move(out);
    } else {
        spareText();
        if (!ownsSource_) text_.assign(source_);
        for (int k = 0; k < m; ++k) {
            const Step& s = steps_[static_cast<std::size_t>(k)];
            ReplaceInPlace(text_, placeholderOf(s, values_), valueOf(s, values_), s.count);
        }
    }
    finishSteps();
    return false;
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
