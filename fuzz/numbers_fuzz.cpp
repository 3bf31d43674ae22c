// The number rules: no crash on any text; a formatted number keeps the
// formatter's rules and reads back as the same value to 13 significant
// digits; an integer read from blanks, a sign and digits of either width is
// the value those were written for, held at the 32-bit range.
#include "fuzz_input.h"
#include "generation/text_rules.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <string>

namespace {

bool digit(char c) { return c >= '0' && c <= '9'; }

// The formatter's rules, checked on its text alone: at most 13 significant
// digits, no trailing zeros after a point, the exponent form only from 1e13
// up and below 1e-4 and with three exponent digits, and zero (also -0)
// written "0".
void checkFormatted(double value, const std::string& s) {
    if (!std::isfinite(value) || value == 0.0) {
        if (s != "0") std::abort();
        return;
    }
    if (s.empty()) std::abort();
    const bool negative = s[0] == '-';
    if (negative != std::signbit(value)) std::abort();
    const std::string body = negative ? s.substr(1) : s;
    const std::size_t e = body.find('e');
    const std::string mantissa = body.substr(0, e);
    const std::size_t point = mantissa.find('.');
    if (mantissa.empty() || !digit(mantissa.front()) || !digit(mantissa.back())) std::abort();
    if (point != std::string::npos && (mantissa.back() == '0' || mantissa.find('.', point + 1) != std::string::npos))
        std::abort();
    std::string digits;
    for (char c : mantissa) {
        if (digit(c))
            digits += c;
        else if (c != '.')
            std::abort();
    }
    digits.erase(0, digits.find_first_not_of('0'));
    digits.erase(digits.find_last_not_of('0') + 1);
    if (digits.empty() || digits.size() > 13) std::abort();

    if (e != std::string::npos) {
        const std::string exponent = body.substr(e + 1);
        if (exponent.size() != 4 || (exponent[0] != '+' && exponent[0] != '-')) std::abort();
        for (std::size_t k = 1; k < 4; ++k)
            if (!digit(exponent[k])) std::abort();
        if (mantissa.front() == '0' || (point != std::string::npos && point != 1) ||
            (point == std::string::npos && mantissa.size() != 1))
            std::abort();
        const int power = std::atoi(exponent.c_str());
        if (power < 13 && power > -5) std::abort();
    } else {
        const double shown = std::fabs(std::strtod(body.c_str(), nullptr));
        if (shown >= 1e13 || shown < 1e-4) std::abort();
    }
}

// A text of blanks, a sign and digits, built from the bytes, and the value
// it was built for.
void checkInteger(const std::uint8_t* data, std::size_t size) {
    static const char16_t kBlanks[] = {u' ', u'\t', u'\n', u'\r', 0x0B, 0x0C, 0x85, 0xA0, 0x2003, 0x2028, 0x3000};
    static const char16_t kSigns[] = {0, u'+', u'-', 0xFF0B, 0xFF0D};
    std::size_t at = 0;
    auto next = [&]() -> unsigned { return at < size ? data[at++] : 0u; };
    QString text;
    for (unsigned n = next() % 6; n > 0; --n) text += QChar(kBlanks[next() % std::size(kBlanks)]);
    const char16_t sign = kSigns[next() % std::size(kSigns)];
    if (sign) text += QChar(sign);
    long long value = 0;
    for (unsigned n = next() % 24; n > 0; --n) {
        const unsigned b = next();
        const unsigned d = b % 10;
        text += QChar(static_cast<char16_t>((b & 0x80 ? 0xFF10 : u'0') + d));
        value = std::min(value * 10 + d, 1LL << 40);
    }
    const bool minus = sign == u'-' || sign == 0xFF0D;
    // Anything may follow, after a character that ends the number.
    text += u'x' + fuzzinput::utf16(std::string(reinterpret_cast<const char*>(data) + std::min(at, size), size - std::min(at, size)));
    const long long expected = std::clamp<long long>(minus ? -value : value, INT_MIN, INT_MAX);
    if (vitrine::textToInteger(text) != expected) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const QString text = fuzzinput::utf16(bytes);
    (void)vitrine::textToInteger(text);
    const double read = vitrine::textToNumber(text);
    if (!std::isfinite(read)) std::abort();
    checkInteger(data, size);

    if (size >= sizeof(double)) {
        double value;
        std::memcpy(&value, data, sizeof value);
        const QString formatted = vitrine::formatNumber(value);
        checkFormatted(value, formatted.toStdString());
        if (!std::isfinite(value)) return 0;
        const double back = vitrine::textToNumber(formatted);
        if (std::fabs(value) >= 1e-300 && std::fabs(back - value) > std::fabs(value) * 1e-12) std::abort();
    }
    return 0;
}
