/*
 * Reads and writes the editor's per-item settings files: INI-style text in GB18030 where only
 * entries under the section kSection count. The folder also keeps parsed snapshots of those files
 * in memory. ComponentSettingsFile reads a key by scanning the file anew, and writes by editing
 * the file's lines and saving them whole; it then hands the folder what the new file holds.
 * SettingsSnapshot parses a file once into a map and builds an open-addressing hash index over it
 * for lookups. SettingsFolder picks the base directory, locks "bj" and names files prefix + number
 * + ".ini". When items are inserted or removed it renames files so the numbers stay in step, and
 * moves its remembered snapshots the same way.
 */
#include "document/settings_file.h"

#include "generation/preview.h"

#include <QDir>
#include <cstring>
#include <functional>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QStringEncoder>

namespace vitrine {
using namespace Qt::StringLiterals;

namespace {

// The only section read or written: forEachEntry ignores entries under any other header, and write
// leaves them untouched.
const QString kSection = u"配置"_s;

// Returns the decoded file, or an empty string when it cannot be opened; `exists`, when given,
// tells which, so an empty but present file differs from a missing one.
QString decodeFile(const QString& path, bool* exists) {
    QFile f(path);
    // Read whole at once: Qt's buffer would only add a copy.
    if (!f.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        if (exists) *exists = false;
        return {};
    }
    if (exists) *exists = true;
    // Opening a converter costs more than decoding a small file: keep one.
    thread_local QStringDecoder decoder("GB18030");
    // Clears whatever an earlier decode on this thread left behind, such as an unfinished
    // multibyte sequence at the end of the last file, so it cannot bleed into this one.
    decoder.resetState();
    return decoder.decode(f.readAll());
}

// A header is a trimmed line that starts with '[' and ends with ']'. The name inside is trimmed
// too, so "[ x ]" names section "x". A line of fewer than two characters never counts.
bool isSectionHeader(QStringView line, QString* name) {
    const QStringView t = line.trimmed();
    if (t.size() < 2 || t.front() != u'[' || t.back() != u']') return false;
    if (name) *name = t.mid(1, t.size() - 2).trimmed().toString();
    return true;
}

// Splits `key=value`; false for a line that holds no key.
bool splitEntry(QStringView line, QStringView* key, QStringView* value) {
    const qsizetype eq = line.indexOf(u'=');
    // eq <= 0 rejects both a line with no '=' and one starting with it. The key is trimmed but the
    // value is kept as written, leading spaces included; a key starting with ';' marks a comment
    // line.
    if (eq <= 0) return false;
    const QStringView k = line.left(eq).trimmed();
    if (k.isEmpty() || k.front() == u';') return false;
    *key = k;
    *value = line.mid(eq + 1);
    return true;
}

// CRs are stripped so CRLF and LF files split alike. The empty piece after a final newline is
// dropped, so each rewrite does not add a blank line.
QStringList splitLines(const QString& text) {
    QStringList lines = text.split(u'\n');
    for (QString& l : lines)
        if (l.endsWith(u'\r')) l.chop(1);
    if (!lines.isEmpty() && lines.back().isEmpty()) lines.removeLast();
    return lines;
}

// Visits the entries of the section, line by line as splitLines cuts them,
// without copying the lines: every generation reads many files.
template <class Visit>
void forEachEntry(const QString& text, Visit visit) {
    bool inSection = false;
    const QStringView all(text);
    // Cuts lines as splitLines does, but as views into `text`. The empty piece after a trailing
    // newline is never visited, because `from` has then reached the end.
    for (qsizetype from = 0; from < all.size();) {
        qsizetype end = all.indexOf(u'\n', from);
        if (end < 0) end = all.size();
        QStringView line = all.mid(from, end - from);
        from = end + 1;
        if (line.endsWith(u'\r')) line.chop(1);
        QString name;
        if (isSectionHeader(line, &name)) {
            // Any other header turns reading off again, so only lines between a matching header
            // and the next header are visited; a repeated matching header turns it back on.
            inSection = name == kSection;
            continue;
        }
        QStringView key, value;
        if (inSection && splitEntry(line, &key, &value)) visit(key, value);
    }
}

}  // namespace

ComponentSettingsFile::ComponentSettingsFile(QString path) : path_(std::move(path)) {}

ComponentSettingsFile::ComponentSettingsFile(const SettingsFolder* folder, QStringView prefix, int number)
    : path_(folder->filePath(prefix, number)), folder_(folder), prefix_(prefix.toString()), number_(number) {}

QString ComponentSettingsFile::escape(QStringView value) {
    QString out;
    out.reserve(value.size());
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value[i];
        if (c == u'\\') {
            out += u"\\\\";
        } else if (c == u'\n') {
            out += u"\\n";
        } else if (c == u'\r') {
            out += u"\\r";
        } else if (c.isHighSurrogate() && i + 1 < value.size() && value[i + 1].isLowSurrogate()) {
            out += c;
            out += value[++i];
        } else if (c.isSurrogate()) {
            out += u"\\u"_s + QString::number(c.unicode(), 16).rightJustified(4, u'0');
        } else {
            out += c;
        }
    }
    return out;
}

