// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "storage/RecordsFile.h"

#include "storage/FolderLock.h"

#include "RecordsTestSupport.h"
#include "SaveFixtures.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace tavrix::storage {

namespace {

class TRecordsFileTest : public ::testing::Test {
protected:
    QTemporaryDir Dir;
    QString Path = Dir.filePath("rec.dat");
};

struct TExactFile {
    const char* What;
    TRecordTable Table;
    const char* Hex;
};

const TExactFile ExactFiles[] = {
    {"both records held by abc",
     {"abc", 3, 150, "abc", 3, 150},
     "04000000 61626300 03000000 96000000 04000000 61626300 03000000 96000000"},
    {"empty names are the zero byte alone",
     {"", 0, 0, "", 0, 0},
     "01000000 00 00000000 00000000 01000000 00 00000000 00000000"},
    {"an 18-character Cyrillic name takes 19 bytes",
     {"Фёдор Достоевский!", 12, 4321, "", 1, 0},
     "13000000 d4b8e4eef020c4eef1f2eee5e2f1eae8e921 00 0c000000 e1100000"
     " 01000000 00 01000000 00000000"},
    {"numbers are little-endian two's complement",
     {"Ж", 0x01020304, -2, "№", INT32_MIN, INT32_MAX},
     "02000000 c600 04030201 feffffff 02000000 b900 00000080 ffffff7f"},
};

TEST_F(TRecordsFileTest, SavesAndLoadsTheExactBytes)
{
    for (const TExactFile& c : ExactFiles) {
        SCOPED_TRACE(c.What);
        const QByteArray expected = QByteArray::fromHex(c.Hex);
        ASSERT_TRUE(SaveRecords(c.Table, Path).IsSaved());
        EXPECT_EQ(ReadBytes(Path), expected);
        TRecordTable fromBytes;
        EXPECT_EQ(int(RecordsFromBytes(fromBytes, expected)), int(TRecordsShape::Whole));

        TRecordTable loaded;
        LoadRecords(loaded, Path);
        EXPECT_EQ(loaded, c.Table);
    }
}

TEST_F(TRecordsFileTest, SaveReplacesALongerFileWhole)
{
    const TRecordTable longNames{"ABCDEFGHIJKLMNOPQRS", 9, 9, "ABCDEFGHIJKLMNOPQRS", 9, 9};
    ASSERT_TRUE(SaveRecords(longNames, Path).IsSaved());
    ASSERT_EQ(ReadBytes(Path).size(), MaxRecordsFileSize);

    const TRecordTable shortNames{"", 1, 2, "", 3, 4};
    ASSERT_TRUE(SaveRecords(shortNames, Path).IsSaved());
    EXPECT_EQ(ReadBytes(Path), RecordsToBytes(shortNames));
    EXPECT_EQ(QDir(Dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList{"rec.dat"});
}

TEST_F(TRecordsFileTest, NamesTheFileCannotHoldAreStoredAsTheyReadBack)
{
    const struct {
        const char* What;
        QString Name;
        QString ReadBack;
    } cases[] = {
        {"cut to 19 bytes", "ABCDEFGHIJKLMNOPQRSTUVWXYZ", "ABCDEFGHIJKLMNOPQRS"},
        {"ended by a zero character", QString::fromUtf8("ab\0cd", 5), "ab"},
        {"outside the code page", "é中", "\x1a\x1a"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        ASSERT_TRUE(SaveRecords({c.Name, 1, 1, c.Name, 1, 1}, Path).IsSaved());
        TRecordTable loaded;
        LoadRecords(loaded, Path);
        EXPECT_EQ(loaded.LevelHolder, c.ReadBack);
        EXPECT_EQ(loaded.ScoreHolder, c.ReadBack);
        EXPECT_EQ(loaded.BestScore, 1);
    }
}

struct TDamagedFile {
    const char* What;
    const char* Hex;
    TRecordTable Expected;
    // A file that only ends early is not damaged: a save replaces it without keeping it aside.
    TRecordsShape Shape;
};

const TDamagedFile DamagedFiles[] = {
    {"empty file", "", {}, TRecordsShape::EndsEarly},
    {"name length 0", "00000000 03000000 96000000", {}, TRecordsShape::Damaged},
    {"name length 21",
     "15000000 6162636465666768696a6b6c6d6e6f707172737475 03000000 96000000",
     {},
     TRecordsShape::Damaged},
    {"negative name length", "ffffffff 61626300 03000000 96000000", {}, TRecordsShape::Damaged},
    {"file ends inside the first length", "0400", {}, TRecordsShape::EndsEarly},
    {"file ends inside the first name", "04000000 6162", {}, TRecordsShape::EndsEarly},
    {"file ends inside the level", "04000000 61626300 0300", {"abc", 0, 0, "", 0, 0}, TRecordsShape::EndsEarly},
    {"file ends inside the level's score",
     "04000000 61626300 03000000 96",
     {"abc", 3, 0, "", 0, 0},
     TRecordsShape::EndsEarly},
    {"file ends inside the second name",
     "04000000 61626300 03000000 96000000 04000000 6162",
     {"abc", 3, 150, "", 0, 0},
     TRecordsShape::EndsEarly},
    {"file ends inside the best score",
     "04000000 61626300 03000000 96000000 04000000 78797a00 05000000 969600",
     {"abc", 3, 150, "xyz", 5, 0},
     TRecordsShape::EndsEarly},
    {"bad second length keeps the level record",
     "04000000 61626300 03000000 96000000 63000000 78797a00 05000000 96000000",
     {"abc", 3, 150, "", 0, 0},
     TRecordsShape::Damaged},
    // The last of the 20 bytes is the terminating zero's place, as in every file the program writes.
    {"20 name bytes without a zero give the first 19",
     "14000000 6162636465666768696a6b6c6d6e6f7071727374 03000000 96000000"
     " 01000000 00 05000000 07000000",
     {"abcdefghijklmnopqrs", 3, 150, "", 5, 7},
     TRecordsShape::Whole},
    {"a name ends at its first zero byte",
     "06000000 616200636400 03000000 96000000 02000000 7a00 05000000 07000000",
     {"ab", 3, 150, "z", 5, 7},
     TRecordsShape::Whole},
    {"bytes after the last field are not read",
     "02000000 6100 01000000 02000000 02000000 6200 03000000 04000000 ffffffffff",
     {"a", 1, 2, "b", 3, 4},
     TRecordsShape::Damaged},
};

TEST_F(TRecordsFileTest, DamagedFilesAreReadUpToTheDamage)
{
    for (const TDamagedFile& c : DamagedFiles) {
        SCOPED_TRACE(c.What);
        ASSERT_TRUE(WriteBytes(Path, QByteArray::fromHex(c.Hex)));
        TRecordTable loaded;
        LoadRecords(loaded, Path);
        EXPECT_EQ(loaded, c.Expected);
        TRecordTable fromBytes;
        EXPECT_EQ(int(RecordsFromBytes(fromBytes, QByteArray::fromHex(c.Hex))), int(c.Shape));
    }
}

// Past the largest file the game writes the reader stops; more bytes can only be damage.
TEST_F(TRecordsFileTest, ALargeFileIsReadNoFurtherThanARecordsFileReaches)
{
    QByteArray large = RecordsToBytes(ExactFiles[0].Table);
    large.append(QByteArray(4 << 20, 'x'));
    ASSERT_TRUE(WriteBytes(Path, large));
    const TOpenFolder folder = TOpenFolder::Open(Dir.path(), false);
    const TRecordsRead read = ReadRecordsFile(folder);
    EXPECT_EQ(int(read.State), int(TRecordsState::Damaged));
    EXPECT_EQ(read.Bytes.size(), MaxRecordsFileSize + 1);
    EXPECT_EQ(read.Table, ExactFiles[0].Table);
}

TEST_F(TRecordsFileTest, AStopLeavesTheLaterFieldsAsTheyWere)
{
    ASSERT_TRUE(WriteBytes(Path, QByteArray::fromHex("04000000 61626300 03000000 9600")));
    TRecordTable table{"old", 7, 8, "old", 9, 10};
    LoadRecords(table, Path);
    EXPECT_EQ(table, (TRecordTable{"abc", 3, 8, "old", 9, 10}));
}

TEST_F(TRecordsFileTest, WhatIsNotARegularFileLeavesTheTableAsItIs)
{
    const struct {
        const char* What;
        bool (*Make)(const QString& path);
    } cases[] = {
        {"missing", [](const QString&) { return true; }},
        {"a folder", [](const QString& p) { return QDir().mkdir(p); }},
        // Opening a pipe for reading would wait for a writer that never comes.
        {"a pipe", [](const QString& p) { return mkfifo(QFile::encodeName(p).constData(), 0644) == 0; }},
        // Saving never writes through a link, so reading does not follow one either.
        {"a link to a records file",
         [](const QString& p) {
             const QString target = p + ".target";
             return SaveRecords({"abc", 3, 150, "abc", 3, 150}, target).IsSaved() && QFile::link(target, p);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        QTemporaryDir own;
        const QString at = own.filePath("rec.dat");
        ASSERT_TRUE(c.Make(at));
        TRecordTable table;
        LoadRecords(table, at);
        EXPECT_EQ(table, TRecordTable{});
    }
}

TEST_F(TRecordsFileTest, SaveMakesTheMissingFolders)
{
    const QString deep = Dir.filePath("data/tavrix/rec.dat");
    ASSERT_TRUE(SaveRecords(ExactFiles[0].Table, deep).IsSaved());
    EXPECT_EQ(ReadBytes(deep), QByteArray::fromHex(ExactFiles[0].Hex));
}

// A save killed at the wrong moment leaves its temporary beside the file; the next save clears
// those away and nothing else, however much another name looks like one.
TEST_F(TRecordsFileTest, SaveRemovesWhatInterruptedSavesLeft)
{
    QTemporaryDir elsewhere;
    const QString victim = elsewhere.filePath("victim");
    ASSERT_TRUE(WriteBytes(victim, "precious"));
    const QStringList leftovers{".rec.dat.1.0123abcd", ".rec.dat.4194304.ffffffff", ".rec.dat.77.00000000"};
    // The player's own files, other files' temporaries, and names that only look like a temporary.
    const QStringList kept{"rec.dat.Backup",
                           "rec.dat.Save01",
                           "rec.dat.OldOne",
                           "rec.dat.glvxgu",
                           "rec.dat.AbCdEf",
                           ".rec.dat.backup",
                           ".rec.dat.12.0123abc",
                           ".rec.dat.12.0123abcde",
                           ".rec.dat.12.0123ABCD",
                           ".rec.dat.012.0123abcd",
                           ".rec.dat..0123abcd",
                           ".rec.dat.12.0123abcd.x",
                           ".rec.dat.12345678901.0123abcd",
                           "x.rec.dat.12.0123abcd",
                           ".last.tvr.12.0123abcd",
                           ".rec_dat.12.0123abcd"};
    for (const QString& name : leftovers + kept)
        ASSERT_TRUE(WriteBytes(Dir.filePath(name), "leftover"));
    ASSERT_TRUE(QDir(Dir.path()).mkdir(".rec.dat.5.0123abcd"));
    ASSERT_TRUE(QFile::link(victim, Dir.filePath(".rec.dat.6.0123abcd")));

    ASSERT_TRUE(SaveRecords(ExactFiles[0].Table, Path).IsSaved());

    QStringList expected = kept + QStringList{"rec.dat", ".rec.dat.5.0123abcd", ".rec.dat.6.0123abcd", LockFileName};
    expected.sort();
    QStringList found = Entries(Dir.path());
    found.sort();
    EXPECT_EQ(found, expected);
    EXPECT_EQ(ReadBytes(victim), QByteArray("precious"));
    EXPECT_EQ(ReadBytes(Path), QByteArray::fromHex(ExactFiles[0].Hex));
}

// The data is on the disk before the new file takes the old one's place, and the folder is
// synced after it.
TEST_F(TRecordsFileTest, DataReachesTheDiskBeforeTheFileIsReplaced)
{
    const TRecordTable oldTable = ExactFiles[0].Table;
    const TRecordTable newTable = ExactFiles[2].Table;
    ASSERT_TRUE(SaveRecords(oldTable, Path).IsSaved());
    QStringList steps;
    const TDiskSync watched{[&](int fd) {
                                // The temporary is open for writing only; its bytes are read by a name of its own.
                                const QByteArray written = ReadBytes(QStringLiteral("/proc/self/fd/%1").arg(fd));
                                steps << QStringLiteral("file synced, %1 bytes written, old file %2")
                                             .arg(written == RecordsToBytes(newTable) ? "all" : "not all",
                                                  ReadBytes(Path) == RecordsToBytes(oldTable) ? "kept" : "gone");
                                return ::fdatasync(fd);
                            },
                            [&](int fd) {
                                steps << QStringLiteral("folder synced, new file %1")
                                             .arg(ReadBytes(Path) == RecordsToBytes(newTable) ? "in place" : "missing");
                                return ::fsync(fd);
                            }};
    ASSERT_TRUE(SaveRecords(newTable, Path, watched).IsSaved());
    EXPECT_EQ(steps,
              (QStringList{"file synced, all bytes written, old file kept", "folder synced, new file in place"}));
}

}  // namespace

}  // namespace tavrix::storage
