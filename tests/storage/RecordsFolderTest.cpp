// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "storage/RecordsFolder.h"

#include "core/Game.h"
#include "storage/FolderLock.h"
#include "storage/RecordRule.h"
#include "storage/RecordsFile.h"

#include "FolderWatch.h"
#include "RecordsTestSupport.h"
#include "SaveFixtures.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <atomic>
#include <gtest/gtest.h>
#include <optional>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace tavrix::storage {

namespace {

// What qWarning printed while one of these lives.
class TWarnings {
public:
    TWarnings() : Previous(qInstallMessageHandler(Catch)) { Caught().clear(); }
    ~TWarnings() { qInstallMessageHandler(Previous); }
    TWarnings(const TWarnings&) = delete;
    TWarnings& operator=(const TWarnings&) = delete;

    static QStringList& Caught()
    {
        static QStringList lines;
        return lines;
    }

private:
    static void Catch(QtMsgType, const QMessageLogContext&, const QString& text) { Caught() << text; }

    QtMessageHandler Previous;
};

struct TFileStamp {
    ino_t Inode = 0;
    timespec Changed{};

    bool operator==(const TFileStamp& other) const
    {
        return Inode == other.Inode && Changed.tv_sec == other.Changed.tv_sec &&
               Changed.tv_nsec == other.Changed.tv_nsec;
    }
};

TFileStamp StampOf(const QString& path)
{
    struct stat status {};
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0)
        return {};
    return {status.st_ino, status.st_ctim};
}

class TRecordsFolderTest : public ::testing::Test {
protected:
    QTemporaryDir Dir;
    QString Path = Dir.filePath("rec.dat");
    QString Damaged = Dir.filePath("rec.dat.damaged");

    TRecordTable OnDisk() const
    {
        TRecordTable table;
        LoadRecords(table, Path);
        return table;
    }
};

// The two running games of one player: A saves a best score of 30, then B, made before that
// save, ends with a score of 1. B is not offered the panel, and a name confirmed anyway takes
// nothing; a later level record of B's keeps A's score record beside it.
TEST_F(TRecordsFolderTest, TwoGamesAtOnceKeepTheBestOfBoth)
{
    TRecordsFolder a(Dir.path());
    TRecordsFolder b(Dir.path());
    ASSERT_TRUE(b.IsNewRecord(0, 1));

    const TRecordSave first = a.SaveRecord({"A", 0, 30});
    ASSERT_TRUE(first.Result.IsSaved());
    EXPECT_EQ(first.Table, (TRecordTable{"A", 1, 30, "A", 1, 30}));
    EXPECT_FALSE(b.IsNewRecord(0, 1));
    EXPECT_FALSE(b.IsNewRecord(0, 29));
    EXPECT_TRUE(b.IsNewRecord(0, 31));
    EXPECT_TRUE(b.IsNewRecord(1, 0));

    // Beaten while the name was typed: the file is left as it is, and nothing is to be told.
    const TFileStamp before = StampOf(Path);
    const TRecordSave beaten = b.SaveRecord({"B", 0, 1});
    EXPECT_TRUE(beaten.Result.IsSaved());
    EXPECT_TRUE(beaten.FailureText().isEmpty());
    EXPECT_EQ(beaten.Table, first.Table);
    EXPECT_EQ(StampOf(Path), before);
    EXPECT_EQ(b.Read(), first.Table);

    const TRecordSave level = b.SaveRecord({"B", 2, 10});
    ASSERT_TRUE(level.Result.IsSaved());
    EXPECT_EQ(level.Table, (TRecordTable{"B", 3, 10, "A", 1, 30}));
    EXPECT_EQ(OnDisk(), level.Table);
    EXPECT_EQ(a.Read(), level.Table);
}

// The design's own rule decides against the file as it is: an equalled score goes to the newer
// game, an equalled level does not.
TEST_F(TRecordsFolderTest, ATieGoesAsTheRecordRuleSays)
{
    TRecordsFolder older(Dir.path());
    TRecordsFolder newer(Dir.path());
    ASSERT_TRUE(older.SaveRecord({"Старый", 4, 500}).Result.IsSaved());
    const TRecordSave tie = newer.SaveRecord({"Новый", 4, 500});
    ASSERT_TRUE(tie.Result.IsSaved());
    EXPECT_EQ(tie.Table, (TRecordTable{"Старый", 5, 500, "Новый", 5, 500}));
    EXPECT_EQ(OnDisk(), tie.Table);
}

