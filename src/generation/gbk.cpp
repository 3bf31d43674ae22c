#include "generation/gbk.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <array>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace vitrine {
namespace {

// Lookup tables built once from Qt's ICU-backed GBK converter. A converter
// call per value would dominate generation time; a table lookup does not.
struct GbkTables {
    std::vector<std::uint16_t> encode;  // UTF-16 unit -> two GBK bytes, 0 when unmapped
    std::vector<char16_t> decode;       // (lead << 8 | trail) -> UTF-16 unit, 0 when invalid

    GbkTables() : encode(0x10000, 0), decode(0x10000, 0) {
        QStringDecoder decoder("GBK");
        QStringEncoder encoder("GBK");
        char pair[2];
        for (int lead = 0x81; lead <= 0xFE; ++lead) {
            for (int trail = 0x40; trail <= 0xFE; ++trail) {
                if (trail == 0x7F) continue;
                pair[0] = static_cast<char>(lead);
                pair[1] = static_cast<char>(trail);
                decoder.resetState();
                const QString s = decoder.decode(QByteArrayView(pair, 2));
                if (decoder.hasError() || s.size() != 1 || s[0] == QChar(0xFFFD)) continue;
                decode[(lead << 8) | trail] = s[0].unicode();
            }
        }
        // The reverse direction is taken from the encoder itself, so that a
        // character with more than one GBK form gets the one Qt would write.
        for (std::size_t code = 0x8100; code < decode.size(); ++code) {
            const char16_t u = decode[code];
            if (u == 0 || encode[u] != 0) continue;
            encoder.resetState();
            const QChar c(u);
            const QByteArray b = encoder.encode(QStringView(&c, 1));
            if (encoder.hasError() || b.size() != 2) continue;
            const auto lead = static_cast<unsigned char>(b[0]);
            const auto trail = static_cast<unsigned char>(b[1]);
            if (lead < 0x81) continue;
            encode[u] = static_cast<std::uint16_t>((lead << 8) | trail);
        }
    }
};

const GbkTables& tables() {
    static const GbkTables t;
    return t;
}

// "&#<decimal>;" at `d`; returns the number of bytes written (at most 10).
std::size_t writeReference(char* d, char32_t codePoint) {
    d[0] = '&';
    d[1] = '#';
    const auto [end, ec] = std::to_chars(d + 2, d + 9, static_cast<unsigned long>(codePoint));
    (void)ec;
    *end = ';';
    return static_cast<std::size_t>(end + 1 - d);
}


}  // namespace

std::size_t writeGbk(char* const out, QStringView text, bool* high) {
    const auto n = static_cast<std::size_t>(text.size());
    const char16_t* src = reinterpret_cast<const char16_t*>(text.utf16());
    char* d = out;
    std::size_t i = 0;
    bool wide = false;
    const GbkTables* t = nullptr;
    while (i < n) {
        // Runs of ASCII, eight units at a time: narrowed and stored whole,
        // the store kept only as far as the units were ASCII.
#if defined(__SSE2__)
        const __m128i highBits = _mm_set1_epi16(static_cast<short>(0xFF80));
        while (i + 8 <= n) {
            const __m128i units = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
            _mm_storel_epi64(reinterpret_cast<__m128i*>(d), _mm_packus_epi16(units, units));
            const auto ascii = static_cast<unsigned>(
                _mm_movemask_epi8(_mm_cmpeq_epi16(_mm_and_si128(units, highBits), _mm_setzero_si128())));
            if (ascii != 0xFFFFu) {
                const auto run = static_cast<std::size_t>(__builtin_ctz(~ascii)) / 2;
                d += run;
                i += run;
                break;
            }
            d += 8;
            i += 8;
        }
#endif
        while (i < n && src[i] < 0x80) *d++ = static_cast<char>(src[i++]);
        if (i >= n) break;
        const char16_t u = src[i];
        if (!t) t = &tables();
        const std::uint16_t code = QChar::isSurrogate(u) ? 0 : t->encode[u];
        if (code != 0) {
            d[0] = static_cast<char>(code >> 8);
            d[1] = static_cast<char>(code & 0xFF);
            d += 2;
            ++i;
            wide = true;
            continue;
        }
        char32_t codePoint = u;
        std::size_t used = 1;
        if (QChar::isHighSurrogate(u) && i + 1 < n && QChar::isLowSurrogate(src[i + 1])) {
            codePoint = QChar::surrogateToUcs4(u, src[i + 1]);
            used = 2;
        }
        i += used;
        d += writeReference(d, codePoint);
    }
    if (high) *high = wide;
    return static_cast<std::size_t>(d - out);
}

void appendGbk(std::string& out, QStringView text) {
    const auto n = static_cast<std::size_t>(text.size());
    if (n == 0) return;
    const std::size_t w = out.size();
    out.resize(w + gbkRoom(n));
    out.resize(w + writeGbk(out.data() + w, text));
}

std::string toGbk(QStringView text) {
    std::string out;
    out.reserve(static_cast<std::size_t>(text.size()) * 2);
    appendGbk(out, text);
    return out;
}

QString fromGbk(std::string_view bytes) {
    const GbkTables* t = nullptr;
    // Never more characters than bytes: written in place, then cut to size.
    QString out(static_cast<qsizetype>(bytes.size()), Qt::Uninitialized);
    char16_t* d = reinterpret_cast<char16_t*>(out.data());
    const auto* s = reinterpret_cast<const unsigned char*>(bytes.data());
    const std::size_t size = bytes.size();
    std::size_t i = 0;
    qsizetype n = 0;
    // The bytes of 0x80 or more from i on, each starting a character.
    auto wide = [&] {
        if (!t) t = &tables();
        while (i < size && s[i] >= 0x80) {
            const unsigned char b = s[i];
            if (b >= 0x81 && b <= 0xFE && i + 1 < size) {
                const char16_t u = t->decode[(b << 8) | s[i + 1]];
                if (u != 0) {
                    d[n++] = u;
                    i += 2;
                    continue;
                }
            }
            d[n++] = 0xFFFD;
            ++i;
        }
    };
#if defined(__SSE2__)
    // Generated code is mostly ASCII: sixteen bytes are widened and stored
    // whole, and kept as far as they are ASCII. The store never passes the
    // end, as no more characters than bytes have been written.
    const __m128i zero = _mm_setzero_si128();
    // Widens and stores the sixteen bytes at s + at.
    auto widen = [&](std::size_t at, qsizetype to) {
        const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + at));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d + to), _mm_unpacklo_epi8(chunk, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d + to + 8), _mm_unpackhi_epi8(chunk, zero));
        return static_cast<unsigned>(_mm_movemask_epi8(chunk));
    };
    // Keeps the `width` bytes stored as far as they are ASCII (`high` marks
    // the others), then decodes from the first that is not.
    auto keep = [&](unsigned high, std::size_t width) {
        const std::size_t run = high == 0 ? width : static_cast<std::size_t>(__builtin_ctz(high));
        n += static_cast<qsizetype>(run);
        i += run;
        if (high != 0) wide();
    };
    while (i + 32 <= size) {
        const unsigned high = widen(i, n) | widen(i + 16, n + 16) << 16;
        keep(high, 32);
    }
    while (i + 16 <= size) keep(widen(i, n), 16);
#endif
    while (i < size) {
        if (s[i] < 0x80)
            d[n++] = s[i++];
        else
            wide();
    }
    out.truncate(n);
    return out;
}

}  // namespace vitrine
