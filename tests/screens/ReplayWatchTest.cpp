// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>

#include "core/StateHash.h"
#include "render/PlayField.h"
#include "tests/screens/WindowsFixture.h"

namespace tavrix::screens {

namespace {

const QStringList GameFiles = {
    QString::fromLatin1(storage::RecordsFileName), QString::fromLatin1(storage::LastReplayFileName),
    QString::fromLatin1(storage::LevelReplayFileName), QString::fromLatin1(storage::ScoreReplayFileName)};

// What the game's files hold now, file by file; a missing one holds nothing.
QStringList FilesNow()
{
    QStringList sums;
    for (const QString& name : GameFiles) {
        QFile file(name);
        sums << name + '=' +
                    (file.open(QIODevice::ReadOnly)
                         ? QString::fromLatin1(
                               QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha1).toHex())
                         : QStringLiteral("none"));
    }
    return sums;
}

storage::TReplayFile ReplayIn(const QString& path)
{
    const storage::TReplayRead read = storage::LoadReplay(path);
    if (!read.File)
        throw std::runtime_error("no replay in " + path.toStdString());
    return *read.File;
}

bool Shown(const char* name)
{
    return Child<QWidget>(FRek, name)->isVisibleTo(FRek.get());
}

class TReplayWatchTest : public TWindowsTest {
protected:
    void SetUp() override
    {
        TWindowsTest::SetUp();
        // Replays outlast the splash, whose timer would bring the menu up over them.
        Child<QTimer>(FTavrix, "Timer1")->stop();
    }

    // A whole game through the window's own handlers, as its timers and keys play it: turns now
    // and then, a paused moment, and a life given up every 150 ticks until none is left.
    static void PlayAGameToItsEnd()
    {
        StartGame();
        int ticks = 0;
        auto* death = Child<QTimer>(Form3, "Tim_Hana");
        while (Form3->Game().InProgress()) {
            if (Form3->TickRunning()) {
                if (ticks % 11 == 0)
                    Key(ticks % 2 ? Qt::Key_Left : Qt::Key_Up);
                if (ticks == 30) {
                    Key(Qt::Key_P);
                    Key(Qt::Key_P);
                }
                Form3->TimerGameTimer();
                if (++ticks % 150 == 0 && Form3->TickRunning())
                    Key(Qt::Key_Delete);
            } else if (death->isActive()) {
                death->stop();
                Form3->Tim_HanaTimer();
            } else {
                Key(Qt::Key_P);
            }
        }
    }

    // The game's record panel confirmed with a name: the records and their replays are saved.
    static void TakeTheRecord(const QString& name)
    {
        ASSERT_TRUE(Child<QWidget>(Form3, "PRek")->isVisible());
        Child<QLineEdit>(Form3, "EName")->setText(name);
        Child<QPushButton>(Form3, "Button1")->click();
    }

    // Opens the records dialog and presses the way to watch named `link`.
    static void WatchFromTheRecordsDialog(const char* link)
    {
        QTimer::singleShot(0, FRek.get(), [link] { Child<QPushButton>(FRek, link)->click(); });
        Form2->BRekordClick();
    }

    static const TReplayWatch& Watch()
    {
        if (!Form3->Watched())
            throw std::runtime_error("no replay is watched");
        return *Form3->Watched();
    }

    static bool WaitForTheEnd(int patienceMs = 20000)
    {
        return QTest::qWaitFor([] { return !Form3->Watching() || Form3->Watched()->IsAtEnd(); }, patienceMs) &&
               Form3->Watching();
    }

    static void Fastest()
    {
        for (int i = 0; i < 6; ++i)
            Key(Qt::Key_Up);
    }
};

}  // namespace