QString ComponentSettingsFile::unescape(QStringView stored) {
    if (!stored.contains(u'\\')) return stored.toString();
    QString out;
    out.reserve(stored.size());
    for (qsizetype i = 0; i < stored.size(); ++i) {
        const QChar c = stored[i];
        if (c != u'\\' || i + 1 >= stored.size()) {
            out += c;
            continue;
        }
        const QChar next = stored[i + 1];
        if (next == u'\\') {
            out += u'\\';
            ++i;
        } else if (next == u'n') {
            out += u'\n';
            ++i;
        } else if (next == u'r') {
            out += u'\r';
            ++i;
        } else if (next == u'u' && i + 6 <= stored.size()) {
            bool ok = false;
            const uint code = stored.mid(i + 2, 4).toUInt(&ok, 16);
            if (ok) {
                out += QChar(static_cast<char16_t>(code));
                // The backslash sits at i: adding 5 lands on the last hex digit, and the loop's
                // ++i then moves past it.
                i += 5;
            } else {
                out += c;
            }
        } else {
            out += c;
        }
    }
    return out;
}

bool ComponentSettingsFile::exists() const { return QFileInfo(path_).isFile(); }

// Reads the file from disk on every call. The first matching entry in the section wins; a missing
// key or a missing file gives an empty string.
QString ComponentSettingsFile::read(const QString& key) const {
    QString result;
    bool found = false;
    forEachEntry(decodeFile(path_, nullptr), [&](QStringView k, QStringView v) {
        if (!found && k == key) {
            result = unescape(v);
            found = true;
        }
    });
    return result;
}

bool ComponentSettingsFile::write(const QString& key, const QString& value) { return write({{key, value}}); }

