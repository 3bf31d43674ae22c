#include "generation/preview.h"

#include "components/platform_hosts.h"
#include "generation/embedded_files.h"
#include "generation/gbk.h"
#include "generation/text_rules.h"

#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace vitrine::preview {
using namespace Qt::StringLiterals;

namespace {

constexpr std::string_view kMarker = "735206914";

std::string_view embeddedFile(std::string_view path) {
    for (const embedded::File& f : embedded::files())
        if (f.path == path) return f.bytes;
    return {};
}

// The code is carried as the text of a <template>: "&" and "<" as
// references, which no second byte of a GBK character can be (those are
// 0x40 and above). The first of those from `p` on, or `end`.
const char* nextSpecial(const char* p, const char* end) {
#if defined(__SSE2__)
    const __m128i amp = _mm_set1_epi8('&'), lt = _mm_set1_epi8('<');
    for (; end - p >= 16; p += 16) {
        const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        const int mask = _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(chunk, amp), _mm_cmpeq_epi8(chunk, lt)));
        if (mask != 0) return p + __builtin_ctz(static_cast<unsigned>(mask));
    }
#endif
    while (p < end && *p != '&' && *p != '<') ++p;
    return p;
}

// Writes the code as text at `d`, which has room for five times the code
// and sixteen bytes more. The code is looked at 64 bytes at a time: the
// plain stretches between the characters to escape are copied sixteen bytes
// a store, which may write up to fifteen bytes past a stretch's end (the
// next part overwrites them); reads stay 32 bytes short of the code's end.
char* writeAsText(char* d, std::string_view code) {
    const char* p = code.data();
    const char* const end = p + code.size();
    auto escape = [&d](char c) {
        if (c == '&') {
            std::memcpy(d, "&amp;", 5);
            d += 5;
        } else {
            std::memcpy(d, "&lt;", 4);
            d += 4;
        }
    };
#if defined(__SSE2__)
    auto copy = [&d](const char* from, std::size_t n) {
        for (std::size_t i = 0; i < n; i += 16)
            _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i),
                             _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + i)));
        d += n;
    };
    const __m128i amp = _mm_set1_epi8('&'), lt = _mm_set1_epi8('<');
    auto specials = [&](const char* at) {
        const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
        return static_cast<std::uint64_t>(static_cast<unsigned>(
            _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(chunk, amp), _mm_cmpeq_epi8(chunk, lt)))));
    };
    while (end - p >= 96) {
        std::uint64_t mask = specials(p) | specials(p + 16) << 16 | specials(p + 32) << 32 | specials(p + 48) << 48;
        const char* run = p;
        for (; mask != 0; mask &= mask - 1) {
            const char* q = p + __builtin_ctzll(mask);
            copy(run, static_cast<std::size_t>(q - run));
            escape(*q);
            run = q + 1;
        }
        p += 64;
        copy(run, static_cast<std::size_t>(p - run));
    }
#endif
    while (p < end) {
        const char* q = nextSpecial(p, end);
        std::memcpy(d, p, static_cast<std::size_t>(q - p));
        d += q - p;
        if (q == end) break;
        escape(*q);
        p = q + 1;
    }
    return d;
}

// Whether the code can be carried as the data of one comment, byte for byte:
// nothing in it ends a comment ("-->", "--!>"), it does not start with what
// would close the comment at once (">", "->"), and it holds no NUL, which a
// comment would show as a replacement character where text drops it. No
// second byte of a GBK character is any of these (those are 0x40 and above).
bool fitsComment(std::string_view code) {
    if (code.starts_with('>') || code.starts_with("->")) return false;
    const char* p = code.data();
    const char* const end = p + code.size();
#if defined(__SSE2__)
    // Sixteen bytes at a time, without a branch on what they hold: a dash
    // followed by a dash, or a NUL, marks the block; the rare marked code is
    // then looked at closely.
    const __m128i dash = _mm_set1_epi8('-'), zero = _mm_setzero_si128();
    __m128i marked = zero;
    for (; end - p >= 17; p += 16) {
        const __m128i here = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        const __m128i next = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 1));
        marked = _mm_or_si128(marked, _mm_and_si128(_mm_cmpeq_epi8(here, dash), _mm_cmpeq_epi8(next, dash)));
        marked = _mm_or_si128(marked, _mm_cmpeq_epi8(here, zero));
    }
    // Unmarked, the code has neither before `p`.
    if (_mm_movemask_epi8(marked) == 0) code.remove_prefix(static_cast<std::size_t>(p - code.data()));