// The game just played is in last.tvr, and its records' replays beside rec.dat; watched from the
// records dialog it plays as it was played, whatever the watcher presses, and changes nothing.
TEST_F(TReplayWatchTest, TheLastGameIsKeptAndWatchedWithoutChangingAnything)
{
    PlayAGameToItsEnd();
    const core::TReplay played = Form3->Game().Recording().Replay();
    const storage::TReplayFile last = ReplayIn(QString::fromLatin1(storage::LastReplayFileName));
    EXPECT_EQ(last.Replay, played);
    EXPECT_TRUE(last.Holder.isEmpty());
    TakeTheRecord(QStringLiteral("Фёдор"));
    EXPECT_EQ(ReplayIn(QString::fromLatin1(storage::LevelReplayFileName)).Holder, storage::StoredName("Фёдор"));
    EXPECT_EQ(ReplayIn(QString::fromLatin1(storage::ScoreReplayFileName)).Replay, played);

    const QStringList files = FilesNow();
    const uint64_t gameHash = core::HashGameState(Form3->Game().State());
    RecordedEffects->Clear();
    WatchFromTheRecordsDialog("BLastReplay");
    ASSERT_TRUE(Form3->Watching());
    EXPECT_TRUE(Form3->isVisible());
    EXPECT_FALSE(Form2->isVisible());
    EXPECT_TRUE(Child<QWidget>(Form3, "PReplay")->isVisible());
    // Every key of a game: none of them reaches the watched game (the pad's buttons: PadTest).
    for (const int key : {Qt::Key_Left, Qt::Key_Right, Qt::Key_Down, Qt::Key_Delete, Qt::Key_P, Qt::Key_P,
                          Qt::Key_Space, Qt::Key_Space, Qt::Key_Return, Qt::Key_A})
        Key(key);
    Fastest();
    ASSERT_TRUE(WaitForTheEnd());
    EXPECT_TRUE(Watch().Player().Matched());
    EXPECT_EQ(Watch().Player().Reached(), played.Result);
    EXPECT_EQ(Child<QLabel>(Form3, "LLive")->text(), QStringLiteral("хана"));
    EXPECT_EQ(Child<QLabel>(Form3, "LReplay")->text(), QStringLiteral("ПОВТОР  —  конец"));
    EXPECT_FALSE(Child<QWidget>(Form3, "PRek")->isVisible());
    // The watched game sounded as the game did.
    EXPECT_FALSE(RecordedEffects->Played().empty());

    Key(Qt::Key_A);
    ASSERT_TRUE(QTest::qWaitFor([] { return !Form3->Watching(); }, 1000));
    EXPECT_FALSE(Form3->isVisible());
    EXPECT_TRUE(Form2->isVisible());
    EXPECT_EQ(FilesNow(), files);
    EXPECT_EQ(core::HashGameState(Form3->Game().State()), gameHash);
    EXPECT_EQ(Form3->Game().Recording().Replay(), played);
}

TEST_F(TReplayWatchTest, AGameLeftWithHomeIsTheLastGameAndOneNeverBegunIsNot)
{
    StartGame();
    for (int i = 0; i < 90; ++i)
        Form3->TimerGameTimer();
    Key(Qt::Key_Home);
    const storage::TReplayFile left = ReplayIn(QString::fromLatin1(storage::LastReplayFileName));
    EXPECT_EQ(left.Replay.Result.End, core::TGameEnd::Left);
    EXPECT_EQ(left.Replay.Result.Ticks, 90u);
    EXPECT_EQ(core::CheckReplay(left.Replay).Fault, core::TReplayFault::None);
    const QStringList files = FilesNow();
    // Home before the new-game timer has begun the game: nothing was played.
    Form2->BNameClick();
    Key(Qt::Key_Home);
    EXPECT_EQ(FilesNow(), files);
}

// A last game that cannot be kept is told, once a run: the game goes on as before.
TEST_F(TReplayWatchTest, ALastGameThatCannotBeKeptIsToldOnce)
{
    ASSERT_TRUE(QDir().mkdir(QString::fromLatin1(storage::LastReplayFileName)));
    QStringList told;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            told << box->text();
            box->done(QMessageBox::Ok);
        }
    });
    watch.start(10);
    for (int game = 0; game < 2; ++game) {
        StartGame();
        for (int i = 0; i < 20; ++i)
            Form3->TimerGameTimer();
        Key(Qt::Key_Home);
        EXPECT_TRUE(Form2->isVisible());
    }
    ASSERT_EQ(told.size(), 1);
    EXPECT_TRUE(told[0].startsWith(
        QStringLiteral("Повтор последней игры не сохранён: вместо обычного файла там ссылка, папка или устройство.")))
        << told[0].toStdString();
    QDir().rmdir(QString::fromLatin1(storage::LastReplayFileName));
}

