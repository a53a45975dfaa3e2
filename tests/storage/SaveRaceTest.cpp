// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Whoever can write to the records folder swaps a link (or anything else) in at rec.dat while
// the game saves: the save replaces whatever stands there itself, and not a byte, not even an
// open, reaches the folder a link points to.

#include "storage/FolderLock.h"
#include "storage/RecordsFile.h"

#include "FolderWatch.h"
#include "RecordsTestSupport.h"
#include "SaveFixtures.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace tavrix::storage {

namespace {

const QByteArray Precious = "the records of another program";

QByteArray NativeName(const QString& path)
{
    return QFile::encodeName(path);
}

bool MakeLink(const QString& target, const QString& at)
{
    return ::symlink(NativeName(target).constData(), NativeName(at).constData()) == 0;
}

bool RenameOver(const QString& from, const QString& to)
{
    return std::rename(NativeName(from).constData(), NativeName(to).constData()) == 0;
}

// The records folder and, beside it, a folder with a file that links put at rec.dat lead to.
class TSaveRaceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(WriteBytes(Victim, Precious));
        ASSERT_TRUE(SaveRecords(OldTable, Path).IsSaved());
    }

    void ExpectNothingOutside(TFolderWatch& watch)
    {
        const QStringList events = watch.Events();
        EXPECT_EQ(events.size(), 0) << "the first of them: " << events.mid(0, 8).join(", ").toStdString();
        EXPECT_EQ(ReadBytes(Victim), Precious);
        EXPECT_EQ(Entries(Outside.path()), QStringList{"victim"});
    }

    QTemporaryDir Dir;
    QTemporaryDir Outside;
    QString Path = Dir.filePath("rec.dat");
    QString Victim = Outside.filePath("victim");
    const TRecordTable OldTable{"abc", 3, 150, "abc", 3, 150};
    const TRecordTable NewTable{"Новичок", 9, 900, "Новичок", 9, 900};
};

// What is swapped in at rec.dat after the save's checks, when the new bytes are on the disk and
// only the rename is left to do.
struct TLastMomentSwap {
    const char* What;
    bool (*Swap)(const QString& at, const QString& victim);
    // Only a folder keeps its place; anything else is replaced by the new file.
    bool Saved;
};

const TLastMomentSwap LastMomentSwaps[] = {
    {"a link to a file in another folder",
     [](const QString& at, const QString& victim) {
         return MakeLink(victim, at + ".staged") && RenameOver(at + ".staged", at);
     },
     true},
    {"a link to a file not yet there",
     [](const QString& at, const QString& victim) {
         return MakeLink(victim + ".new", at + ".staged") && RenameOver(at + ".staged", at);
     },
     true},
    {"a link, and a regular file back over it",
     [](const QString& at, const QString& victim) {
         return MakeLink(victim, at + ".staged") && RenameOver(at + ".staged", at) &&
                WriteBytes(at + ".staged", "a plain file") && RenameOver(at + ".staged", at);
     },
     true},
    {"a pipe",
     [](const QString& at, const QString&) {
         return ::mkfifo(NativeName(at + ".staged").constData(), 0644) == 0 && RenameOver(at + ".staged", at);
     },
     true},
    {"a folder", [](const QString& at, const QString&) { return QFile::remove(at) && QDir().mkdir(at); }, false},
};

TEST_F(TSaveRaceTest, WhatIsSwappedInAtTheLastMomentIsReplacedNotFollowed)
{
    for (const TLastMomentSwap& c : LastMomentSwaps) {
        SCOPED_TRACE(c.What);
        QTemporaryDir own;
        const QString at = own.filePath("rec.dat");
        ASSERT_TRUE(SaveRecords(OldTable, at).IsSaved());
        TFolderWatch watch(Outside.path());
        ASSERT_TRUE(watch.IsWatching());
        bool swapped = false;
        const TDiskSync swapping{[&](int fd) {
                                     swapped = c.Swap(at, Victim);
                                     return ::fdatasync(fd);
                                 },
                                 ::fsync};

        const TSaveResult result = SaveRecords(NewTable, at, swapping);

        ASSERT_TRUE(swapped);
        ExpectNothingOutside(watch);
        if (c.Saved) {
            EXPECT_TRUE(result.IsSaved()) << result.SystemText.toStdString();
            // Read only once it is known to be a plain file: a pipe would hold the test for good.
            ASSERT_TRUE(QFileInfo(at).isFile() && !QFileInfo(at).isSymLink());
            EXPECT_EQ(ReadBytes(at), RecordsToBytes(NewTable));
        } else {
            EXPECT_EQ(int(result.Error), int(TSaveError::NotARegularFile));
            EXPECT_TRUE(QFileInfo(at).isDir());
        }
        QStringList names = Entries(own.path());
        names.removeAll(QString(LockFileName));
        EXPECT_EQ(names, QStringList{"rec.dat"});
    }
}