// The entries are applied in order to one list of lines, and the file is written once. A key given
// twice therefore ends with its later value on the same line.
bool ComponentSettingsFile::write(const std::vector<std::pair<QString, QString>>& entries) {
    QStringList lines = splitLines(decodeFile(path_, nullptr));
    for (const auto& [key, value] : entries) {
        const QString entry = key + u'=' + escape(value);
        // insertAt trails the last non-blank line of the first matching section, so a new key
        // lands after the section's content. It goes before any blank lines that separate the
        // section from the next header.
        int sectionAt = -1;
        int insertAt = -1;
        bool replaced = false;
        for (int i = 0; i < lines.size() && !replaced; ++i) {
            QString name;
            if (isSectionHeader(lines[i], &name)) {
                if (sectionAt >= 0) break;  // the section ended without the key
                if (name == kSection) {
                    sectionAt = i;
                    insertAt = i + 1;
                }
                continue;
            }
            if (sectionAt < 0) continue;
            QStringView k, v;
            if (splitEntry(lines[i], &k, &v)) {
                if (k == key) {
                    lines[i] = entry;
                    replaced = true;
                }
                insertAt = i + 1;
            } else if (!lines[i].trimmed().isEmpty()) {
                insertAt = i + 1;
            }
        }
        if (!replaced) {
            if (sectionAt < 0) {
                // When the file has no such section, or no file exists, a header and the entry go
                // at the end. The next entry of the same call then finds this new section.
                lines << u'[' + kSection + u']';
                lines << entry;
            } else {
                lines.insert(insertAt, entry);
            }
        }
    }
    // Never write through a link: the file it names is not the editor's.
    if (QFileInfo(path_).isSymLink()) return false;
    QStringEncoder encoder("GB18030");
    // Lines are joined with CRLF and the file ends with CRLF, whatever line ends it had. QSaveFile
    // replaces the file only on commit, so a failed write leaves the old file whole.
    const QByteArray bytes = encoder.encode(lines.join(u"\r\n"_s) + u"\r\n"_s);
    QSaveFile out(path_);
    const bool written = out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size() && out.commit();
    if (folder_) {
        // The folder's memory takes what a reading of the new file gives.
        if (written) {
            // The bytes actually written are parsed, rather than the lines in memory, so the
            // remembered snapshot matches what a later read of the file gives. After a failure the
            // number is forgotten, so the next snapshot reads the disk.
            const SettingsSnapshot now = SettingsSnapshot::fromText(QStringDecoder("GB18030").decode(bytes));
            folder_->remember(prefix_, number_, &now);
        } else {
            folder_->remember(prefix_, number_, nullptr);
        }
    }
    return written;
}

// try_emplace keeps the first value of a key that appears twice, the same one
// ComponentSettingsFile::read returns.
SettingsSnapshot::SettingsSnapshot(const QString& path) {
    if (path.isEmpty()) return;  // no folder: nothing saved
    forEachEntry(decodeFile(path, &exists_), [&](QStringView k, QStringView v) {
        values_.try_emplace(k.toString(), ComponentSettingsFile::unescape(v));
    });
    makeIndex();
}

// The index is rebuilt rather than copied, because slots of long keys point into the owning
// object's own map.
SettingsSnapshot::SettingsSnapshot(const SettingsSnapshot& other) : values_(other.values_), exists_(other.exists_) {
    makeIndex();
}

SettingsSnapshot& SettingsSnapshot::operator=(const SettingsSnapshot& other) {
    if (this != &other) {
        values_ = other.values_;
        exists_ = other.exists_;
        makeIndex();
    }
    return *this;
}

namespace {

// A 64-bit multiply-xor hash over the UTF-16 code units. Its high bits are folded into the low
// ones because a slot is chosen from the low bits alone.
inline std::size_t keyHash(QStringView key) {
    std::size_t h = 14695981039346656037ULL;
    for (const QChar c : key) h = (h ^ c.unicode()) * 1099511628211ULL;
    return h ^ (h >> 29);
}

}  // namespace

void SettingsSnapshot::makeIndex() {
    index_.clear();
    if (values_.empty()) return;
    // The table is a power of two, at least 8 and at least twice the number of keys: 3 keys give 8
    // slots, 5 keys give 16. It is therefore at most half full, and every probe reaches an empty
    // slot.
    std::size_t size = 8;
    while (size < 2 * values_.size()) size *= 2;
    index_.resize(size);
    for (const auto& [key, value] : values_) {
        const std::size_t h = keyHash(key);
        std::size_t i = h & (size - 1);
        while (index_[i].size != 0) i = (i + 1) & (size - 1);
        Slot& slot = index_[i];
        slot.hash = static_cast<std::uint32_t>(h);
        // The length is stored plus one so an empty key still marks its slot as taken, with zero
        // meaning empty. Short keys are copied into the slot; longer ones point at the key in
        // values_, which must stay unchanged while the index is used.
        slot.size = static_cast<std::uint32_t>(key.size()) + 1;
        if (key.size() <= Slot::kInline)
            std::memcpy(slot.key, key.utf16(), sizeof(char16_t) * static_cast<std::size_t>(key.size()));
        else
            slot.longKey = &key;
        slot.value = value;
    }
}