// Whatever rec.dat holds now is what counts: a file written by another copy since, a file taken
// away, a file that is not a regular one.
TEST_F(TRecordsFolderTest, EveryReadIsAFreshOne)
{
    TRecordsFolder folder(Dir.path());
    EXPECT_EQ(folder.Read(), TRecordTable{});
    ASSERT_TRUE(WriteBytes(Path, RecordsToBytes({"abc", 7, 70, "xyz", 2, 900})));
    EXPECT_EQ(folder.Read(), (TRecordTable{"abc", 7, 70, "xyz", 2, 900}));
    EXPECT_FALSE(folder.IsNewRecord(6, 900));
    EXPECT_TRUE(folder.IsNewRecord(7, 0));
    ASSERT_TRUE(QFile::remove(Path));
    EXPECT_EQ(folder.Read(), TRecordTable{});
    ASSERT_EQ(mkfifo(QFile::encodeName(Path).constData(), 0644), 0);
    EXPECT_EQ(folder.Read(), TRecordTable{});
    EXPECT_TRUE(folder.IsNewRecord(0, 0));
    EXPECT_EQ(TRecordsFolder(Dir.filePath("missing")).Read(), TRecordTable{});
}

// A failed save keeps the record with the run: the records dialog shows it, the end of the next
// game counts it, and the next save that works writes it too, merged with what others saved.
TEST_F(TRecordsFolderTest, ARecordThatCouldNotBeSavedIsSavedWithTheNext)
{
    bool diskFails = true;
    const TDiskSync disk{[&](int fd) {
                             if (!diskFails)
                                 return ::fdatasync(fd);
                             errno = EIO;
                             return -1;
                         },
                         ::fsync};
    TRecordsFolder folder(Dir.path(), disk);
    const TRecordSave failed = folder.SaveRecord({"Первый", 5, 100});
    EXPECT_EQ(int(failed.Result.Error), int(TSaveError::WriteFailed));
    EXPECT_FALSE(failed.FailureText().isEmpty());
    EXPECT_EQ(failed.Table, (TRecordTable{"Первый", 6, 100, "Первый", 6, 100}));
    EXPECT_EQ(folder.Read(), failed.Table);
    EXPECT_FALSE(folder.IsNewRecord(5, 100));
    EXPECT_FALSE(QFileInfo::exists(Path));

    TRecordsFolder other(Dir.path());
    ASSERT_TRUE(other.SaveRecord({"Другой", 1, 300}).Result.IsSaved());
    EXPECT_EQ(folder.Read(), (TRecordTable{"Первый", 6, 100, "Другой", 2, 300}));

    diskFails = false;
    ASSERT_TRUE(folder.SaveRecord({"Второй", 0, 400}).Result.IsSaved());
    EXPECT_EQ(OnDisk(), (TRecordTable{"Первый", 6, 100, "Второй", 1, 400}));
    EXPECT_EQ(folder.Read(), OnDisk());
}

// With no home there is no folder: the records last for the run, the first save says so once
// and nothing is written anywhere.
TEST_F(TRecordsFolderTest, WithNoFolderTheRecordsLastForTheRun)
{
    const QString start = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(Dir.path()));
    TRecordsFolder none{QString()};
    EXPECT_TRUE(none.Folder().isEmpty());
    const TRecordSave first = none.SaveRecord({"abc", 2, 50});
    EXPECT_EQ(int(first.Result.Error), int(TSaveError::NoUserFolder));
    const QString text = first.FailureText();
    EXPECT_TRUE(text.startsWith("Рекорд не сохранён: у пользователя нет домашней папки")) << text.toStdString();
    EXPECT_TRUE(text.contains("до выхода из игры")) << text.toStdString();
    EXPECT_FALSE(text.contains("Файл:")) << text.toStdString();
    const TRecordSave second = none.SaveRecord({"xyz", 0, 80});
    EXPECT_TRUE(second.FailureText().isEmpty());
    EXPECT_EQ(second.Table, (TRecordTable{"abc", 3, 50, "xyz", 1, 80}));
    EXPECT_EQ(none.Read(), second.Table);
    EXPECT_FALSE(none.IsNewRecord(2, 80));
    EXPECT_EQ(int(none.SaveFile("last.tvr", "bytes").Error), int(TSaveError::NoUserFolder));
    ASSERT_TRUE(QDir::setCurrent(start));
    EXPECT_EQ(Entries(Dir.path()), QStringList{});
}

