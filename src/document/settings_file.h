#pragma once
// Per-component settings files in the settings folder "bj": one INI file per
// component, named after the kind's prefix and the component's number, with
// all keys in the section "配置".

#include <QString>
#include <QStringList>
#include <QStringView>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

class QLockFile;

namespace vitrine {

class SettingsFolder;

// One settings file. The file is GB18030 text (byte-identical to GBK for GBK
// text, and able to hold every character), so whatever the user typed reads
// back exactly.
//
// A line is `key=value`; the value is everything after the first "=" up to
// the line end, blanks and quotes included, nothing is trimmed. What a line
// cannot hold is escaped: "\\" for a backslash, "\n" and "\r" for line
// breaks, and "\uXXXX" for a lone surrogate. Any other backslash pair is
// read as it stands.
class ComponentSettingsFile {
public:
    explicit ComponentSettingsFile(QString path);

    // Empty text when the file, the section or the key is missing.
    QString read(const QString& key) const;
    // Whether a save has written the file.
    bool exists() const;
    // Creates the file when needed. False when it could not be written.
    bool write(const QString& key, const QString& value);
    // Writes several keys in one go, in order: a window's save touches the
    // disk once, not once a key.
    bool write(const std::vector<std::pair<QString, QString>>& entries);

    const QString& path() const { return path_; }

    static QString escape(QStringView value);
    static QString unescape(QStringView stored);

private:
    friend class SettingsFolder;
    // A file of `folder`, which keeps what the file holds in memory.
    ComponentSettingsFile(const SettingsFolder* folder, QStringView prefix, int number);

    QString path_;
    const SettingsFolder* folder_ = nullptr;
    QString prefix_;
    int number_ = 0;
};

// Reads a whole settings file once, for an emitter that reads many keys.
class SettingsSnapshot {
public:
    explicit SettingsSnapshot(const QString& path);
    SettingsSnapshot(const SettingsSnapshot& other);
    SettingsSnapshot(SettingsSnapshot&&) noexcept = default;
    SettingsSnapshot& operator=(const SettingsSnapshot& other);
    SettingsSnapshot& operator=(SettingsSnapshot&&) noexcept = default;

    // Empty text for a missing key. The reference stays valid as long as
    // the snapshot does.
    const QString& read(const QString& key) const;
    // Whether the file holds `key`, also with an empty value.
    bool contains(const QString& key) const { return values_.contains(key); }
    bool exists() const { return exists_; }
    // Every key and its value.
    const std::map<QString, QString>& values() const { return values_; }

    // What a file holding `text` reads as; `exists` as for a file on disk.
    static SettingsSnapshot fromText(const QString& text, bool exists = true);
    // A file holding `values`.
    static SettingsSnapshot fromValues(std::map<QString, QString> values, bool exists = true);
    // A missing file's: no keys.
    static const SettingsSnapshot& none();

private:
    SettingsSnapshot() = default;
    void makeIndex();

    std::map<QString, QString> values_;
    // The entries of values_ by a hash of their keys, open addressing: an
    // emitter reads a dozen keys or more. A slot holds the key's characters
    // (the keys are short words) and a copy of the value, so that a read
    // finds both in the slot instead of following the map's nodes.
    struct Slot {
        std::uint32_t hash = 0;
        std::uint32_t size = 0;  // of the key, plus one; 0: an empty slot
        static constexpr int kInline = 8;
        char16_t key[kInline] = {};  // the key, when it is that short
        const QString* longKey = nullptr;  // otherwise the map's
        QString value;
    };
    std::vector<Slot> index_;
    bool exists_ = false;
};

// Where a generation and the check read the settings files from: the
// folder on disk, or a layout held in memory.
class SettingsSource {
public:
    virtual ~SettingsSource() = default;
    // What the settings file of `prefix` and `number` holds; a missing
    // file reads as SettingsSnapshot::none(). The reference stays valid
    // until the source next changes.
    virtual const SettingsSnapshot& snapshot(QStringView prefix, int number) const = 0;
};

class SettingsFolder : public SettingsSource {
public:
    // The folder that holds "bj" and the preview page: the program's own
    // folder where it is writable and holds no link or other thing under
    // those two names, otherwise the user's data folder. An installed
    // program always uses the user's data folder, even where its folder is
    // writable (root, or a prefix in the home folder).
    static QString locateBase(const QString& programDir);
    static bool usableBase(const QString& dir);
    // A program in <prefix>/bin beside its desktop entry in
    // <prefix>/share/applications, as `cmake --install` and the Debian
    // package put it.
    static bool installedProgram(const QString& programDir);