SettingsSnapshot SettingsSnapshot::fromText(const QString& text, bool exists) {
    SettingsSnapshot s;
    s.exists_ = exists;
    forEachEntry(text, [&](QStringView k, QStringView v) {
        s.values_.try_emplace(k.toString(), ComponentSettingsFile::unescape(v));
    });
    s.makeIndex();
    return s;
}

SettingsSnapshot SettingsSnapshot::fromValues(std::map<QString, QString> values, bool exists) {
    SettingsSnapshot s;
    s.exists_ = exists;
    s.values_ = std::move(values);
    s.makeIndex();
    return s;
}

// Shared snapshot with no values and no index, so every read on it gives an empty string.
const SettingsSnapshot& SettingsSnapshot::none() {
    static const SettingsSnapshot empty;
    return empty;
}

// The returned reference points into this snapshot, or at a static empty string. A missing key and
// a key stored with an empty value both read as empty.
const QString& SettingsSnapshot::read(const QString& key) const {
    static const QString missing;
    if (index_.empty()) return missing;
    const std::size_t mask = index_.size() - 1;
    const std::size_t h = keyHash(key);
    const auto size = static_cast<std::uint32_t>(key.size()) + 1;
    for (std::size_t i = h & mask;; i = (i + 1) & mask) {
        const Slot& slot = index_[i];
        if (slot.size == 0) return missing;
        // Slots are compared first by the low 32 bits of the hash and by length plus one, and only
        // then character by character.
        if (slot.hash != static_cast<std::uint32_t>(h) || slot.size != size) continue;
        // Keys are a few characters: compared here rather than by a call.
        const QChar* stored = slot.longKey ? slot.longKey->constData() : reinterpret_cast<const QChar*>(slot.key);
        const QChar* wanted = key.constData();
        std::uint32_t k = 0;
        while (k + 1 < size && stored[k] == wanted[k]) ++k;
        if (k + 1 == size) return slot.value;
    }
}

// Uses the program's own directory when the program does not look installed and the directory
// passes usableBase. Otherwise it uses the per-user writable data location, created when needed.
QString SettingsFolder::locateBase(const QString& programDir) {
    if (!installedProgram(programDir) && usableBase(programDir)) return QFileInfo(programDir).absoluteFilePath();
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    QDir().mkpath(data);
    return data;
}

// Looks installed when it runs from a directory named "bin" whose parent holds share/applications/
// with the app id's .desktop file.
bool SettingsFolder::installedProgram(const QString& programDir) {
    const QFileInfo dir(programDir);
    return dir.fileName() == u"bin"_s &&
           QFileInfo(dir.absolutePath() + u"/share/applications/"_s + QStringLiteral(VITRINE_APP_ID) + u".desktop"_s)
               .isFile();
}

bool SettingsFolder::usableBase(const QString& dir) {
    const QFileInfo base(dir);
    if (dir.isEmpty() || !base.isDir() || !base.isWritable()) return false;
    // A link or a file of another kind under one of the editor's names
    // belongs to someone else: the editor neither writes through it nor
    // deletes it.
    const QFileInfo folder(dir + u"/bj"_s);
    if (folder.isSymLink() || (folder.exists() && !folder.isDir())) return false;
    const QFileInfo page(dir + u"/yl.htm"_s);
    const QFileInfo samples(dir + u'/' + preview::kSampleFolder);
    return !page.isSymLink() && (!page.exists() || page.isFile()) && !samples.isSymLink() &&
           (!samples.exists() || samples.isDir());
}

SettingsFolder::SettingsFolder(QString baseDir) : base_(std::move(baseDir)) {}

SettingsFolder::~SettingsFolder() = default;

QString SettingsFolder::path() const { return base_ + u"/bj"_s; }
QString SettingsFolder::previewPath() const { return base_ + u"/yl.htm"_s; }
QString SettingsFolder::previewSamplesPath() const { return base_ + u'/' + preview::kSampleFolder; }

