/*
 * Converts a LayoutFile to indented JSON and back. Writing puts the format mark, the format
 * version and the program version at the root, then the module row and one object per component
 * and text, with optional keys only when they differ from their defaults. Reading checks every
 * value's type and size and reports through LayoutReadResult why nothing was loaded, so a single
 * bad item refuses the whole file.
 */
#include "document/layout_file.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

namespace vitrine {
using namespace Qt::StringLiterals;

namespace {

const QString kMark = u"vitrine-layout"_s;
// Upper bound on the length of any string list or number list read, so an oversized array is
// refused rather than loaded.
constexpr int kMaxCells = 64;

QJsonArray strings(const QStringList& list) {
    QJsonArray a;
    for (const QString& s : list) a.append(s);
    return a;
}

QJsonObject itemObject(const StoredItem& item) {
    QJsonObject o;
    o[u"cells"_s] = strings(item.cells);
    const QRect& g = item.geometry;
    o[u"geometry"_s] = QJsonArray{g.x(), g.y(), g.width(), g.height()};
    // Only a hidden item gets this key; readItem reads its absence as visible.
    if (!item.visible) o[u"visible"_s] = false;
    if (!item.numbers.empty()) {
        QJsonArray numbers;
        for (const int n : item.numbers) numbers.append(n);
        o[u"numbers"_s] = numbers;
    }
    // Written whenever a settings file exists, even with no keys, so an empty file survives a
    // round trip as an empty object.
    if (item.hasSettingsFile) {
        QJsonObject settings;
        for (const auto& [key, value] : item.settings) settings[key] = value;
        o[u"settings"_s] = settings;
    }
    return o;
}

QJsonArray itemArray(const std::vector<StoredItem>& items) {
    QJsonArray a;
    for (const StoredItem& item : items) a.append(itemObject(item));
    return a;
}

std::optional<QStringList> readStrings(const QJsonValue& v) {
    if (!v.isArray()) return std::nullopt;
    const QJsonArray a = v.toArray();
    if (a.size() > kMaxCells) return std::nullopt;
    QStringList out;
    for (const QJsonValue& s : a) {
        if (!s.isString()) return std::nullopt;
        out << s.toString();
    }
    return out;
}

bool isInteger(const QJsonValue& v) {
    // Accepts only a JSON number with no fractional part strictly between -1000000 and 1000000:
    // 12.0 passes, while 12.5 and 2e6 fail, which keeps the later toInt() calls in range.
    return v.isDouble() && v.toDouble() == static_cast<double>(v.toInteger()) && v.toInteger() > -1000000 &&
           v.toInteger() < 1000000;
}

std::optional<StoredItem> readItem(const QJsonValue& v) {
    if (!v.isObject()) return std::nullopt;
    const QJsonObject o = v.toObject();
    StoredItem item;
    const std::optional<QStringList> cells = readStrings(o.value(u"cells"_s));
    // An item needs at least one cell, since cell 0 holds its kind.
    if (!cells || cells->isEmpty()) return std::nullopt;
    item.cells = *cells;
    const QJsonValue g = o.value(u"geometry"_s);
    if (!g.isArray() || g.toArray().size() != 4) return std::nullopt;
    const QJsonArray ga = g.toArray();
    for (const QJsonValue& n : ga)
        if (!isInteger(n)) return std::nullopt;
    item.geometry = QRect(ga[0].toInt(), ga[1].toInt(), ga[2].toInt(), ga[3].toInt());
    const QJsonValue visible = o.value(u"visible"_s);
    if (!visible.isUndefined() && !visible.isBool()) return std::nullopt;
    // The default of true applies only when the key is absent, since a present value that is not a
    // bool was refused above.
    item.visible = visible.toBool(true);
    const QJsonValue numbers = o.value(u"numbers"_s);
    if (!numbers.isUndefined()) {
        if (!numbers.isArray() || numbers.toArray().size() > kMaxCells) return std::nullopt;
        for (const QJsonValue& n : numbers.toArray()) {
            if (!isInteger(n)) return std::nullopt;
            item.numbers.push_back(n.toInt());
        }
    }
    const QJsonValue settings = o.value(u"settings"_s);
    if (!settings.isUndefined()) {
        if (!settings.isObject()) return std::nullopt;
        const QJsonObject so = settings.toObject();
        for (auto it = so.begin(); it != so.end(); ++it) {
            if (!it.value().isString()) return std::nullopt;
            item.settings[it.key()] = it.value().toString();
        }
        // The presence of the object, even an empty one, marks a settings file, matching what
        // itemObject writes.
        item.hasSettingsFile = true;
    }
    return item;
}

std::optional<std::vector<StoredItem>> readItems(const QJsonValue& v) {
    if (!v.isArray()) return std::nullopt;
    std::vector<StoredItem> out;
    for (const QJsonValue& e : v.toArray()) {
        std::optional<StoredItem> item = readItem(e);
        if (!item) return std::nullopt;
        out.push_back(std::move(*item));
    }
    return out;
}

}  // namespace

QByteArray writeLayoutFile(const LayoutFile& layout, const QString& programVersion) {
    QJsonObject root;
    root[u"format"_s] = kMark;
    root[u"version"_s] = kLayoutFormatVersion;
    root[u"program"_s] = programVersion;
    root[u"module"_s] = strings(layout.moduleRow);
    root[u"components"_s] = itemArray(layout.components);
    root[u"texts"_s] = itemArray(layout.texts);
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

LayoutReadResult readLayoutFile(const QByteArray& bytes) {
    using Problem = LayoutReadResult::Problem;
    LayoutReadResult r;
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError) {
        // Something that carries our mark, or an object that breaks off
        // before its end, is a damaged layout; anything else is no layout.
        const QByteArray trimmed = bytes.trimmed();
        // A parse error near the end of trimmed text that opens with a brace counts as cut short:
        // in a 100-byte object, an error at offset 98 or later qualifies.
        const bool brokeOff = trimmed.startsWith('{') && error.offset >= trimmed.size() - 2;
        r.problem = brokeOff || bytes.contains(kMark.toUtf8()) ? Problem::Damaged : Problem::NotALayout;
        return r;
    }
    // Valid JSON without the mark under "format" is not a layout, even if the mark appears
    // elsewhere in it.
    if (!doc.isObject() || doc.object().value(u"format"_s).toString() != kMark) {
        r.problem = Problem::NotALayout;
        return r;
    }
    const QJsonObject root = doc.object();
    const QJsonValue version = root.value(u"version"_s);
    // A version that is not an integer or is below 1 makes a marked file damaged, not foreign.
    if (!isInteger(version) || version.toInt() < 1) {
        r.problem = Problem::Damaged;
        return r;
    }
    r.version = version.toInt();
    // Refused before any other field is read, so fields of a newer format are never misread.
    if (r.version > kLayoutFormatVersion) {
        r.problem = Problem::NewerFormat;
        return r;
    }
    LayoutFile layout;
    const std::optional<QStringList> module = readStrings(root.value(u"module"_s));
    std::optional<std::vector<StoredItem>> components = readItems(root.value(u"components"_s));
    std::optional<std::vector<StoredItem>> texts = readItems(root.value(u"texts"_s));
    // All three sections must parse; a missing key gives an undefined value, which readStrings and
    // readItems both refuse.
    if (!module || !components || !texts) {
        r.problem = Problem::Damaged;
        return r;
    }
    layout.moduleRow = *module;
    layout.components = std::move(*components);
    layout.texts = std::move(*texts);
    r.layout = std::move(layout);
    return r;
}

}  // namespace vitrine
