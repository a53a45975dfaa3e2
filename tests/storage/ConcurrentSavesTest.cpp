// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Real processes saving records into one folder at the same time, as two running copies of the
// game do, and saves killed at any moment: no record is ever worse than one that was saved, no
// save fails for nothing, and nothing a cut-short save left stays once the next has run.

#include "storage/FolderLock.h"
#include "storage/RecordsFile.h"
#include "storage/RecordsFolder.h"

#include "RecordsTestSupport.h"
#include "SaveFixtures.h"

#include <QTemporaryDir>
#include <chrono>
#include <csignal>
#include <functional>
#include <gtest/gtest.h>
#include <random>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace tavrix::storage {

namespace {

using TClock = std::chrono::steady_clock;

// Runs `body` in `count` child processes at once and `meanwhile` in this one; gives each
// child's report lines, in the order of the children.
std::vector<QStringList> InChildren(int count, const std::function<QStringList(int child)>& body,
                                    const std::function<void()>& meanwhile)
{
    std::vector<int> channels;
    std::vector<pid_t> children;
    for (int child = 0; child < count; ++child) {
        int channel[2];
        if (::pipe(channel) != 0)
            break;
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::close(channel[0]);
            const QByteArray report = body(child).join('\n').toUtf8();
            const bool sent = ::write(channel[1], report.constData(), size_t(report.size())) == report.size();
            ::_exit(sent ? 0 : 1);
        }
        ::close(channel[1]);
        channels.push_back(channel[0]);
        children.push_back(pid);
    }
    meanwhile();
    std::vector<QStringList> reports;
    for (size_t i = 0; i < children.size(); ++i) {
        QByteArray report;
        char buffer[4096];
        for (ssize_t got; (got = ::read(channels[i], buffer, sizeof buffer)) > 0;)
            report.append(buffer, got);
        ::close(channels[i]);
        ::waitpid(children[i], nullptr, 0);
        reports.push_back(report.isEmpty() ? QStringList{"no report"} : QString::fromUtf8(report).split('\n'));
    }
    return reports;
}

QStringList Leftovers(const QString& folder)
{
    const TWholeFile records = SavedFile(RecordsFileName);
    QStringList found;
    for (const QString& name : Entries(folder))
        if (records.IsTemporaryName(name))
            found << name;
    return found;
}

// rec.dat as it is on the disk, without what any one process holds in memory.
TRecordsRead OnDisk(const QString& folder)
{
    return ReadRecordsFile(TOpenFolder::Open(folder, false));
}

// Two games in two processes, each saving ever better results, turn about with the other's: the
// file always holds whole records that only grow, and at the end the best of both.
TEST(ConcurrentSaves, TwoProcessesSavingAtOnceKeepTheBestOfBoth)
{
    constexpr auto SaveTime = std::chrono::seconds(2);
    QTemporaryDir dir;
    const auto end = TClock::now() + SaveTime;
    QStringList watched;
    const auto reports = InChildren(
        2,
        [&](int child) {
            TRecordsFolder game(dir.path());
            QStringList problems;
            int32_t saves = 0;
            int32_t best = -1;
            for (int32_t i = 0; TClock::now() < end && problems.size() < 5; ++i) {
                const int32_t score = 2 * i + child;
                const int32_t levelsPassed = i / 16;
                const TRecordSave save = game.SaveRecord({QStringLiteral("P%1").arg(child), levelsPassed, score});
                if (!save.Result.IsSaved()) {
                    problems << QStringLiteral("save %1 failed: %2").arg(i).arg(save.FailureText());
                    continue;
                }
                ++saves;
                best = score;
                const TRecordsRead read = OnDisk(dir.path());
                if (read.State != TRecordsState::Read || read.Table.BestScore < score ||
                    read.Table.BestLevel < levelsPassed + 1 || save.Table.BestScore < score)
                    problems << QStringLiteral("after save %1 the file holds a worse record").arg(i);
            }
            return QStringList{QString::number(saves), QString::number(best)} + problems;
        },
        [&] {
            TRecordTable last;
            while (TClock::now() < end + std::chrono::milliseconds(200)) {
                const TRecordsRead read = OnDisk(dir.path());
                if (read.State == TRecordsState::Missing)
                    continue;
                if (read.State != TRecordsState::Read)
                    watched << QStringLiteral("rec.dat read as state %1").arg(int(read.State));
                else if (read.Table.BestScore < last.BestScore || read.Table.BestLevel < last.BestLevel)
                    watched << QStringLiteral("a record went down: %1 after %2")
                                   .arg(read.Table.BestScore)
                                   .arg(last.BestScore);
                last = read.Table;
            }
        });

    int32_t best = -1;
    for (size_t child = 0; child < reports.size(); ++child) {
        SCOPED_TRACE(child);
        ASSERT_GE(reports[child].size(), 2) << reports[child].join('\n').toStdString();
        EXPECT_GT(reports[child][0].toInt(), 10);
        best = std::max(best, reports[child][1].toInt());
        EXPECT_EQ(reports[child].mid(2), QStringList{});
    }
    watched.removeDuplicates();
    EXPECT_EQ(watched.mid(0, 5), QStringList{});
    const TRecordsRead final = OnDisk(dir.path());
    EXPECT_EQ(int(final.State), int(TRecordsState::Read));
    EXPECT_EQ(final.Table.BestScore, best);
    EXPECT_EQ(Entries(dir.path()), (QStringList{LockFileName, "rec.dat"}));
}

