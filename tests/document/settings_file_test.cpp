/*
 * Tests two classes. ComponentSettingsFile keeps key-value pairs in one section of an INI-style
 * file stored as GB18030. SettingsFolder opens a folder of such files, named by prefix and number,
 * under a base directory. The folder refuses a second editor on the same base, keeps an in-memory
 * snapshot of each file, moves files down when items are removed, and deletes only files it wrote.
 * Other tests cover how the base directory is chosen and check that links, files or folders
 * already under the editor's names are never written through or deleted.
 */
#include "document/settings_file.h"

#include "support/temp_dir.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringEncoder>
#include <functional>
#include <gtest/gtest.h>

using namespace vitrine;
using namespace Qt::StringLiterals;
using testsupport::readFile;

namespace {

TEST(SettingsFile, ValuesRoundTripExactly) {
    testsupport::TempDir dir;
    ComponentSettingsFile file(dir.file(u"lb2.ini"_s));
    // Each value targets a way an INI writer could lose data: surrounding spaces, quotes,
    // separators, comment and section markers, every line ending, backslashes that look like
    // escapes, characters beyond the basic plane, and a lone surrogate.
    const QString values[] = {
        u""_s,
        u"  leading and trailing  "_s,
        u"\"quoted\""_s,
        u"'single'"_s,
        u"a=b=c"_s,
        u"; not a comment"_s,
        u"[not a section]"_s,
        u"line one\nline two\r\nline three\r"_s,
        u"back\\slash \\n literally"_s,
        u"\\"_s,
        u"店铺 ，。😀 𠀀"_s,
        u"\t tab"_s,
        QString(QChar(0xDC00)) + u"lone"_s,
        u"\\u0041"_s,
    };
    int i = 0;
    for (const QString& v : values) {
        const QString key = u"键"_s + QString::number(i++);
        // Each key is read back right after its own write and again after all writes, so a later
        // write cannot disturb an earlier value.
        ASSERT_TRUE(file.write(key, v));
        EXPECT_EQ(file.read(key), v) << v.toStdString();
    }
    // Every value survives the others' writes, and a snapshot reads the same.
    const SettingsSnapshot snapshot(file.path());
    i = 0;
    for (const QString& v : values) {
        const QString key = u"键"_s + QString::number(i++);
        EXPECT_EQ(file.read(key), v);
        EXPECT_EQ(snapshot.read(key), v);
    }
}

TEST(SettingsFile, MissingThingsReadEmpty) {
    testsupport::TempDir dir;
    ComponentSettingsFile file(dir.file(u"none.ini"_s));
    // Reading a file that does not exist yet gives an empty string, and the first write creates
    // it.
    EXPECT_EQ(file.read(u"宽度"_s), QString());
    EXPECT_FALSE(SettingsSnapshot(file.path()).exists());
    ASSERT_TRUE(file.write(u"宽度"_s, u"300"_s));
    EXPECT_EQ(file.read(u"高度"_s), QString());
    EXPECT_EQ(file.read(u"宽度"_s), u"300"_s);
    ASSERT_TRUE(file.write(u"宽度"_s, u"400"_s));  // overwritten, not repeated
    EXPECT_EQ(QString::fromUtf8(readFile(file.path())).count(u"宽度"_s), 0);  // it is GB18030, not UTF-8
}

TEST(SettingsFile, GbkTextIsStoredAsGbkBytes) {
    testsupport::TempDir dir;
    ComponentSettingsFile file(dir.file(u"ss2.ini"_s));
    ASSERT_TRUE(file.write(u"标题"_s, u"新品上市"_s));
    QStringEncoder gbk("GBK");
    // The exact bytes fix the format: a section header, key=value with no spaces, and CRLF after
    // every line including the last.
    EXPECT_EQ(readFile(file.path()), gbk.encode(u"[配置]\r\n标题=新品上市\r\n"_s));
}

TEST(SettingsFile, OtherSectionsAndKeysAreKept) {
    testsupport::TempDir dir;
    QStringEncoder enc("GB18030");
    testsupport::writeFile(dir.file(u"x.ini"_s),
                           enc.encode(u"[其他]\r\n宽度=9\r\n[配置]\r\n; note\r\n宽度 = 1\r\n高度=2\r\n"_s));
    ComponentSettingsFile file(dir.file(u"x.ini"_s));
    // Only the section the file uses is read, so the 9 under the other section is ignored. Spaces
    // before the equals sign are dropped from the key, but the space after it stays in the value.
    EXPECT_EQ(file.read(u"宽度"_s), u" 1"_s);
    ASSERT_TRUE(file.write(u"宽度"_s, u"5"_s));
    ASSERT_TRUE(file.write(u"距左"_s, u"7"_s));
    EXPECT_EQ(file.read(u"宽度"_s), u"5"_s);
    EXPECT_EQ(file.read(u"高度"_s), u"2"_s);
    EXPECT_EQ(file.read(u"距左"_s), u"7"_s);
    QStringDecoder dec("GB18030");
    const QString text = dec.decode(readFile(file.path()));
    // A write replaces the matching line in place without spaces, and a new key goes after the
    // section's last key. The other section and the comment line are kept.
    EXPECT_TRUE(text.startsWith(u"[其他]\r\n宽度=9\r\n[配置]\r\n; note\r\n宽度=5\r\n高度=2\r\n距左=7"_s)) << text.toStdString();
}

TEST(SettingsFolder, OneEditorAtATimeAndNoLeftovers) {
    testsupport::TempDir dir;
    {
        SettingsFolder earlier(dir.path());
        ASSERT_EQ(earlier.open(), SettingsFolder::OpenResult::Ok);
        earlier.file(u"lb", 2).write(u"宽度"_s, u"300"_s);
        SettingsFolder second(dir.path());
        // A second SettingsFolder on the same base is refused with InUse while the first is still
        // open.
        EXPECT_EQ(second.open(), SettingsFolder::OpenResult::InUse);
        EXPECT_EQ(earlier.file(u"lb", 2).read(u"宽度"_s), u"300"_s);  // untouched by the refused editor
    }  // the earlier run ends without removing its folder
    // The earlier folder was destroyed without removeAll, yet a new open succeeds and starts with
    // none of its settings.
    SettingsFolder next(dir.path());
    ASSERT_EQ(next.open(), SettingsFolder::OpenResult::Ok);
    EXPECT_TRUE(QDir(next.path()).exists());
    EXPECT_EQ(next.file(u"lb", 2).read(u"宽度"_s), QString());  // not taken over
    // removeAll deletes the folder itself as well as its files.
    next.removeAll();
    EXPECT_FALSE(QDir(next.path()).exists());
    // The preview page lies in the base directory, not in the settings folder.
    EXPECT_EQ(next.previewPath(), dir.path() + u"/yl.htm"_s);
}

// What a generation reads of the folder comes from memory, and that memory
// says what the files on disk say after every change made through the folder.
TEST(SettingsFolder, SnapshotsFollowWritesAndRemovals) {
    testsupport::TempDir dir;
    SettingsFolder folder(dir.path());
    ASSERT_EQ(folder.open(), SettingsFolder::OpenResult::Ok);
    // Each check reads the disk with a fresh snapshot and compares it with the folder's cached
    // one, for numbers 1 to 6 of both prefixes, so files that never existed are covered too.
    auto expectAsOnDisk = [&](const char* when) {
        for (const QString& prefix : {u"lb"_s, u"wz"_s}) {
            for (int n = 1; n <= 6; ++n) {
                const SettingsSnapshot disk(folder.filePath(prefix, n));
                const SettingsSnapshot& memory = folder.snapshot(prefix, n);
                EXPECT_EQ(memory.exists(), disk.exists()) << when << " " << prefix.toStdString() << n;
                EXPECT_EQ(memory.values(), disk.values()) << when << " " << prefix.toStdString() << n;
            }
        }
    };
    EXPECT_FALSE(folder.snapshot(u"lb", 3).exists());  // asked for before it is written
    // This write overload takes a list of pairs. Afterwards the snapshot requested earlier must
    // report the new file, so a cached miss is updated by writes as well.
    for (int n = 2; n <= 5; ++n) ASSERT_TRUE(folder.file(u"lb", n).write({{u"宽度"_s, QString::number(n * 100)}}));
    ASSERT_TRUE(folder.file(u"lb", 3).write(u"高度"_s, u"line\none"_s));
    ASSERT_TRUE(folder.file(u"wz", 1).write(u"内容"_s, u"店铺"_s));
    expectAsOnDisk("after the writes");
    EXPECT_EQ(folder.snapshot(u"lb", 3).read(u"高度"_s), u"line\none"_s);

    folder.followRemoval({u"lb"_s}, 3, 2);  // 3 and 4 removed, 5 becomes 3
    expectAsOnDisk("after a removal");
    // Number 3 now reads 500, the width written for 5, and the other prefix is untouched.
    EXPECT_EQ(folder.snapshot(u"lb", 3).read(u"宽度"_s), u"500"_s);
    EXPECT_EQ(folder.snapshot(u"wz", 1).read(u"内容"_s), u"店铺"_s);

    // Once known, a file is not read again: a generation touches no disk.
    QFile::remove(folder.filePath(u"lb", 2));
    EXPECT_EQ(folder.snapshot(u"lb", 2).read(u"宽度"_s), u"200"_s);
    // removeAll also drops the cached snapshots, so a file known earlier now reads as absent.
    folder.removeAll();
    EXPECT_FALSE(folder.snapshot(u"lb", 3).exists());
}

TEST(SettingsFolder, BaseBesideTheProgramOnlyWhenWritable) {
    testsupport::TempDir dir;
    // A usable existing directory is taken as it is, made absolute.
    EXPECT_EQ(SettingsFolder::locateBase(dir.path()), QDir(dir.path()).absolutePath());
    // A directory that does not exist is not used; some other nonempty base is chosen instead.
    const QString elsewhere = SettingsFolder::locateBase(dir.file(u"missing"_s));
    EXPECT_NE(elsewhere, dir.file(u"missing"_s));
    EXPECT_FALSE(elsewhere.isEmpty());
}

// An installed program keeps its things in the user's data folder even where
// it may write beside itself (run by root, or installed into the home
// folder); a program that merely sits in a folder named bin, or one in the
// build tree, keeps them beside itself as before.
TEST(SettingsFolder, InstalledProgramUsesTheDataFolder) {
    // The entry is named after VITRINE_APP_ID, so only this program's desktop entry counts.
    const QString entry = u"/share/applications/"_s + QStringLiteral(VITRINE_APP_ID) + u".desktop"_s;
    struct Case {
        const char* what;
        QString programDir;  // under the prefix
        QStringList files;   // under the prefix
        bool installed;
    };
    // installedProgram needs both a program folder named bin and this program's entry under
    // share/applications in the same prefix. A build tree path fails even with an entry next to
    // it.
    const Case cases[] = {
        {"installed into a writable prefix", u"bin"_s, {entry}, true},
        {"a folder named bin without the entry", u"bin"_s, {}, false},
        {"bin with another program's entry", u"bin"_s, {u"/share/applications/other.desktop"_s}, false},
        {"the build tree, even beside an entry", u"build/src/app"_s, {u"/build/src"_s + entry}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testsupport::TempDir prefix;
        const QString program = prefix.file(c.programDir);
        ASSERT_TRUE(QDir().mkpath(program));
        for (const QString& f : c.files) {
            ASSERT_TRUE(QDir().mkpath(QFileInfo(prefix.path() + f).absolutePath()));
            testsupport::writeFile(prefix.path() + f, "[Desktop Entry]\n");
        }
        EXPECT_EQ(SettingsFolder::installedProgram(program), c.installed);
        const QString base = SettingsFolder::locateBase(program);
        // An installed program gets the writable AppLocalDataLocation, which locateBase must also
        // create; otherwise the base is the program folder itself.
        if (c.installed) {
            EXPECT_EQ(base, QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation));
            EXPECT_TRUE(QFileInfo(base).isDir());
        } else {
            EXPECT_EQ(base, QDir(program).absolutePath());
        }
    }
}

// Someone else's folder and page, linked or standing under the editor's own
// names: the editor finds another place, and never writes or deletes them.
TEST(SettingsFolder, WhatStandsUnderItsNamesIsNotTheEditors) {
    struct Case {
        const char* what;
        std::function<bool(const QString& base, const QString& theirs)> make;
    };
    // Each case places something the editor did not make under one of its names in the base,
    // linked into or apart from a second folder whose contents must survive.
    const Case cases[] = {
        {"bj is a link to a folder", [](const QString& b, const QString& t) { return QFile::link(t, b + u"/bj"_s); }},
        {"bj is a file",
         [](const QString& b, const QString&) {
             testsupport::writeFile(b + u"/bj"_s, "their file");
             return true;
         }},
        {"yl.htm is a link to a file",
         [](const QString& b, const QString& t) { return QFile::link(t + u"/page.htm"_s, b + u"/yl.htm"_s); }},
        {"yl.htm is a link to nowhere",
         [](const QString& b, const QString& t) { return QFile::link(t + u"/gone.htm"_s, b + u"/yl.htm"_s); }},
        {"yl.htm is a folder", [](const QString& b, const QString&) { return QDir().mkpath(b + u"/yl.htm"_s); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testsupport::TempDir base, theirs;
        testsupport::writeFile(theirs.file(u"lb2.ini"_s), "their settings");
        testsupport::writeFile(theirs.file(u"page.htm"_s), "their page");
        ASSERT_TRUE(c.make(base.path(), theirs.path()));
        // Such a base is reported as unusable, and locateBase picks another place.
        EXPECT_FALSE(SettingsFolder::usableBase(base.path()));
        EXPECT_NE(SettingsFolder::locateBase(base.path()), QDir(base.path()).absolutePath());

        // Even when told to use that place, the editor keeps its hands off.
        SettingsFolder folder(base.path());
        // open may fail here. The write and the removals that follow run either way and must still
        // leave the other folder's files unchanged and create nothing through the dangling link.
        const bool opened = folder.open() == SettingsFolder::OpenResult::Ok;
        if (opened) folder.file(u"lb", 2).write(u"宽度"_s, u"300"_s);
        folder.removeAll();
        // removePreview is tried whenever previewWritable is false, and it must not reach the
        // other page or create gone.htm.
        if (!folder.previewWritable()) folder.removePreview();
        EXPECT_EQ(testsupport::readFile(theirs.file(u"lb2.ini"_s)), "their settings");
        EXPECT_EQ(testsupport::readFile(theirs.file(u"page.htm"_s)), "their page");
        EXPECT_FALSE(QFile::exists(theirs.file(u"gone.htm"_s)));
    }
}

TEST(SettingsFolder, RemovesOnlyWhatTheEditorWrote) {
    testsupport::TempDir dir;
    SettingsFolder folder(dir.path());
    ASSERT_EQ(folder.open(), SettingsFolder::OpenResult::Ok);
    ASSERT_TRUE(folder.file(u"djs", 3).write(u"宽度"_s, u"300"_s));
    testsupport::writeFile(folder.path() + u"/notes.txt"_s, "mine");
    testsupport::writeFile(folder.path() + u"/Shop.ini"_s, "mine too");
    // removeAll deletes the settings file it wrote and leaves the other files, even an .ini whose
    // name does not match its prefix-and-number names.
    folder.removeAll();
    EXPECT_FALSE(QFile::exists(folder.filePath(u"djs", 3)));
    EXPECT_EQ(testsupport::readFile(folder.path() + u"/notes.txt"_s), "mine");
    EXPECT_EQ(testsupport::readFile(folder.path() + u"/Shop.ini"_s), "mine too");

    // A settings file replaced by a link is not written through.
    testsupport::TempDir other;
    testsupport::writeFile(other.file(u"x.ini"_s), "theirs");
    SettingsFolder again(dir.path());
    ASSERT_EQ(again.open(), SettingsFolder::OpenResult::Ok);
    // The link is made at the path of lb 2 after the folder opens. write then returns false, and
    // the linked file keeps its content through removeAll as well.
    ASSERT_TRUE(QFile::link(other.file(u"x.ini"_s), again.filePath(u"lb", 2)));
    EXPECT_FALSE(again.file(u"lb", 2).write(u"宽度"_s, u"1"_s));
    again.removeAll();
    EXPECT_EQ(testsupport::readFile(other.file(u"x.ini"_s)), "theirs");
}

}  // namespace