QString SettingsFolder::filePath(QStringView prefix, int number) const {
    return path() + u'/' + prefix.toString() + QString::number(number) + u".ini"_s;
}

ComponentSettingsFile SettingsFolder::file(QStringView prefix, int number) const {
    return ComponentSettingsFile(this, prefix, number);
}

// Refuses a link, or anything other than a folder, named "bj", then creates the folder and takes a
// lock file in it. A lock held elsewhere gives InUse; any other failure gives Failed. Once locked,
// the editor's leftover files go and the memory is emptied, so a session starts with no settings
// files.
SettingsFolder::OpenResult SettingsFolder::open() {
    const QFileInfo folder(path());
    if (folder.isSymLink() || (folder.exists() && !folder.isDir())) return OpenResult::Failed;
    if (!QDir().mkpath(path())) return OpenResult::Failed;
    lock_ = std::make_unique<QLockFile>(path() + u"/.editor.lock"_s);
    lock_->setStaleLockTime(0);  // a lock is stale only when its editor is gone
    if (!lock_->tryLock(0)) {
        const bool inUse = lock_->error() == QLockFile::LockFailedError;
        lock_.reset();
        return inUse ? OpenResult::InUse : OpenResult::Failed;
    }
    removeOwnFiles();
    forgetAll();
    return OpenResult::Ok;
}

// The memory is dropped and the lock released before the files go; releasing a QLockFile removes
// its lock file, so rmdir can find the folder empty.
void SettingsFolder::removeAll() {
    forgetAll();
    lock_.reset();
    if (QFileInfo(path()).isSymLink()) return;
    removeOwnFiles();
    // Only an empty folder goes: whatever else is in it is not the editor's.
    QDir().rmdir(path());
}

void SettingsFolder::removeOwnFiles() const {
    // The settings files the editor writes: a kind's prefix, a number, ".ini".
    static const QRegularExpression own(u"^[a-z]+\\d+\\.ini$"_s);
    QDir folder(path());
    for (const QString& name : folder.entryList({u"*.ini"_s}, QDir::Files | QDir::NoSymLinks | QDir::Hidden))
        if (own.match(name).hasMatch()) folder.remove(name);
}

bool SettingsFolder::previewWritable() const {
    const QFileInfo page(previewPath());
    return !page.isSymLink() && (!page.exists() || page.isFile());
}

void SettingsFolder::removePreview() const {
    const QFileInfo page(previewPath());
    if (!page.isSymLink() && page.isFile()) QFile::remove(previewPath());
    const QFileInfo samples(previewSamplesPath());
    if (!samples.isSymLink() && samples.isDir()) QDir(previewSamplesPath()).removeRecursively();
}

// After `count` items are inserted at number `first`, each file n >= first is renamed to n +
// count, highest first, so no rename lands on a file still to be moved. With first 3 and count 2,
// files 3, 4, 5 become 5, 6, 7, renamed as 5→7, 4→6, 3→5.
void SettingsFolder::followInsertion(const QStringList& prefixes, int first, int count) const {
    if (count <= 0) return;
    QDir folder(path());
    for (const QString& prefix : prefixes) {
        const QRegularExpression pattern(u'^' + QRegularExpression::escape(prefix) + u"(\\d+)\\.ini$"_s);
        std::map<int, QString, std::greater<>> numbered;  // the highest first, so no file is overwritten
        for (const QString& name : folder.entryList({prefix + u"*.ini"_s}, QDir::Files)) {
            const auto m = pattern.match(name);
            if (m.hasMatch() && m.captured(1).toInt() >= first) numbered.emplace(m.captured(1).toInt(), name);
        }
        bool clean = true;
        for (const auto& [number, name] : numbered) {
            const QString target = prefix + QString::number(number + count) + u".ini"_s;
            // QDir::rename does not overwrite, so a stray file at the target is removed first.
            folder.remove(target);
            clean = folder.rename(name, target) && clean;
        }
        followInMemory(prefix, first, -count, clean);
        // The numbers inserted have no file yet.
        const SettingsSnapshot missing = SettingsSnapshot::fromValues({}, false);
        // The inserted numbers are known to be missing only when every rename worked. After a
        // failure they are left to be read from disk.
        if (clean)
            for (int n = first; n < first + count; ++n) known(prefix).files.insert_or_assign(n, missing);
    }
}