// One thread saves over and over while another puts a link to the outside file and a plain file
// at rec.dat, turn about, as fast as it can. Every save either replaces what stands there or is
// refused because a link stood there when it began; every save that says it saved has put its
// own whole file at rec.dat; and nothing outside the folder is even opened.
TEST_F(TSaveRaceTest, SavesRacingALinkSwapperForSecondsNeverReachOutside)
{
    constexpr auto RaceTime = std::chrono::seconds(3);
    TFolderWatch watch(Outside.path());
    ASSERT_TRUE(watch.IsWatching());
    const QByteArray plain = RecordsToBytes({"swapper", 1, 1, "swapper", 1, 1});

    std::atomic<bool> stop = false;
    long swaps = 0;
    std::thread swapper([&] {
        const QString staged = Dir.filePath("staged");
        while (!stop) {
            if (MakeLink(Victim, staged))
                RenameOver(staged, Path);
            if (WriteBytes(staged, plain))
                RenameOver(staged, Path);
            ++swaps;
        }
    });

    // Right after its rename, a save looks at what stands at rec.dat: its own file, whole, unless
    // the swapper has been quicker still.
    ino_t written = 0;
    QByteArray bytes;
    long confirmed = 0;
    long torn = 0;
    const TDiskSync watching{[&](int fd) {
                                 struct stat status {};
                                 ::fstat(fd, &status);
                                 written = status.st_ino;
                                 return ::fdatasync(fd);
                             },
                             [&](int folder) {
                                 const int fd = ::openat(folder, "rec.dat", O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
                                 struct stat status {};
                                 if (fd >= 0 && ::fstat(fd, &status) == 0 && status.st_ino == written) {
                                     QByteArray found(MaxRecordsFileSize + 1, '\0');
                                     found.truncate(::read(fd, found.data(), size_t(found.size())));
                                     ++(found == bytes ? confirmed : torn);
                                 }
                                 if (fd >= 0)
                                     ::close(fd);
                                 return ::fsync(folder);
                             }};

    long saved = 0;
    long refused = 0;
    QStringList otherFailures;
    const auto end = std::chrono::steady_clock::now() + RaceTime;
    for (int32_t i = 0; std::chrono::steady_clock::now() < end; ++i) {
        const TRecordTable table{"saver", i, i, "saver", i, i};
        bytes = RecordsToBytes(table);
        const TSaveResult result = SaveRecords(table, Path, watching);
        if (result.IsSaved())
            ++saved;
        else if (result.Error == TSaveError::NotARegularFile)
            ++refused;
        else if (otherFailures.size() < 5)
            otherFailures << QString::number(int(result.Error)) + ' ' + result.SystemText;
    }
    stop = true;
    swapper.join();

    RecordProperty("saves", int(saved + refused));
    RecordProperty("refused", int(refused));
    RecordProperty("confirmed", int(confirmed));
    RecordProperty("swaps", int(swaps));
    EXPECT_EQ(otherFailures, QStringList{});
    EXPECT_GT(saved, 0);
    EXPECT_GT(refused, 0);
    EXPECT_GT(confirmed, 0);
    EXPECT_EQ(torn, 0);
    ExpectNothingOutside(watch);
    QStringList names = Entries(Dir.path());
    names.removeAll(QString(LockFileName));
    names.removeAll("staged");
    EXPECT_EQ(names, QStringList{"rec.dat"});
}

}  // namespace

}  // namespace tavrix::storage
