#include <gtest/gtest.h>

#include <functional>

#include "tests/core/GameFixture.h"

namespace tavrix::core {

namespace {

// The situations a command can meet, each entered the way play enters it.
struct TSituation {
    const char* Name;
    std::function<void(TGameFixture&)> Enter;
};

const TSituation NotBegun{"start asked for, game not begun", [](TGameFixture& f) { f.Game.RequestNewGame(); }};
const TSituation Running{"running", [](TGameFixture& f) { f.StartGame(); }};
const TSituation Paused{"paused", [](TGameFixture& f) {
                            f.StartGame();
                            f.Game.TogglePause();
                        }};
const TSituation Dying{"life given up, death timer armed", [](TGameFixture& f) {
                           f.StartGame();
                           f.Game.GiveUpLife();
                       }};
const TSituation Over{"game over", [](TGameFixture& f) {
                          f.StartGame();
                          f.S.Lives = 0;
                          f.Game.OnPlayerDeath();
                      }};

struct TOutcome {
    bool Tick;
    bool Death;
    bool Banner;
};

void ExpectOutcome(const TGameFixture& f, const TOutcome& o, const char* what)
{
    EXPECT_EQ(f.Host.TimerOn(TGameTimer::Tick), o.Tick) << what;
    EXPECT_EQ(f.Host.TimerOn(TGameTimer::Death), o.Death) << what;
    EXPECT_EQ(f.Host.PauseBanner, o.Banner) << what;
}

}  // namespace

TEST(Commands, RequestNewGameHoldsTheFirstFrameAndArmsTheNewGameTimer)
{
    TGameFixture f;
    f.S.LevelStartPending = false;
    f.Game.RequestNewGame();
    EXPECT_TRUE(f.S.LevelStartPending);
    EXPECT_TRUE(f.Host.TimerOn(TGameTimer::NewGame));
    EXPECT_FALSE(f.Game.InProgress());
}

TEST(Commands, TogglePauseStopsOrStartsTheTickOnlyDuringAGame)
{
    const struct {
        const TSituation& Before;
        TOutcome After;
    } cases[] = {
        {NotBegun, {false, false, false}},
        {Running, {false, false, true}},
        {Paused, {true, false, false}},
        // The tick runs again under the armed death timer, as the key always did.
        {Dying, {true, true, false}},
        {Over, {false, false, false}},
    };
    for (const auto& c : cases) {
        TGameFixture f;
        c.Before.Enter(f);
        f.Game.TogglePause();
        ExpectOutcome(f, c.After, c.Before.Name);
    }
}

TEST(Commands, PauseGamePausesOnlyARunningGame)
{
    const struct {
        const TSituation& Before;
        TOutcome After;
    } cases[] = {
        {NotBegun, {false, false, false}}, {Running, {false, false, true}},
        {Paused, {false, false, true}},  // stays paused: losing the keyboard never resumes
        {Dying, {false, true, false}},     {Over, {false, false, false}},
    };
    for (const auto& c : cases) {
        TGameFixture f;
        c.Before.Enter(f);
        f.Game.PauseGame();
        ExpectOutcome(f, c.After, c.Before.Name);
    }
}

TEST(Commands, GiveUpLifeHandsOverToTheDeathTimerOnlyDuringAGame)
{
    const struct {
        const TSituation& Before;
        TOutcome After;
    } cases[] = {
        {NotBegun, {false, false, false}},
        {Running, {false, true, false}},
        {Paused, {false, true, true}},  // the banner stays
        {Over, {false, false, false}},
    };
    for (const auto& c : cases) {
        TGameFixture f;
        c.Before.Enter(f);
        const bool inGame = f.Game.InProgress();
        f.S.LevelStartPending = false;
        f.Game.GiveUpLife();
        ExpectOutcome(f, c.After, c.Before.Name);
        EXPECT_EQ(f.S.LevelStartPending, inGame) << c.Before.Name;
        EXPECT_FALSE(f.S.PlayerDead) << c.Before.Name;
    }
}

TEST(Commands, AbandonGameStopsEveryTimerAndGoesBackToTheMenuFromAnySituation)
{
    for (const TSituation* s : {&NotBegun, &Running, &Paused, &Dying, &Over}) {
        TGameFixture f;
        s->Enter(f);
        const int returns = f.Host.MenuReturns;
        f.Game.AbandonGame();
        ExpectOutcome(f, {false, false, false}, s->Name);
        EXPECT_FALSE(f.Host.TimerOn(TGameTimer::NewGame)) << s->Name;
        EXPECT_FALSE(f.Game.InProgress()) << s->Name;
        EXPECT_EQ(f.Host.MenuReturns, returns + 1) << s->Name;
    }
}

TEST(Commands, RequestTurnActsInEverySituation)
{
    for (const TSituation* s : {&NotBegun, &Running, &Paused, &Dying, &Over}) {
        for (TDirection dir : {DirLeft, DirRight, DirUp, DirDown}) {
            TGameFixture f;
            s->Enter(f);
            f.Game.RequestTurn(dir);
            EXPECT_EQ(f.S.Player.WantDir, dir) << s->Name;
        }
    }
}

TEST(Commands, StartAtLevelSetsThatMapUpFreshWithTheLevelsBeforeItPassed)
{
    TGameFixture f;
    f.StartGame();
    f.Game.StartAtLevel(14);
    EXPECT_EQ(f.S.Level, 14);
    EXPECT_EQ(f.S.LevelsPassed, 14);
    EXPECT_EQ(f.Host.Label(TGameLabel::Level), "15");
    EXPECT_EQ(f.S.StartCol, 15);  // map 15's start cell
    EXPECT_EQ(f.S.StartRow, 9);
    EXPECT_TRUE(f.Host.TimerOn(TGameTimer::Tick));
}

}  // namespace tavrix::core
