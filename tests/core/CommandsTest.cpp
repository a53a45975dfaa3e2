// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "tests/core/GameFixture.h"

namespace tavrix::core {

namespace {

// The situations a command can meet, each entered the way play enters it.
struct TSituation {
    // Goes into the failure messages, as the loops below run many situations within one test.
    const char* Name;
    // Takes a new fixture and brings it into the situation through the game's own commands.
    std::function<void(TGameFixture&)> Enter;
};

// Only the new-game timer is armed here, so the game is not yet in progress and the pause and
// give-up commands have nothing to act on.
const TSituation NotBegun{"start asked for, game not begun", [](TGameFixture& f) { f.Do(&TGame::RequestNewGame); }};
const TSituation Running{"running", [](TGameFixture& f) { f.StartGame(); }};
const TSituation Paused{"paused", [](TGameFixture& f) {
                            f.StartGame();
                            f.Do(&TGame::TogglePause);
                        }};
const TSituation Dying{"life given up, death timer armed", [](TGameFixture& f) {
                           f.StartGame();
                           f.Do(&TGame::GiveUpLife);
                       }};
// With no lives in reserve, the death brings the count to -1 and ends the game.
const TSituation Over{"game over", [](TGameFixture& f) {
                          f.StartGame();
                          f.S.Lives = 0;
                          f.Do(&TGame::OnPlayerDeath);
                      }};

// What a command leaves behind: whether the tick and death timers are on and whether the pause
// banner shows. The new-game timer is not part of it and is checked separately where it matters.
struct TOutcome {
    bool Tick;
    bool Death;
    bool Banner;
};

void ExpectOutcome(const TGameFixture& f, const TOutcome& o, const char* what)
{
    EXPECT_EQ(f.Recorder.TimerOn(TGameTimer::Tick), o.Tick) << what;
    EXPECT_EQ(f.Recorder.TimerOn(TGameTimer::Death), o.Death) << what;
    EXPECT_EQ(f.Recorder.PauseBanner, o.Banner) << what;
}

}  // namespace

TEST(Commands, RequestNewGameHoldsTheFirstFrameAndArmsTheNewGameTimer)
{
    TGameFixture f;
    // Cleared first, so the flag can be true afterwards only if the command set it.
    f.S.LevelStartPending = false;
    f.Do(&TGame::RequestNewGame);
    EXPECT_TRUE(f.S.LevelStartPending);
    EXPECT_TRUE(f.Recorder.TimerOn(TGameTimer::NewGame));
    // The request alone does not begin the game; that is left to the timer.
    EXPECT_FALSE(f.Game.InProgress());
}

// What the pause and give-up keys and a lost keyboard do in each situation.
TEST(Commands, PauseAndGiveUpActOnlyAsTheSituationAllows)
{
    using TCommand = void (TGame::*)();
    const struct {
        const char* Command;
        TCommand Run;
        // A reference to one of the constants above, which outlive the table.
        const TSituation& Before;
        TOutcome After;
    } cases[] = {
        {"TogglePause", &TGame::TogglePause, NotBegun, {false, false, false}},
        {"TogglePause", &TGame::TogglePause, Running, {false, false, true}},
        {"TogglePause", &TGame::TogglePause, Paused, {true, false, false}},
        // The tick runs again under the armed death timer, as the key always did.
        {"TogglePause", &TGame::TogglePause, Dying, {true, true, false}},
        {"TogglePause", &TGame::TogglePause, Over, {false, false, false}},
        {"PauseGame", &TGame::PauseGame, NotBegun, {false, false, false}},
        {"PauseGame", &TGame::PauseGame, Running, {false, false, true}},
        {"PauseGame", &TGame::PauseGame, Paused, {false, false, true}},  // never resumes
        {"PauseGame", &TGame::PauseGame, Dying, {false, true, false}},
        {"PauseGame", &TGame::PauseGame, Over, {false, false, false}},
        {"GiveUpLife", &TGame::GiveUpLife, NotBegun, {false, false, false}},
        {"GiveUpLife", &TGame::GiveUpLife, Running, {false, true, false}},
        {"GiveUpLife", &TGame::GiveUpLife, Paused, {false, true, true}},  // the banner stays
        {"GiveUpLife", &TGame::GiveUpLife, Over, {false, false, false}},
    };
    for (const auto& c : cases) {
        // Each row gets a fixture of its own, so no timer or banner carries over from the row
        // before.
        TGameFixture f;
        c.Before.Enter(f);
        f.Do(c.Run);
        const std::string what = std::string(c.Command) + " when " + c.Before.Name;
        ExpectOutcome(f, c.After, what.c_str());
    }
}

TEST(Commands, GiveUpLifeHoldsTheRestartsFirstFrameWithoutATouch)
{
    for (const TSituation* s : {&NotBegun, &Running, &Paused, &Over}) {
        TGameFixture f;
        s->Enter(f);
        // Read before the command runs, since the expected flag depends on whether a game was
        // going on at the time of the key press.
        const bool inGame = f.Game.InProgress();
        // Starting a game sets this flag too, so it is cleared after the situation is entered. It
        // must come back during a game and stay false for NotBegun and Over.
        f.S.LevelStartPending = false;
        f.Do(&TGame::GiveUpLife);
        EXPECT_EQ(f.S.LevelStartPending, inGame) << s->Name;
        // Giving up a life goes by way of the death timer and must not look like a guard's touch,
        // which is what the name of the test refers to.
        EXPECT_FALSE(f.S.PlayerDead) << s->Name;
    }
}

TEST(Commands, AbandonGameStopsEveryTimerAndGoesBackToTheMenuFromAnySituation)
{
    for (const TSituation* s : {&NotBegun, &Running, &Paused, &Dying, &Over}) {
        TGameFixture f;
        s->Enter(f);
        // Reaching the end of a game can itself lead back to the menu, so the test counts from
        // here and expects exactly one return more.
        const int returns = f.Recorder.MenuReturns;
        f.Do(&TGame::AbandonGame);
        // The banner has to go as well: in the paused situation it is still showing when the game
        // is abandoned.
        ExpectOutcome(f, {false, false, false}, s->Name);
        EXPECT_FALSE(f.Recorder.TimerOn(TGameTimer::NewGame)) << s->Name;
        EXPECT_FALSE(f.Game.InProgress()) << s->Name;
        EXPECT_EQ(f.Recorder.MenuReturns, returns + 1) << s->Name;
    }
}

TEST(Commands, RequestTurnActsInEverySituation)
{
    for (const TSituation* s : {&NotBegun, &Running, &Paused, &Dying, &Over}) {
        for (TDirection dir : {DirLeft, DirRight, DirUp, DirDown}) {
            TGameFixture f;
            s->Enter(f);
            f.Do(&TGame::RequestTurn, dir);
            // Only the wanted direction is checked. The request is stored even while no tick runs,
            // so a turn asked for during a pause is not lost.
            EXPECT_EQ(f.S.Player.WantDir, dir) << s->Name;
        }
    }
}

TEST(Commands, StartAtLevelSetsThatMapUpFreshWithTheLevelsBeforeItPassed)
{
    TGameFixture f;
    f.StartGame();
    // Levels count from 0 in the state and from 1 on the screen, so level 14 is map 15 and its
    // label reads "15". The fourteen maps before it count as passed.
    f.Do(&TGame::StartAtLevel, 14);
    EXPECT_EQ(f.S.Level, 14);
    EXPECT_EQ(f.S.LevelsPassed, 14);
    EXPECT_EQ(f.Recorder.Label(TGameLabel::Level), "15");
    EXPECT_EQ(f.S.StartCol, 15);  // map 15's start cell
    EXPECT_EQ(f.S.StartRow, 9);
    // A game was already running before the jump, and the tick must be running after it.
    EXPECT_TRUE(f.Recorder.TimerOn(TGameTimer::Tick));
}

}  // namespace tavrix::core
