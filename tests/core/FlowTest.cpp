// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "tests/core/GameFixture.h"

namespace tavrix::core {

using TStems = std::vector<std::string_view>;

namespace {

// A bool adds 0 or 1, so the sum is the number of guards in play; the array also holds slots that
// a level leaves inactive.
int ActiveGuards(const TGameState& s)
{
    int n = 0;
    for (const TMover& g : s.Guards)
        n += g.Active;
    return n;
}

// Counts the coins from the grid itself, as an independent check on the GoldLeft that the game
// keeps.
int32_t CoinsOnCurrentMap(const TGameState& s)
{
    int32_t coins = 0;
    for (int32_t i = 0; i < MapCells; ++i)
        coins += s.Grid[i] == CellGold;
    return coins;
}

}  // namespace

TEST(NewGame, StartsOnMapOneWithTheSettingsOfThatMoment)
{
    // Each row gives the player's pace, the guards' pace and easy mode. Pairs with unequal paces
    // would show the two being swapped.
    const TGameSettings cases[] = {{2, 2, false}, {4, 4, false}, {8, 2, false}, {2, 8, true}, {8, 8, true}};
    for (const TGameSettings& settings : cases) {
        TGameFixture f;
        // Switched on by hand, as it would be after a request for a new game; starting the game
        // has to switch it off.
        f.Recorder.Timers[static_cast<int>(TGameTimer::NewGame)] = true;
        // Values left from an earlier game, which must all be gone after the start.
        f.S.Level = 7;
        f.S.Score = 55;
        f.S.Lives = -1;
        f.StartGame(settings);
        EXPECT_EQ(f.S.Player.Pace, settings.PlayerPace);
        // Inactive guards are checked too, since the pace is set for every slot.
        for (const TMover& g : f.S.Guards)
            EXPECT_EQ(g.Pace, settings.GuardPace);
        EXPECT_EQ(f.S.EasyMode, settings.Easy);
        EXPECT_EQ(f.S.Level, 0);
        EXPECT_EQ(f.S.Lives, 3);
        EXPECT_EQ(f.S.Score, 0);
        EXPECT_EQ(f.S.BonusCounter, 0);
        EXPECT_EQ(f.Recorder.Label(TGameLabel::Level), "1");
        EXPECT_EQ(f.Recorder.Label(TGameLabel::Score), "0");
        EXPECT_EQ(f.Recorder.Label(TGameLabel::Lives), "3");
        EXPECT_FALSE(f.Recorder.TimerOn(TGameTimer::NewGame));
        EXPECT_TRUE(f.Recorder.TimerOn(TGameTimer::Tick));
        EXPECT_TRUE(f.Game.InProgress());
    }
}

TEST(StartLevel, EveryMoverStandsOnItsTargetHeadingDown)
{
    TGameFixture f;
    f.StartGame();
    for (int32_t level = 0; level < MapCount; ++level) {
        f.StartFreshLevel(level);
        EXPECT_EQ(f.S.Player.Dir, DirDown);
        EXPECT_TRUE(StandsOnTarget(f.S.Player));
        EXPECT_EQ(f.S.Player.AnimDelay, 2);
        // The start mark of the map is turned into a coin, so the player begins on one and takes
        // it on the first tick.
        EXPECT_EQ(f.Cell(f.S.StartCol, f.S.StartRow), CellGold);
        for (const TMover& g : f.S.Guards) {
            // The range holds for inactive guards as well. At 52 a tick, a delay of 60 changes the
            // frame every 2 ticks and one of 359 every 7.
            EXPECT_GE(g.AnimDelay, 60);
            EXPECT_LE(g.AnimDelay, 359);
            EXPECT_EQ(g.Dir, DirDown);
            // A guard that the level does not use has no place on the map, so its position and
            // frame are not checked.
            if (g.Active) {
                EXPECT_TRUE(StandsOnTarget(g));
                EXPECT_GE(g.Frame, 0);
                EXPECT_LE(g.Frame, 3);
            }
        }
        for (int32_t i = 0; i < MapCells; ++i)
            ASSERT_NE(f.S.Grid[i], CellStart) << "map " << level + 1;
    }
}

TEST(StartLevel, GuardCountFollowsTheDifficulty)
{
    // Easy mode leaves out one guard where both settings are listed: map 1 goes from 1 to 0 and
    // map 15 from 8 to 7.
    const struct {
        int32_t Level;
        bool Easy;
        int Guards;
    } cases[] = {{0, false, 1}, {0, true, 0}, {5, true, 0}, {14, false, 8}, {14, true, 7}, {2, true, 7}};
    for (const auto& c : cases) {
        TGameFixture f;
        f.StartGame({4, 4, c.Easy});
        f.StartFreshLevel(c.Level);
        EXPECT_EQ(ActiveGuards(f.S), c.Guards) << "map " << c.Level + 1 << " easy " << c.Easy;
        // The guards in play fill the slots from 0 up, in the order of the level's start cells.
        for (int i = 0; i < c.Guards; ++i) {
            EXPECT_EQ(f.S.Guards[i].Col, LevelInfo.Starts[c.Level].GuardStartCol[i]);
            EXPECT_EQ(f.S.Guards[i].Row, LevelInfo.Starts[c.Level].GuardStartRow[i]);
        }
    }
}

// The coin count after the random bags, and where the bags may land.
TEST(StartLevel, RandomBagsReplaceOnlyCoinsAndFloor)
{
    int levelsWithBags = 0;
    // The seeds are fixed, so every run sees the same bags; trying twelve of them on every map
    // covers many different draws.
    for (uint32_t seed = 1; seed <= 12; ++seed) {
        TGameFixture f(seed);
        f.StartGame();
        for (int32_t level = 0; level < MapCount; ++level) {
            f.StartFreshLevel(level);
            // A bag that lands on a coin takes that coin out of the level, so the count has to be
            // made after the bags are placed. A count that is too high would leave a level that
            // can't be finished.
            EXPECT_EQ(f.S.GoldLeft, CoinsOnCurrentMap(f.S));
            bool changed = false;
            for (int32_t i = 0; i < MapCells; ++i) {
                const TCellCode before = LevelTemplates[level][i];
                const TCellCode after = f.S.Grid[i];
                // The start cell changes on every map and is no sign of a bag, so it is handled
                // apart from the other differences.
                if (before == CellStart) {
                    EXPECT_EQ(after, CellGold);
                } else if (before != after) {
                    EXPECT_EQ(after, CellBag);
                    EXPECT_TRUE(before == CellGold || before == CellFloor);
                    changed = true;
                }
            }
            levelsWithBags += changed;
        }
    }
    // Without this, the checks above would also pass if no bag were ever placed.
    EXPECT_GT(levelsWithBags, 21);
}

TEST(OnPlayerDeath, RestartKeepsWhatWasTakenAndResetsTheMovers)
{
    TGameFixture f;
    f.StartGame();
    // Forty ticks let the player take coins, so the grid differs from that of a fresh level and a
    // restart that rebuilt it would be noticed.
    for (int i = 0; i < 40; ++i)
        f.Tick();
    // A touch during those ticks would already have begun a death and spoiled what follows.
    ASSERT_FALSE(f.S.PlayerDead);
    f.S.InvulnTicks = 200;
    // A copy, taken before the life is given up, to compare with the grid after the restart.
    const TPlayGrid grid = f.S.Grid;
    const int32_t gold = f.S.GoldLeft;
    // The give-up key's three steps: the tick stops, the death timer is armed, the restart held.
    f.Do(&TGame::GiveUpLife);
    // Drops the effects of the ticks so far, so the list below holds only those of the death.
    f.Recorder.Effects.clear();
    f.Do(&TGame::OnPlayerDeath);
    EXPECT_EQ(f.EffectStems(), (TStems{"ai", "smeh"}));
    EXPECT_EQ(f.S.Lives, 2);
    EXPECT_EQ(f.S.Grid, grid);
    EXPECT_EQ(f.S.GoldLeft, gold);
    // The 200 ticks set above do not carry over into the new life.
    EXPECT_EQ(f.S.InvulnTicks, 0);
    EXPECT_EQ(f.S.Player.Col, f.S.StartCol);
    EXPECT_EQ(f.S.Player.Row, f.S.StartRow);
    EXPECT_TRUE(StandsOnTarget(f.S.Player));
    EXPECT_EQ(f.S.Guards[0].Col, LevelInfo.Starts[0].GuardStartCol[0]);
    EXPECT_EQ(f.S.Guards[0].Row, LevelInfo.Starts[0].GuardStartRow[0]);
    EXPECT_FALSE(f.Recorder.TimerOn(TGameTimer::Death));
    EXPECT_TRUE(f.Recorder.TimerOn(TGameTimer::Tick));
    f.Tick();
    // Giving up the life set the pending level start, so the first tick after the restart plays
    // the level-start effect again, though the level is not a new one.
    EXPECT_EQ(f.EffectStems().back(), "newlevel");
}

TEST(OnPlayerDeath, LosingTheLastLifeEndsTheGame)
{
    // The answer of the record rule decides where the game goes: with a record there is one entry
    // and no return to the menu, without one it is the other way round.
    const struct {
        bool Record;
        int Entries;
        int MenuReturns;
    } cases[] = {{false, 0, 1}, {true, 1, 0}};
    for (const auto& c : cases) {
        TGameFixture f;
        f.StartGame();
        // Zero still means a life being played; the game ends when the count falls to -1.
        f.S.Lives = 0;
        f.Recorder.RecordRuleAnswer = c.Record;
        f.Recorder.Effects.clear();
        f.Do(&TGame::OnPlayerDeath);
        EXPECT_EQ(f.S.Lives, -1);
        EXPECT_EQ(f.Recorder.Label(TGameLabel::Lives), "хана");
        EXPECT_EQ(f.EffectStems(), (TStems{"hana", "hana1"}));
        EXPECT_FALSE(f.Recorder.TimerOn(TGameTimer::Tick));
        EXPECT_FALSE(f.Game.InProgress());
        EXPECT_EQ(f.Recorder.RecordEntries, c.Entries);
        EXPECT_EQ(f.Recorder.MenuReturns, c.MenuReturns);
    }
}

}  // namespace tavrix::core