#endif
    if (code.find('\0') != std::string_view::npos) return false;
    for (std::size_t at = code.find("--"); at != std::string_view::npos; at = code.find("--", at + 1)) {
        const std::string_view rest = code.substr(at + 2);
        if (rest.starts_with('>') || rest.starts_with("!>")) return false;
    }
    return true;
}

// The player's options: the sample pictures and their folder. Nothing in it
// may end the script element, so "<" is written as an escape.
std::string playerOptions() {
    QJsonObject samples;
    for (const auto& [address, file] : sampleAddresses()) samples.insert(address, file);
    const QJsonObject options{{u"folder"_s, kSampleFolder + u'/'}, {u"samples"_s, samples}};
    QByteArray json = QJsonDocument(options).toJson(QJsonDocument::Compact);
    json.replace("<", "\\u003c");
    return json.toStdString();
}

const std::string& player() {
    static const std::string text = [] {
        const std::string_view js = embeddedFile("runtime.js");
        return toGbk(QString::fromUtf8(js.data(), static_cast<qsizetype>(js.size())));
    }();
    return text;
}

}  // namespace

QByteArray fillPageBytes(std::string_view pageGbk, std::string_view codeGbk, const Placement& placement) {
    // The page is the template with the carrier in place of its first
    // marker, as Replace makes it, written once into a page of its final size.
    const std::size_t at = FindPlaceholder(pageGbk, kMarker);
    if (at == std::string_view::npos) return QByteArray(pageGbk.data(), static_cast<qsizetype>(pageGbk.size()));
    std::string opening;
    if (placement.columnOffset != 0) {
        // The column is the containing block of the wrap's positioned box
        // (a transform makes it one; the shop's filter of inline positions
        // would take a "position" away).
        opening += "<div style=\"width:750px;margin:0 0 0 " + std::to_string(placement.columnOffset) +
                   "px;padding:0;transform:translate(0,0);\">";
    }
    // The code goes in as a comment where it can, copied whole; otherwise as
    // text, "&" and "<" written as references.
    const bool asComment = fitsComment(codeGbk);
    opening += asComment ? "<template><!--" : "<template>";
    static const std::string options = playerOptions();  // the same for every page
    std::string closing = asComment ? "--></template><script>\r\n(" : "</template><script>\r\n(";
    closing += player();
    closing += ")(document.currentScript, " + options + ");\r\n</script>";
    if (placement.columnOffset != 0) closing += "</div>";

    const std::string_view before = pageGbk.substr(0, at), after = pageGbk.substr(at + kMarker.size());
    char* d = nullptr;
    auto put = [&d](std::string_view part) {
        if (part.empty()) return;
        std::memcpy(d, part.data(), part.size());
        d += part.size();
    };
    if (asComment) {
        QByteArray page(static_cast<qsizetype>(before.size() + opening.size() + codeGbk.size() + closing.size() +
                                               after.size()),
                        Qt::Uninitialized);
        d = page.data();
        for (const std::string_view part : {before, std::string_view(opening), codeGbk, std::string_view(closing), after})
            put(part);
        return page;
    }
    // The page is written in one pass over the code, without counting its
    // escapes first: into room for the code and one escape in every sixteen
    // of its bytes, grown in the rare code that has more. Before each piece
    // of the code there is room for its worst case (every byte escaped) and
    // all that follows it.
    constexpr std::size_t kPiece = 8192, kWorst = 5 * kPiece + 16;
    const std::size_t tail = closing.size() + after.size();
    std::size_t room = before.size() + opening.size() + codeGbk.size() + codeGbk.size() / 4 + kWorst + tail;
    QByteArray page(static_cast<qsizetype>(room), Qt::Uninitialized);
    d = page.data();
    put(before);
    put(opening);
    for (std::string_view code = codeGbk; !code.empty();) {
        const std::string_view piece = code.substr(0, kPiece);
        code.remove_prefix(piece.size());
        const std::size_t written = static_cast<std::size_t>(d - page.constData());
        if (room - written < kWorst + tail) {
            room = written + kWorst + tail + code.size() + code.size() / 4;
            page.resize(static_cast<qsizetype>(room));
            d = page.data() + written;
        }
        d = writeAsText(d, piece);
    }
    put(closing);
    put(after);
    page.resize(d - page.constData());
    page.squeeze();
    return page;
}

