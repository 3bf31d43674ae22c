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

namespace vitrine::preview {
using namespace Qt::StringLiterals;

namespace {

std::string_view embeddedFile(std::string_view path) {
    for (const embedded::File& f : embedded::files())
        if (f.path == path) return f.bytes;
    return {};
}

// The code as the text of a <template>: "&" and "<" as references, which no
// second byte of a GBK character can be (those are 0x40 and above).
std::string asText(std::string_view code) {
    std::string out;
    out.reserve(code.size() + code.size() / 8);
    for (char c : code) {
        if (c == '&')
            out += "&amp;";
        else if (c == '<')
            out += "&lt;";
        else
            out += c;
    }
    return out;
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

std::string fillPage(std::string_view pageGbk, std::string_view codeGbk, const Placement& placement) {
    std::string carrier;
    if (placement.columnOffset != 0) {
        // The column is the containing block of the wrap's positioned box
        // (a transform makes it one; the shop's filter of inline positions
        // would take a "position" away).
        carrier += "<div style=\"width:750px;margin:0 0 0 " + std::to_string(placement.columnOffset) +
                   "px;padding:0;transform:translate(0,0);\">";
    }
    carrier += "<template>";
    carrier += asText(codeGbk);
    carrier += "</template><script>\r\n(";
    carrier += player();
    carrier += ")(document.currentScript, " + playerOptions() + ");\r\n</script>";
    if (placement.columnOffset != 0) carrier += "</div>";
    return Replace(pageGbk, "735206914", carrier, 1);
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
