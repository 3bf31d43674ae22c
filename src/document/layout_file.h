#pragma once
// A layout kept as a file of its own (".vitrine"): the module settings row,
// every component and text with its row, its place on the canvas and its
// settings file, so that opening it gives back the same layout and the same
// code. JSON, with a format version and the version of the program that
// wrote it; a reader refuses a newer format rather than guess.

#include <QByteArray>
#include <QRect>
#include <QString>
#include <QStringList>
#include <map>
#include <optional>
#include <vector>

namespace vitrine {

inline constexpr int kLayoutFormatVersion = 1;
inline const QString kLayoutSuffix = QStringLiteral("vitrine");
inline const QString kLayoutMimeType = QStringLiteral("application/x-vitrine-layout");

struct StoredItem {
    QStringList cells;                       // its row, column 0 the kind
    QRect geometry;                          // in canvas pixels: left from the canvas's left edge, top from its top
    bool visible = true;
    std::map<QString, QString> settings;     // its settings file; empty when it has none
    bool hasSettingsFile = false;            // a file exists, even an empty one
    std::vector<int> numbers;                // the random numbers its code drew, kept for the next generation
};

struct LayoutFile {
    QStringList moduleRow;                   // row 0 of the background layer
    std::vector<StoredItem> components;      // numbers 2, 3, ... in order
    std::vector<StoredItem> texts;           // numbers 1, 2, ... in order

    bool operator==(const LayoutFile&) const = default;
};

inline bool operator==(const StoredItem& a, const StoredItem& b) {
    return a.cells == b.cells && a.geometry == b.geometry && a.visible == b.visible && a.settings == b.settings &&
           a.hasSettingsFile == b.hasSettingsFile && a.numbers == b.numbers;
}

QByteArray writeLayoutFile(const LayoutFile& layout, const QString& programVersion);

struct LayoutReadResult {
    enum class Problem { None, NotALayout, Damaged, NewerFormat };
    std::optional<LayoutFile> layout;
    Problem problem = Problem::None;
    int version = 0;  // the file's format version, when it has one
};

// Reads what writeLayoutFile wrote. Anything else is refused as a whole:
// text that is not JSON or breaks off is damaged, JSON without the layout
// mark is not a layout, a format version above this program's is newer.
LayoutReadResult readLayoutFile(const QByteArray& bytes);

}  // namespace vitrine