struct TDamage {
    const char* What;
    QByteArray Bytes;
    // What the merge starts from: whatever of the file made sense.
    TRecordTable Readable;
};

// A damaged rec.dat is moved aside, with its bytes, before the save replaces it, in place of an
// older damaged one; stderr says where it went.
TEST_F(TRecordsFolderTest, ADamagedFileIsKeptAsideBeforeItIsReplaced)
{
    const QByteArray whole = RecordsToBytes({"abc", 3, 150, "xyz", 4, 600});
    const TDamage cases[] = {
        {"a first name length of 0", QByteArray::fromHex("00000000 03000000 96000000"), {}},
        {"a second name length of 99",
         whole.first(16) + QByteArray::fromHex("63000000 78797a00"),
         {"abc", 3, 150, "", 0, 0}},
        {"bytes after the last field", whole + "junk", {"abc", 3, 150, "xyz", 4, 600}},
        {"a megabyte of anything", QByteArray(1 << 20, '\x07'), {}},
    };
    for (const TDamage& c : cases) {
        SCOPED_TRACE(c.What);
        ASSERT_TRUE(WriteBytes(Damaged, "an older damaged file"));
        ASSERT_TRUE(WriteBytes(Path, c.Bytes));
        const TWarnings warnings;
        TRecordsFolder folder(Dir.path());
        const TRecordSave saved = folder.SaveRecord({"Новый", 0, 200});
        ASSERT_TRUE(saved.Result.IsSaved());
        TRecordTable expected = c.Readable;
        TakeRecord(expected, "Новый", 0, 200);
        EXPECT_EQ(saved.Table, expected);
        EXPECT_EQ(ReadBytes(Path), RecordsToBytes(expected));
        EXPECT_EQ(ReadBytes(Damaged), c.Bytes);
        ASSERT_EQ(TWarnings::Caught().size(), 1);
        EXPECT_TRUE(TWarnings::Caught()[0].contains(Damaged)) << TWarnings::Caught()[0].toStdString();
        EXPECT_EQ(Entries(Dir.path()), (QStringList{LockFileName, "rec.dat", "rec.dat.damaged"}));
    }
}