bool SettingsFolder::removeFile(QStringView prefix, int number) const {
    const QString path = filePath(prefix, number);
    // A file that is already missing counts as removed, and memory records it as missing. A failed
    // removal makes memory forget the number, so the next read checks the disk.
    const bool gone = !QFileInfo::exists(path) || QFile::remove(path);
    const SettingsSnapshot missing = SettingsSnapshot::fromValues({}, false);
    remember(prefix, number, gone ? &missing : nullptr);
    return gone;
}

// After removing `count` items at `first`, files first through first + count - 1 are deleted and
// later ones are renamed down by count, lowest first. With first 2 and count 1, file 2 is deleted,
// then 3→2 and 4→3.
void SettingsFolder::followRemoval(const QStringList& prefixes, int first, int count) const {
    if (count <= 0) return;
    QDir folder(path());
    for (const QString& prefix : prefixes) {
        const QRegularExpression pattern(u'^' + QRegularExpression::escape(prefix) + u"(\\d+)\\.ini$"_s);
        std::map<int, QString> numbered;
        for (const QString& name : folder.entryList({prefix + u"*.ini"_s}, QDir::Files)) {
            const auto m = pattern.match(name);
            if (m.hasMatch()) numbered.emplace(m.captured(1).toInt(), name);
        }
        bool clean = true;
        for (const auto& [number, name] : numbered) {
            if (number < first) continue;
            if (number < first + count) {
                clean = folder.remove(name) && clean;
                continue;
            }
            const QString target = prefix + QString::number(number - count) + u".ini"_s;
            folder.remove(target);
            clean = folder.rename(name, target) && clean;
        }
        followInMemory(prefix, first, count, clean);
    }
}

// Finds the memory of `prefix` by a linear search, adding an empty one the first time that prefix
// is asked for.
SettingsFolder::KnownFiles& SettingsFolder::known(QStringView prefix) const {
    for (KnownFiles& k : known_)
        if (k.prefix == prefix) return k;
    known_.push_back({prefix.toString(), {}});
    return known_.back();
}

// Parses the file the first time a number is asked for, and keeps the result until a write, a
// removal or a renumbering changes it. A missing file gives an empty snapshot.
const SettingsSnapshot& SettingsFolder::snapshot(QStringView prefix, int number) const {
    auto& files = known(prefix).files;
    const auto it = files.find(number);
    if (it != files.end()) return it->second;
    return files.emplace(number, SettingsSnapshot(filePath(prefix, number))).first->second;
}

void SettingsFolder::remember(QStringView prefix, int number, const SettingsSnapshot* written) const {
    auto& files = known(prefix).files;
    if (written)
        files.insert_or_assign(number, *written);
    else
        files.erase(number);
}

void SettingsFolder::followInMemory(const QString& prefix, int first, int count, bool clean) const {
    auto& files = known(prefix).files;
    // On disk file n (n >= first) now holds what file n + count held: the
    // same move here, and a number whose former content is not known is
    // left to be read again. A negative count is an insertion: the files
    // from `first` on moved up.
    std::unordered_map<int, SettingsSnapshot> moved;
    for (auto it = files.begin(); it != files.end();) {
        if (it->first < first) {
            ++it;
            continue;
        }
        // For a removal with first 2 and count 1, entries 3 and 4 move to 2 and 3, and entry 2 is
        // dropped. For an insertion with count -2, every entry from `first` moves up by two. When
        // not clean, every entry from `first` on is dropped.
        if (clean && it->first >= first + std::max(count, 0)) moved.emplace(it->first - count, std::move(it->second));
        it = files.erase(it);
    }
    // The map was emptied from `first` on, and every moved key is at least `first`, so the merge
    // meets no existing key.
    files.merge(moved);
}

}  // namespace vitrine
