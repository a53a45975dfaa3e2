// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "storage/FolderLock.h"
#include "storage/RecordRule.h"
#include "storage/RecordsFile.h"

#include "RecordsTestSupport.h"
#include "SaveFixtures.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cerrno>
#include <cstring>
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tavrix::storage {

namespace {

const TRecordTable OldTable{"abc", 3, 150, "abc", 3, 150};
const TRecordTable NewTable{"Новичок", 9, 900, "Новичок", 9, 900};

QString ErrorText(int code)
{
    return QString::fromLocal8Bit(std::strerror(code));
}

TDiskSync FailingFileSync(int code)
{
    return {[code](int) {
                errno = code;
                return -1;
            },
            ::fsync};
}

class TSaveFailureTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Dir.isValid());
        ASSERT_TRUE(SaveRecords(OldTable, Path).IsSaved());
        OldBytes = ReadBytes(Path);
    }

    void ExpectOldFileKept()
    {
        EXPECT_EQ(ReadBytes(Path), OldBytes);
        EXPECT_EQ(Entries(Dir.path()), (QStringList{LockFileName, "rec.dat"}));
    }

    void ExpectFailure(const TSaveResult& result, TSaveError error, const QString& at)
    {
        EXPECT_EQ(int(result.Error), int(error));
        EXPECT_FALSE(result.IsSaved());
        EXPECT_EQ(result.Path, at);
    }

    QTemporaryDir Dir;
    QString Path = Dir.filePath("rec.dat");
    QByteArray OldBytes;
};

TEST_F(TSaveFailureTest, AFailedWriteOrSyncKeepsTheOldFileAndTellsWhy)
{
    const struct {
        const char* What;
        TSaveResult (*Save)(const QString& path);
        TSaveError Error;
        int Code;
    } cases[] = {
        {"a write cut short by a limit on file sizes",
         [](const QString& p) {
             TFileSizeLimit limit(10);
             return SaveRecords(NewTable, p);
         },
         TSaveError::WriteFailed, EFBIG},
        {"a data sync that fails", [](const QString& p) { return SaveRecords(NewTable, p, FailingFileSync(EIO)); },
         TSaveError::WriteFailed, EIO},
        {"a data sync that finds the disk full",
         [](const QString& p) { return SaveRecords(NewTable, p, FailingFileSync(ENOSPC)); }, TSaveError::DiskFull,
         ENOSPC},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        const TSaveResult result = c.Save(Path);
        ExpectFailure(result, c.Error, Path);
        EXPECT_EQ(result.SystemText, ErrorText(c.Code));
        ExpectOldFileKept();
    }
}

TEST_F(TSaveFailureTest, AFileWhereTheFolderShouldBeIsReported)
{
    const QString below = Path + "/deeper/rec.dat";
    const TSaveResult result = SaveRecords(NewTable, below);
    ExpectFailure(result, TSaveError::NoFolder, below);
    EXPECT_EQ(result.SystemText, ErrorText(ENOTDIR));
    ExpectOldFileKept();
}