// Ending early is no damage (the missing numbers read as 0), and a whole file is never touched
// but by a save that changes it.
TEST_F(TRecordsFolderTest, AFileThatReadsFineIsNeverMovedAside)
{
    const QByteArray whole = RecordsToBytes({"abc", 3, 150, "xyz", 4, 600});
    const struct {
        const char* What;
        QByteArray Bytes;
        bool Rewritten;
    } cases[] = {
        {"an empty file", {}, true},
        {"a file that ends inside the second name", whole.first(22), true},
        {"a whole file the result does not beat", whole, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        ASSERT_TRUE(WriteBytes(Path, c.Bytes));
        const TFileStamp before = StampOf(Path);
        const TWarnings warnings;
        TRecordsFolder folder(Dir.path());
        ASSERT_TRUE(folder.SaveRecord({"Новый", 0, 100}).Result.IsSaved());
        EXPECT_EQ(!(StampOf(Path) == before), c.Rewritten);
        EXPECT_FALSE(QFileInfo::exists(Damaged));
        EXPECT_TRUE(TWarnings::Caught().isEmpty());
    }
}

// A regular rec.dat that cannot be read is damaged too; one that may not be written is the
// player's wish and is kept as it is.
TEST_F(TRecordsFolderTest, AnUnreadableFileIsKeptAsideAndAProtectedOneIsNotReplaced)
{
    const QByteArray old = RecordsToBytes({"abc", 3, 150, "abc", 3, 150});
    const struct {
        const char* What;
        mode_t Mode;
        TSaveError Error;
        QStringList Entries;
    } cases[] = {
        {"written only", 0200, TSaveError::None, {LockFileName, "rec.dat", "rec.dat.damaged"}},
        {"read only", 0444, TSaveError::FileNotWritable, {LockFileName, "rec.dat"}},
        {"neither", 0000, TSaveError::FileNotWritable, {LockFileName, "rec.dat"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        QTemporaryDir own;
        const QString at = own.filePath("rec.dat");
        ASSERT_TRUE(WriteBytes(at, old));
        const TChildSave child = InChild([&](TChildSave& report) {
            // As a player who owns the folder and the file; root passes by every permission.
            if (geteuid() == 0 && (chown(QFile::encodeName(own.path()).constData(), NobodyId, NobodyId) != 0 ||
                                   chown(QFile::encodeName(at).constData(), NobodyId, NobodyId) != 0))
                return QStringLiteral("chown failed");
            if (QString why = DropRoot(); !why.isEmpty())
                return why;
            if (chmod(QFile::encodeName(at).constData(), c.Mode) != 0)
                return QStringLiteral("chmod failed");
            TRecordsFolder folder(own.path());
            report.Result = folder.SaveRecord({"Новый", 9, 900}).Result;
            chmod(QFile::encodeName(at).constData(), 0644);
            report.Entries = Entries(own.path());
            return QString();
        });
        if (!child.Skipped.isEmpty())
            GTEST_SKIP() << child.Skipped.toStdString();
        EXPECT_EQ(int(child.Result.Error), int(c.Error));
        EXPECT_EQ(child.Entries, c.Entries);
        if (c.Error == TSaveError::None)
            EXPECT_EQ(ReadBytes(own.filePath("rec.dat.damaged")), old);
        else
            EXPECT_EQ(ReadBytes(at), old);
    }
}

// Where the damaged file cannot be moved aside it is not replaced either.
TEST_F(TRecordsFolderTest, ADamagedFileThatCannotBeMovedAsideStays)
{
    const QByteArray damaged = QByteArray::fromHex("63000000 616263");
    ASSERT_TRUE(WriteBytes(Path, damaged));
    ASSERT_TRUE(QDir(Dir.path()).mkpath("rec.dat.damaged/full"));
    TRecordsFolder folder(Dir.path());
    const TRecordSave saved = folder.SaveRecord({"Новый", 0, 100});
    EXPECT_EQ(int(saved.Result.Error), int(TSaveError::DamagedNotMoved));
    EXPECT_TRUE(saved.FailureText().startsWith("Рекорд не сохранён: повреждённый файл рекордов"))
        << saved.FailureText().toStdString();
    EXPECT_EQ(ReadBytes(Path), damaged);
    EXPECT_EQ(folder.Read().ScoreHolder, QStringLiteral("Новый"));
}

// While another copy holds the lock a save waits for it, and only then clears the leftovers of
// cut-short saves: the other copy's temporary in flight is never taken for one. A copy that
// never lets go makes the save fail, and the record stays with the run.
TEST_F(TRecordsFolderTest, ASaveWaitsForTheLockAndClearsLeftoversOnlyHoldingIt)
{
    const QString leftover = Dir.filePath(".rec.dat.4242.0123abcd");
    ASSERT_TRUE(WriteBytes(leftover, "in flight"));
    const TOpenFolder open = TOpenFolder::Open(Dir.path(), false);
    std::optional<TFolderLock> held;
    held.emplace(open, LockPatience);
    ASSERT_TRUE(held->IsHeld());
    std::atomic<bool> done = false;
    TRecordSave waited;
    std::thread saver([&] {
        TRecordsFolder folder(Dir.path());
        waited = folder.SaveRecord({"abc", 1, 10});
        done = true;
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_FALSE(done);
    EXPECT_TRUE(QFileInfo::exists(leftover));
    EXPECT_FALSE(QFileInfo::exists(Path));

    TRecordsFolder impatient(Dir.path(), {}, std::chrono::milliseconds(100));
    const TRecordSave busy = impatient.SaveRecord({"xyz", 5, 500});
    EXPECT_EQ(int(busy.Result.Error), int(TSaveError::Busy));
    EXPECT_TRUE(busy.FailureText().contains("занят другой копией игры")) << busy.FailureText().toStdString();
    EXPECT_EQ(impatient.Read().LevelHolder, QStringLiteral("xyz"));
    EXPECT_TRUE(QFileInfo::exists(leftover));

    held.reset();
    saver.join();
    EXPECT_TRUE(waited.Result.IsSaved());
    EXPECT_FALSE(QFileInfo::exists(leftover));
    EXPECT_EQ(OnDisk(), (TRecordTable{"abc", 2, 10, "abc", 2, 10}));
}

// The other files the game keeps beside rec.dat are written the same way, under the same lock.
TEST_F(TRecordsFolderTest, OtherFilesBesideTheRecordsAreReplacedWholeUnderTheLock)
{
    QTemporaryDir elsewhere;
    const QString victim = elsewhere.filePath("victim");
    ASSERT_TRUE(WriteBytes(victim, "precious"));
    const TRecordsFolder folder(Dir.filePath("deeper"));
    ASSERT_TRUE(QDir(Dir.path()).mkdir("deeper"));
    ASSERT_TRUE(WriteBytes(Dir.filePath("deeper/.last.tvr.77.89abcdef"), "cut short"));
    ASSERT_TRUE(WriteBytes(Dir.filePath("deeper/.rec.dat.77.89abcdef"), "another file's"));

    const TSaveResult saved = folder.SaveFile("last.tvr", "a replay");
    ASSERT_TRUE(saved.IsSaved());
    EXPECT_EQ(saved.Path, Dir.filePath("deeper/last.tvr"));
    EXPECT_EQ(ReadBytes(Dir.filePath("deeper/last.tvr")), QByteArray("a replay"));
    EXPECT_EQ(Entries(Dir.filePath("deeper")), (QStringList{".rec.dat.77.89abcdef", LockFileName, "last.tvr"}));

    ASSERT_TRUE(QFile::link(victim, Dir.filePath("deeper/rec-level.tvr")));
    EXPECT_EQ(int(folder.SaveFile("rec-level.tvr", "another").Error), int(TSaveError::NotARegularFile));
    EXPECT_EQ(ReadBytes(victim), QByteArray("precious"));
}

// A game's replay, short (100 ticks and Home), told to have reached `levelsPassed` and `score`:
// the replay of the game of that result.
TReplayFile ReplayOfAGame(uint32_t seed, int32_t levelsPassed, int32_t score)
{
    core::TGame game(seed);
    game.RequestNewGame();
    game.NewGame({4, 4, false});
    for (int i = 0; i < 100; ++i)
        game.Tick();
    game.AbandonGame();
    TReplayFile file{game.Recording().Replay(), {}, "Tavrix test"};
    file.Replay.Result.LevelsPassed = levelsPassed;
    file.Replay.Result.Score = score;
    return file;
}

// A record's replay is written with the record, just before rec.dat, for each record the game
// holds once merged with rec.dat as it is then; a record another copy holds keeps its replay.
TEST_F(TRecordsFolderTest, ARecordsReplayGoesWithTheRecordItStillHolds)
{
    TRecordsFolder folder(Dir.path());
    const QString level = Dir.filePath(LevelReplayFileName);
    const QString score = Dir.filePath(ScoreReplayFileName);
    const TReplayFile first = ReplayOfAGame(1, 2, 150);
    TFolderWatch watch(Dir.path());
    ASSERT_TRUE(watch.IsWatching());
    const TRecordSave both = folder.SaveRecord({"Фёдор", 2, 150}, &first);
    ASSERT_TRUE(both.Result.IsSaved());
    ASSERT_TRUE(both.ReplayResult.IsSaved());
    TReplayFile held = first;
    held.Holder = StoredName("Фёдор");
    EXPECT_EQ(ReadBytes(level), ReplayToBytes(held));
    EXPECT_EQ(ReadBytes(score), ReplayToBytes(held));
    EXPECT_TRUE(IsLevelRecordReplay(held, OnDisk()) && IsScoreRecordReplay(held, OnDisk()));
    // The replays take their places before rec.dat takes its.
    QStringList renamedIn;
    for (const QString& event : watch.Events())
        if (event.startsWith("renamed in "))
            renamedIn << event.mid(11);
    EXPECT_EQ(renamedIn, (QStringList{LevelReplayFileName, ScoreReplayFileName, RecordsFileName}));

    // Another copy raised the level record meanwhile: this game's better score takes the score
    // record and its replay, the level record's replay stays the other copy's.
    ASSERT_TRUE(SaveRecords({"other", 9, 5, "Фёдор", 3, 150}, Path).IsSaved());
    const QByteArray levelBefore = ReadBytes(level);
    const TReplayFile second = ReplayOfAGame(2, 4, 500);
    const TRecordSave merged = folder.SaveRecord({"Ivan", 4, 500}, &second);
    ASSERT_TRUE(merged.Result.IsSaved());
    EXPECT_EQ(merged.Table, (TRecordTable{"other", 9, 5, "Ivan", 5, 500}));
    EXPECT_EQ(ReadBytes(level), levelBefore);
    TReplayFile ivans = second;
    ivans.Holder = StoredName("Ivan");
    EXPECT_EQ(ReadBytes(score), ReplayToBytes(ivans));

    // Beaten outright while the name was typed: no replay is written at all.
    ASSERT_TRUE(SaveRecords({"other", 9, 5, "other", 9, 9999}, Path).IsSaved());
    const QByteArray scoreBefore = ReadBytes(score);
    const TReplayFile late = ReplayOfAGame(4, 1, 600);
    EXPECT_TRUE(folder.SaveRecord({"Late", 1, 600}, &late).ReplayResult.IsSaved());
    EXPECT_EQ(ReadBytes(score), scoreBefore);
    EXPECT_EQ(ReadBytes(level), levelBefore);

    // A replay that cannot be written is told, and the record is saved all the same.
    ASSERT_TRUE(QFile::remove(score));
    ASSERT_TRUE(QDir(Dir.path()).mkdir(ScoreReplayFileName));
    const TReplayFile best = ReplayOfAGame(5, 9, 10000);
    const TRecordSave unreplayed = folder.SaveRecord({"Best", 9, 10000}, &best);
    EXPECT_TRUE(unreplayed.Result.IsSaved());
    EXPECT_EQ(int(unreplayed.ReplayResult.Error), int(TSaveError::NotARegularFile));
    EXPECT_EQ(unreplayed.ReplayResult.Path, score);
    EXPECT_EQ(OnDisk().ScoreHolder, QStringLiteral("Best"));
}

// What decides that a replay is a record's: the holder's name as rec.dat stores it, the level and
// the score of that record.
TEST_F(TRecordsFolderTest, AReplayIsARecordsWhenNameLevelAndScoreAgree)
{
    TReplayFile file = ReplayOfAGame(3, 2, 77);
    file.Holder = StoredName("abc");
    const struct {
        const char* What;
        TRecordTable Table;
        bool Level;
        bool Score;
    } cases[] = {
        {"both records the game's", {"abc", 3, 77, "abc", 3, 77}, true, true},
        {"the level record another's", {"abd", 3, 77, "abc", 3, 77}, false, true},
        {"a level shown one higher", {"abc", 4, 77, "abc", 3, 78}, false, false},
        {"the score record with another score", {"abc", 3, 77, "abc", 3, 76}, true, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsLevelRecordReplay(file, c.Table), c.Level) << c.What;
        EXPECT_EQ(IsScoreRecordReplay(file, c.Table), c.Score) << c.What;
    }
    file.Holder = StoredName("abcdefghijklmnopqrstuvw");
    EXPECT_TRUE(IsLevelRecordReplay(file, {"abcdefghijklmnopqrstuvw", 3, 77, "", 0, 0}));
    EXPECT_EQ(file.Holder.size(), 19);
}

}  // namespace

}  // namespace tavrix::storage