// The watcher's keys: the speeds from 1 to 16 times and back, the pause with a tick at a time in
// it, and Home straight back to the menu.
TEST_F(TReplayWatchTest, TheWatchersKeysChangeOnlyTheWatching)
{
    PlayAGameToItsEnd();
    TakeTheRecord("abc");
    WatchFromTheRecordsDialog("BLevelReplay");
    ASSERT_TRUE(Form3->Watching());
    const QLabel* banner = Child<QLabel>(Form3, "LReplay");
    EXPECT_EQ(banner->text(), QStringLiteral("ПОВТОР  1×"));
    for (const int speed : {2, 4, 8, 16, 16}) {
        Key(Qt::Key_Up);
        EXPECT_EQ(Watch().Speed(), speed);
    }
    EXPECT_EQ(banner->text(), QStringLiteral("ПОВТОР  16×"));
    for (const int speed : {8, 4, 2, 1, 1}) {
        Key(Qt::Key_Minus);
        EXPECT_EQ(Watch().Speed(), speed);
    }
    Key(Qt::Key_P);
    EXPECT_TRUE(Watch().IsPaused());
    EXPECT_EQ(banner->text(), QStringLiteral("ПОВТОР  1×  —  стоп"));
    const uint64_t ticks = Watch().Player().Ticks();
    QTest::qWait(100);
    EXPECT_EQ(Watch().Player().Ticks(), ticks) << "a paused replay stands still";
    for (int i = 1; i <= 3; ++i) {
        Key(Qt::Key_Right);
        EXPECT_EQ(Watch().Player().Ticks(), ticks + i);
    }
    Key(Qt::Key_Space);
    EXPECT_FALSE(Watch().IsPaused());
    Key(Qt::Key_Home);
    EXPECT_FALSE(Form3->Watching());
    EXPECT_TRUE(Form2->isVisible());
}

TEST_F(TReplayWatchTest, TheEndStaysThreeSecondsWithoutAKey)
{
    PlayAGameToItsEnd();
    TakeTheRecord("abc");
    WatchFromTheRecordsDialog("BScoreReplay");
    Fastest();
    ASSERT_TRUE(WaitForTheEnd());
    QElapsedTimer held;
    held.start();
    ASSERT_TRUE(QTest::qWaitFor([] { return !Form3->Watching(); }, 10000));
    // Less the moment it took to see the end begin.
    EXPECT_GE(held.elapsed(), 2500);
    EXPECT_TRUE(Form2->isVisible());
}

// At the normal pace a blocking effect holds the picture as in play; faster, it does not.
TEST_F(TReplayWatchTest, BlockingEffectsHoldOnlyAtTheNormalPace)
{
    PlayAGameToItsEnd();
    TakeTheRecord("abc");
    const auto blocking = [](bool sync) {
        for (const audio::TPlayedEffect& e : RecordedEffects->Played())
            if (e.Stem == "newlevel" || e.Stem == "ai" || e.Stem == "smeh")
                return e.Mode == (sync ? audio::TSoundMode::Sync : audio::TSoundMode::Async);
        return false;
    };
    RecordedEffects->Clear();
    WatchFromTheRecordsDialog("BLastReplay");
    ASSERT_TRUE(QTest::qWaitFor([&] { return blocking(true); }, 5000));
    Key(Qt::Key_Up);
    RecordedEffects->Clear();
    ASSERT_TRUE(QTest::qWaitFor([&] { return blocking(false); }, 10000));
    for (const audio::TPlayedEffect& e : RecordedEffects->Played())
        EXPECT_EQ(e.Mode, audio::TSoundMode::Async) << e.Stem;
}

// Faster, a picture is drawn once for several ticks: what the field shows is still the whole
// picture of the state.
TEST_F(TReplayWatchTest, PicturesDrawnFastAreWholePictures)
{
    PlayAGameToItsEnd();
    TakeTheRecord("abc");
    WatchFromTheRecordsDialog("BLastReplay");
    Fastest();
    ASSERT_TRUE(WaitForTheEnd());
    render::TPlayField whole(render::LoadPlayFieldPictures());
    whole.Prepare();
    whole.Draw(Watch().Player().Game().State());
    EXPECT_EQ(Form3->ShownField(), whole.Picture());
}