// Whatever stands at the Path instead of a regular file stays as it is, and so does what a
// link leads to; nothing is created beside either.
TEST_F(TSaveFailureTest, WhatIsNotARegularFileIsNeitherWrittenNorFollowed)
{
    QTemporaryDir elsewhere;
    const QString victim = elsewhere.filePath("victim");
    ASSERT_TRUE(WriteBytes(victim, "precious"));
    const QString missing = elsewhere.filePath("missing");

    const struct {
        const char* What;
        bool (*Make)(const QString& at, const QString& victim, const QString& missing);
    } cases[] = {
        {"a link to a file in another folder",
         [](const QString& at, const QString& v, const QString&) { return QFile::link(v, at); }},
        {"a link to nothing", [](const QString& at, const QString&, const QString& m) { return QFile::link(m, at); }},
        {"a link to a folder",
         [](const QString& at, const QString& v, const QString&) { return QFile::link(QFileInfo(v).path(), at); }},
        {"a link to a device",
         [](const QString& at, const QString&, const QString&) { return QFile::link("/dev/null", at); }},
        {"a folder", [](const QString& at, const QString&, const QString&) { return QDir().mkdir(at); }},
        {"a pipe", [](const QString& at, const QString&,
                      const QString&) { return mkfifo(QFile::encodeName(at).constData(), 0644) == 0; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        QTemporaryDir own;
        const QString at = own.filePath("rec.dat");
        ASSERT_TRUE(c.Make(at, victim, missing));
        const QFileInfo before(at);

        ExpectFailure(SaveRecords(NewTable, at), TSaveError::NotARegularFile, at);

        const QFileInfo after(at);
        EXPECT_EQ(after.isSymLink(), before.isSymLink());
        EXPECT_EQ(after.symLinkTarget(), before.symLinkTarget());
        EXPECT_EQ(after.isDir(), before.isDir());
        EXPECT_EQ(Entries(own.path()), (QStringList{LockFileName, "rec.dat"}));
        EXPECT_EQ(ReadBytes(victim), QByteArray("precious"));
        EXPECT_EQ(Entries(elsewhere.path()), QStringList{"victim"});
    }
}

TEST_F(TSaveFailureTest, AFolderThatCannotBeWrittenKeepsTheOldFile)
{
    ASSERT_EQ(chmod(QFile::encodeName(Dir.path()).constData(), 0555), 0);
    const TChildSave child = InChild([&](TChildSave& report) {
        if (QString why = DropRoot(); !why.isEmpty())
            return why;
        if (access(QFile::encodeName(Dir.path()).constData(), W_OK) == 0)
            return QStringLiteral("this process writes into read-only folders");
        report.Result = SaveRecords(NewTable, Path);
        return QString();
    });
    chmod(QFile::encodeName(Dir.path()).constData(), 0700);
    if (!child.Skipped.isEmpty())
        GTEST_SKIP() << child.Skipped.toStdString();
    ExpectFailure(child.Result, TSaveError::FolderNotWritable, Path);
    EXPECT_EQ(child.Result.SystemText, ErrorText(EACCES));
    ExpectOldFileKept();
}

TEST_F(TSaveFailureTest, AWriteProtectedFileIsKept)
{
    ASSERT_EQ(chmod(QFile::encodeName(Path).constData(), 0444), 0);
    const TChildSave child = InChild([&](TChildSave& report) {
        // The folder stays writable for whoever the child becomes.
        if (geteuid() == 0 && (chown(QFile::encodeName(Dir.path()).constData(), NobodyId, NobodyId) != 0 ||
                               chown(QFile::encodeName(Path).constData(), NobodyId, NobodyId) != 0))
            return QStringLiteral("chown: ") + ErrorText(errno);
        if (QString why = DropRoot(); !why.isEmpty())
            return why;
        if (access(QFile::encodeName(Path).constData(), W_OK) == 0)
            return QStringLiteral("this process writes into write-protected files");
        report.Result = SaveRecords(NewTable, Path);
        return QString();
    });
    if (!child.Skipped.isEmpty())
        GTEST_SKIP() << child.Skipped.toStdString();
    ExpectFailure(child.Result, TSaveError::FileNotWritable, Path);
    ExpectOldFileKept();
}

// A file system of 16 KiB, mounted where the machine allows it: filled up, then read-only.
TEST_F(TSaveFailureTest, AFullOrReadOnlyDiskKeepsTheOldFile)
{
    const struct {
        const char* What;
        bool (*Spoil)(const QString& folder);
        TSaveError Error;
        int Code;
        QStringList Entries;
    } cases[] = {
        {"full",
         [](const QString& folder) {
             QFile filler(folder + "/filler");
             if (!filler.open(QIODevice::WriteOnly))
                 return false;
             const QByteArray block(4096, 'x');
             while (filler.write(block) == block.size() && filler.flush()) {
             }
             return filler.error() == QFileDevice::ResourceError;
         },
         TSaveError::DiskFull,
         ENOSPC,
         {LockFileName, "filler", "rec.dat"}},
        {"read-only",
         [](const QString& folder) {
             return mount(nullptr, QFile::encodeName(folder).constData(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) ==
                    0;
         },
         TSaveError::ReadOnlyDisk,
         EROFS,
         {LockFileName, "rec.dat"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        QTemporaryDir mountPoint;
        const QString at = mountPoint.filePath("rec.dat");
        const TChildSave child = InChild([&](TChildSave& report) {
            if (QString why = MountSmallFilesystem(mountPoint.path(), "size=16k"); !why.isEmpty())
                return why;
            if (!SaveRecords(OldTable, at).IsSaved() || !c.Spoil(mountPoint.path()))
                return QStringLiteral("the small file system could not be prepared");
            report.Result = SaveRecords(NewTable, at);
            report.RecordsBytes = ReadBytes(at);
            report.Entries = Entries(mountPoint.path());
            return QString();
        });
        if (!child.Skipped.isEmpty())
            GTEST_SKIP() << "no small file system can be mounted here: " << child.Skipped.toStdString();
        ExpectFailure(child.Result, c.Error, at);
        EXPECT_EQ(child.Result.SystemText, ErrorText(c.Code));
        EXPECT_EQ(child.RecordsBytes, OldBytes);
        EXPECT_EQ(child.Entries, c.Entries);
    }
}

// The file has already taken the old one's place, but the folder entry may not be on the
// disk yet: the record is not known to be safe, and the player hears of it.
TEST_F(TSaveFailureTest, AFolderSyncThatFailsIsReported)
{
    const TDiskSync failingFolder{::fdatasync, [](int) {
                                      errno = EIO;
                                      return -1;
                                  }};
    const TSaveResult result = SaveRecords(NewTable, Path, failingFolder);
    ExpectFailure(result, TSaveError::WriteFailed, Path);
    EXPECT_EQ(result.SystemText, ErrorText(EIO));
}

TEST_F(TSaveFailureTest, RecordsTakenWhileSavesFailStayInMemory)
{
    TRecordTable table = OldTable;
    EXPECT_EQ(TakeRecord(table, "Новичок", 8, 900), 2);
    {
        TFileSizeLimit limit(10);
        EXPECT_FALSE(SaveRecords(table, Path).IsSaved());
    }
    EXPECT_EQ(table, NewTable);
    ExpectOldFileKept();

    // Once the disk has room again the next save writes everything held in memory.
    ASSERT_TRUE(SaveRecords(table, Path).IsSaved());
    TRecordTable loaded;
    LoadRecords(loaded, Path);
    EXPECT_EQ(loaded, NewTable);
}

}  // namespace

}  // namespace tavrix::storage
