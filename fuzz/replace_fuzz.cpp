// Replace against a plain restatement of the rule: same result, no crash.
// Then a template filled by several calls (TemplateFill, which works out
// once where a template's placeholders fall and fills in one pass where it
// may) against the same restatement applied call after call: the same
// template filled again with other values, and once more from another
// address, and with fewer calls, and from a form of the same calls, gives
// what the rule gives each time.
#include "fuzz_input.h"
#include "generation/gbk.h"
#include "generation/text_rules.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <memory>
#include <string_view>
#include <vector>

namespace {

unsigned char fold(unsigned char b) { return (b >= 'A' && b <= 'Z') ? static_cast<unsigned char>(b + 32) : b; }

std::string reference(const std::string& text, const std::string& ph, const std::string& value, int count) {
    if (text.empty() || ph.empty()) return text;
    std::string out;
    std::size_t i = 0;
    int done = 0;
    while (i < text.size()) {
        bool match = done < count && text.size() - i >= ph.size();
        for (std::size_t k = 0; match && k < ph.size(); ++k)
            match = fold(static_cast<unsigned char>(text[i + k])) == fold(static_cast<unsigned char>(ph[k]));
        if (match) {
            out += value;
            i += ph.size();
            ++done;
        } else if (static_cast<unsigned char>(text[i]) >= 0x80 && i + 1 < text.size()) {
            out += text.substr(i, 2);
            i += 2;
        } else {
            out += text[i++];
        }
    }
    return out;
}

constexpr int kCalls = 4;

struct Call {
    std::string placeholder, value;
    int count;
};

// The first `n` calls, after the rule.
std::string referenceChain(std::string text, const std::array<Call, kCalls>& calls, int n = kCalls) {
    for (int k = 0; k < n; ++k) {
        const Call& c = calls[static_cast<std::size_t>(k)];
        text = reference(text, c.placeholder, c.value, c.count);
    }
    return text;
}

// The calls made as an emitter makes them: the program's placeholders come
// as text, values as text or as bytes.
std::string fill(std::string_view templ, const std::array<Call, kCalls>& calls, unsigned asText, int n = kCalls) {
    vitrine::TemplateFill f(templ);
    for (int k = 0; k < n; ++k) {
        const Call& c = calls[static_cast<std::size_t>(k)];
        if ((asText >> k) & 1)
            f.replace(vitrine::fromGbk(c.placeholder), vitrine::fromGbk(c.value), c.count);
        else
            f.replaceBytes(c.placeholder, c.value, c.count);
    }
    return f.take();
}

// The calls as a kind declares them, a form of a template that lives as long
// as the program, and filled from it with values as text; null when the
// template, a placeholder or a value does not come back from a round
// through text.
bool roundTrips(const std::string& gbk) { return vitrine::toGbk(vitrine::fromGbk(gbk)) == gbk; }

const vitrine::FillForm* formOf(const std::string& templ, const std::array<Call, kCalls>& calls) {
    // Templates and forms are the program's own: kept, never made again at
    // an address another one had. So many are enough for one run.
    static std::vector<std::unique_ptr<QString>> texts;
    static std::vector<std::unique_ptr<vitrine::GbkTemplate>> templates;
    static std::vector<std::unique_ptr<vitrine::FillForm>> forms;
    if (forms.size() >= 20000 || !roundTrips(templ)) return nullptr;
    std::array<vitrine::FillForm::Call, kCalls> declared;
    static std::vector<std::unique_ptr<QString>> words;
    for (int k = 0; k < kCalls; ++k) {
        const Call& c = calls[static_cast<std::size_t>(k)];
        if (!roundTrips(c.placeholder)) return nullptr;
        words.push_back(std::make_unique<QString>(vitrine::fromGbk(c.placeholder)));
        declared[static_cast<std::size_t>(k)] = {*words.back(), c.count};
    }
    texts.push_back(std::make_unique<QString>(vitrine::fromGbk(templ)));
    templates.push_back(std::make_unique<vitrine::GbkTemplate>(*texts.back()));
    forms.push_back(std::make_unique<vitrine::FillForm>(*templates.back(), declared));
    return forms.back().get();
}

bool formFills(const vitrine::FillForm& form, const std::string& templ, const std::array<Call, kCalls>& calls) {
    std::array<QString, kCalls> texts;
    std::array<QStringView, kCalls> values;
    for (int k = 0; k < kCalls; ++k) {
        if (!roundTrips(calls[static_cast<std::size_t>(k)].value)) return true;
        texts[static_cast<std::size_t>(k)] = vitrine::fromGbk(calls[static_cast<std::size_t>(k)].value);
        values[static_cast<std::size_t>(k)] = texts[static_cast<std::size_t>(k)];
    }
    vitrine::TemplateFill f(form, values);
    return f.take() == referenceChain(templ, calls);
}

void checkFills(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return;
    const auto parts = fuzzinput::split(data + 2, size - 2, 1 + 2 * kCalls);
    const std::string& templ = parts[0];
    std::array<Call, kCalls> calls;
    for (int k = 0; k < kCalls; ++k)
        calls[static_cast<std::size_t>(k)] = {parts[static_cast<std::size_t>(1 + 2 * k)],
                                              parts[static_cast<std::size_t>(2 + 2 * k)], 1 + ((data[1] >> (2 * k)) & 3)};
    // Text calls need GBK that comes back from a round through text.
    unsigned asText = data[0] >> 4;
    for (int k = 0; k < kCalls; ++k) {
        const Call& c = calls[static_cast<std::size_t>(k)];
        if (vitrine::toGbk(vitrine::fromGbk(c.placeholder)) != c.placeholder ||
            vitrine::toGbk(vitrine::fromGbk(c.value)) != c.value)
            asText &= ~(1u << k);
    }
    if (fill(templ, calls, asText) != referenceChain(templ, calls)) std::abort();
    // The same template and placeholders with the values turned round.
    std::array<Call, kCalls> other = calls;
    for (int k = 0; k < kCalls; ++k)
        other[static_cast<std::size_t>(k)].value = calls[static_cast<std::size_t>((k + 1) % kCalls)].value;
    const unsigned otherAsText = asText & ((asText >> 1) | (asText << (kCalls - 1)));
    if (fill(templ, other, otherAsText) != referenceChain(templ, other)) std::abort();
    if (fill(templ, calls, asText) != referenceChain(templ, calls)) std::abort();
    // The template's bytes from another address.
    const std::string copy = templ;
    if (fill(copy, calls, 0) != referenceChain(templ, calls)) std::abort();
    // Fewer calls on the same template than the fills before, twice: what
    // those fills left behind must not reach calls this one does not have.
    const int fewer = data[1] % kCalls;
    for (int round = 0; round < 2; ++round)
        if (fill(templ, calls, asText, fewer) != referenceChain(templ, calls, fewer)) std::abort();
    // A form of the same calls, filled twice, with the other values between.
    if (const vitrine::FillForm* form = formOf(templ, calls)) {
        if (!formFills(*form, templ, calls) || !formFills(*form, templ, other) || !formFills(*form, templ, calls))
            std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    const int count = data[0] % 8;
    const auto parts = fuzzinput::split(data + 1, size - 1, 3);
    const std::string got = vitrine::Replace(parts[0], parts[1], parts[2], count);
    if (got != reference(parts[0], parts[1], parts[2], count)) std::abort();
    // In place, with a value taken from the text itself (the tail from the
    // value piece's length on), as a fill may pass part of its own buffer.
    std::string text = parts[0];
    const std::string tail = text.substr(std::min(parts[2].size(), text.size()));
    vitrine::ReplaceInPlace(text, parts[1], std::string_view(text).substr(text.size() - tail.size()), count);
    if (text != reference(parts[0], parts[1], tail, count)) std::abort();
    checkFills(data, size);
    return 0;
}