// A replay that the rules no longer play alike stops where it goes another way, and says so.
TEST_F(TReplayWatchTest, AReplayThatGoesAnotherWayIsToldAndStops)
{
    PlayAGameToItsEnd();
    storage::TReplayFile file = ReplayIn(QString::fromLatin1(storage::LastReplayFileName));
    ASSERT_GT(file.Replay.Result.Ticks, core::CheckpointTicks);
    // Another pace for the guards: the game goes its own way from the first tick.
    file.Replay.Start.Settings.GuardPace = file.Replay.Start.Settings.GuardPace == 2 ? 8 : 2;
    QTemporaryDir dir;
    const QString path = dir.filePath("other.tvr");
    {
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(storage::ReplayToBytes(file));
    }
    QString told;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            told = box->text();
            box->done(QMessageBox::Ok);
        }
    });
    watch.start(10);
    WatchReplayFromMenu(path);
    Fastest();
    ASSERT_TRUE(QTest::qWaitFor([] { return !Form3->Watching(); }, 20000));
    EXPECT_TRUE(
        told.startsWith(QStringLiteral("Повтор не совпадает с записанной игрой: на такте 256 игра пошла не так")))
        << told.toStdString();
    EXPECT_TRUE(Form2->isVisible());
    EXPECT_FALSE(Form3->isVisible());

    // A file that is no replay is told, and the menu stays.
    ASSERT_TRUE(
        storage::SaveRecords({"abc", 1, 1, "abc", 1, 1}, QString::fromLatin1(storage::RecordsFileName)).IsSaved());
    told.clear();
    WatchReplayFromMenu(QString::fromLatin1(storage::RecordsFileName));
    EXPECT_TRUE(told.startsWith(QStringLiteral("Повтор не открыт: это не повтор игры Tavrix"))) << told.toStdString();
    EXPECT_FALSE(Form3->Watching());
    EXPECT_TRUE(Form2->isVisible());
}

// Beside each record, a way to watch the replay that belongs to it, and the claim that it was
// checked when it replays to exactly that record.
TEST_F(TReplayWatchTest, TheRecordsDialogOffersEachRecordsOwnReplay)
{
    PlayAGameToItsEnd();
    TakeTheRecord("abc");
    const storage::TReplayFile own = ReplayIn(QString::fromLatin1(storage::LevelReplayFileName));
    const auto open = [] {
        QTimer::singleShot(0, FRek.get(), [] { FRek->reject(); });
        Form2->BRekordClick();
    };
    open();
    EXPECT_TRUE(Shown("BLevelReplay") && Shown("LLevelChecked") && Shown("BScoreReplay") && Shown("LScoreChecked"));
    EXPECT_TRUE(Shown("BLastReplay"));
    const QString lastLine = QStringLiteral("Последняя игра:     Уровень %1     Счет %2")
                                 .arg(own.Replay.Result.LevelsPassed + 1)
                                 .arg(own.Replay.Result.Score);
    EXPECT_EQ(Child<QLabel>(FRek, "SLast")->text(), lastLine);

    // The score record beaten by another copy of the game: its replay is no longer that record's.
    storage::TRecordTable table = Form3->Records().Read();
    table.ScoreHolder = "xyz";
    table.BestScore += 1;
    ASSERT_TRUE(storage::SaveRecords(table, QString::fromLatin1(storage::RecordsFileName)).IsSaved());
    // The level record's replay changed so that it goes another way, its result as recorded:
    // other paces for the guards.
    storage::TReplayFile other = own;
    other.Replay.Start.Settings.GuardPace = own.Replay.Start.Settings.GuardPace == 2 ? 8 : 2;
    QFile level(QString::fromLatin1(storage::LevelReplayFileName));
    ASSERT_TRUE(level.open(QIODevice::WriteOnly));
    level.write(storage::ReplayToBytes(other));
    level.close();
    QFile::remove(QString::fromLatin1(storage::LastReplayFileName));
    open();
    EXPECT_TRUE(Shown("BLevelReplay"));
    EXPECT_FALSE(Shown("LLevelChecked"));
    EXPECT_FALSE(Shown("BScoreReplay"));
    EXPECT_FALSE(Shown("LScoreChecked"));
    EXPECT_FALSE(Shown("BLastReplay"));
    EXPECT_EQ(Child<QLabel>(FRek, "SLast")->text(), QStringLiteral("Последняя игра: нет"));
}

TEST_F(TReplayWatchTest, LosingTheKeyboardPausesTheWatching)
{
    PlayAGameToItsEnd();
    WatchFromTheRecordsDialog("BLastReplay");
    ASSERT_TRUE(Form3->Watching());
    Form3->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form3.get()));
    ASSERT_TRUE(QTest::qWaitFor([] { return Watch().Player().Game().InProgress(); }, 2000));
    EXPECT_FALSE(Watch().IsPaused());
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    EXPECT_TRUE(Watch().IsPaused());
}

}  // namespace tavrix::screens