    explicit SettingsFolder(QString baseDir);
    ~SettingsFolder() override;
    SettingsFolder(const SettingsFolder&) = delete;
    SettingsFolder& operator=(const SettingsFolder&) = delete;

    enum class OpenResult { Ok, InUse, Failed };
    // Creates the folder, takes it for this editor (a second editor on the
    // same folder gets InUse) and removes the settings files an earlier run
    // left behind, so that no new component takes one over.
    OpenResult open();
    // Releases the folder and deletes the settings files in it, and the
    // folder itself when nothing else is left in it.
    void removeAll();

    const QString& baseDir() const { return base_; }
    QString path() const;
    QString previewPath() const;
    // The folder of sample pictures beside the preview page.
    QString previewSamplesPath() const;
    // Whether the preview page may be written: no link and nothing but a
    // file stands under its name.
    bool previewWritable() const;
    // Deletes the preview page, unless a link or no file stands there, and its sample pictures.
    void removePreview() const;
    QString filePath(QStringView prefix, int number) const;
    ComponentSettingsFile file(QStringView prefix, int number) const;

    // Components (or texts) were inserted at first .. first+count-1 and
    // those from `first` on renumbered up by `count`: their files follow.
    void followInsertion(const QStringList& prefixes, int first, int count) const;

    // Deletes the settings file of `prefix` and `number`, if there is one;
    // no other file is renumbered. False when it stays.
    bool removeFile(QStringView prefix, int number) const;

    // Components (or texts) first .. first+count-1 were removed and those
    // after them renumbered down by `count`: their files follow them, and the
    // removed ones' files are deleted so that no later component inherits them.
    void followRemoval(const QStringList& prefixes, int first, int count) const;

    // What the settings file of `prefix` and `number` holds, from memory: a
    // file is read from disk the first time it is asked for, and kept up to
    // date by every write (through file()), renumbering and removal made
    // through this folder, which is the only writer of its locked folder. A
    // generation therefore reads no file. The reference stays valid until the
    // next change made through this folder.
    const SettingsSnapshot& snapshot(QStringView prefix, int number) const override;

private:
    void removeOwnFiles() const;
    friend class ComponentSettingsFile;
    // The files of one prefix whose content is known, by number.
    struct KnownFiles {
        QString prefix;
        std::unordered_map<int, SettingsSnapshot> files;
    };
    KnownFiles& known(QStringView prefix) const;
    // After a write through file(): `written` is what the file now holds,
    // or null when the write failed and the file is to be read again.
    void remember(QStringView prefix, int number, const SettingsSnapshot* written) const;
    // After followRemoval's (or, with a negative count, followInsertion's)
    // renaming on disk; `clean` when every step of it succeeded, otherwise
    // the files from `first` on are read again.
    void followInMemory(const QString& prefix, int first, int count, bool clean) const;
    void forgetAll() const { known_.clear(); }

    QString base_;
    std::unique_ptr<QLockFile> lock_;
    // Memory of the settings files, filled and changed by const operations:
    // it mirrors the folder on disk, it is not part of what the folder is. A
    // deque, so that adding a prefix moves no snapshot a caller may hold.
    mutable std::deque<KnownFiles> known_;
};

}  // namespace vitrine