std::string fillPage(std::string_view pageGbk, std::string_view codeGbk, const Placement& placement) {
    const QByteArray page = fillPageBytes(pageGbk, codeGbk, placement);
    return std::string(page.constData(), static_cast<std::size_t>(page.size()));
}

const std::vector<std::pair<QString, QString>>& sampleAddresses() {
    static const std::vector<std::pair<QString, QString>> table = [] {
        std::vector<QString> addresses = {
            hosts::kDefaultPicture,          hosts::kDefaultCarouselSlide,    hosts::kDefaultCarouselLeftArrow,
            hosts::kDefaultCarouselRightArrow, hosts::kDefaultMagnifierPicture, hosts::kDefaultDoubleSidedFront,
            hosts::kDefaultCountdownBackground, hosts::kDefaultServiceAvatar, hosts::kDefaultGroupBadge,
            hosts::kDefaultCartIcon,         hosts::kDefaultShareIcon,        hosts::kDefaultFavouritePicture,
            hosts::kDefaultFollowIcon,
        };
        for (const QString& back : hosts::kDoubleSidedBackPictures) addresses.push_back(back);
        // A sample is the picture's file name with ".svg" for its type, where
        // the source tree has one; the platform's own pictures have none.
        std::vector<std::pair<QString, QString>> out;
        for (const QString& address : addresses) {
            if (!address.startsWith(hosts::kSampleFolder + u'/')) continue;
            QString name = address.mid(address.lastIndexOf(u'/') + 1);
            name = name.left(name.lastIndexOf(u'.')) + u".svg"_s;
            if (!embeddedFile(("samples/" + name).toStdString()).empty()) out.emplace_back(address, name);
        }
        return out;
    }();
    return table;
}

const std::vector<SampleFile>& samplePictures() {
    static const std::vector<SampleFile> files = [] {
        std::vector<SampleFile> out;
        for (const embedded::File& f : embedded::files()) {
            if (!f.path.starts_with("samples/")) continue;
            out.push_back({QString::fromUtf8(f.path.substr(8).data(), static_cast<qsizetype>(f.path.size() - 8)),
                           QByteArray(f.bytes.data(), static_cast<qsizetype>(f.bytes.size()))});
        }
        return out;
    }();
    return files;
}

bool writeSamplePictures(const QString& path) {
    // Never through a link: what it points at is not the editor's.
    if (QFileInfo(path).isSymLink()) return false;
    QDir dir(path);
    if (dir.exists() && !dir.removeRecursively()) return false;
    if (!QDir().mkpath(path)) return false;
    for (const SampleFile& f : samplePictures()) {
        QSaveFile file(dir.filePath(f.name));
        if (!file.open(QIODevice::WriteOnly) || file.write(f.bytes) != f.bytes.size() || !file.commit()) return false;
    }
    return true;
}

}  // namespace vitrine::preview