// A game killed in the middle of its saves, again and again, on a slow disk: what it saved stays
// saved, whole, and each temporary it left is gone after the next save.
TEST(ConcurrentSaves, SavesKilledAtAnyMomentLeaveNothingBehind)
{
    constexpr int Rounds = 40;
    QTemporaryDir dir;
    std::mt19937 random(20240611);
    int32_t bestSaved = -1;
    int leftoversSeen = 0;
    QStringList problems;
    for (int round = 0; round < Rounds; ++round) {
        int channel[2];
        ASSERT_EQ(::pipe(channel), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(channel[0]);
            // The data takes a while to reach the disk, so that kills often find a save under way.
            const TDiskSync slow{[](int fd) {
                                     std::this_thread::sleep_for(std::chrono::microseconds(1500));
                                     return ::fdatasync(fd);
                                 },
                                 ::fsync};
            TRecordsFolder game(dir.path(), slow);
            for (int32_t i = 0;; ++i) {
                const int32_t score = round * 100000 + i;
                if (game.SaveRecord({"killed", 0, score}).Result.IsSaved() &&
                    ::write(channel[1], &score, sizeof score) != sizeof score)
                    ::_exit(1);
            }
        }
        ::close(channel[1]);
        std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution(2000, 20000)(random)));
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        int32_t score = 0;
        while (::read(channel[0], &score, sizeof score) == sizeof score)
            bestSaved = std::max(bestSaved, score);
        ::close(channel[0]);

        const TRecordsRead read = OnDisk(dir.path());
        if (read.State == TRecordsState::Read && read.Table.BestScore < bestSaved)
            problems << QStringLiteral("round %1: best score %2 on the disk, %3 was saved")
                            .arg(round)
                            .arg(read.Table.BestScore)
                            .arg(bestSaved);
        if (read.State != TRecordsState::Read && read.State != TRecordsState::Missing)
            problems << QStringLiteral("round %1: rec.dat read as state %2").arg(round).arg(int(read.State));
        // Only the save this kill cut short may have left one.
        const int leftovers = int(Leftovers(dir.path()).size());
        if (leftovers > 1)
            problems << QStringLiteral("round %1: %2 leftovers").arg(round).arg(leftovers);
        leftoversSeen += leftovers;
    }
    RecordProperty("leftovers", leftoversSeen);
    RecordProperty("best_saved", bestSaved);
    EXPECT_EQ(problems, QStringList{});
    EXPECT_GT(bestSaved, 0);
    // Else no kill came during a save, and the test proved nothing.
    EXPECT_GT(leftoversSeen, 0);

    TRecordsFolder after(dir.path());
    ASSERT_TRUE(after.SaveRecord({"after", 0, 0}).Result.IsSaved());
    EXPECT_EQ(Leftovers(dir.path()), QStringList{});
    EXPECT_EQ(Entries(dir.path()), (QStringList{LockFileName, "rec.dat"}));
    EXPECT_GE(after.Read().BestScore, bestSaved);
}

}  // namespace

}  // namespace tavrix::storage
