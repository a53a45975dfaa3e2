// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "tests/core/GameFixture.h"

namespace tavrix::core {

using TStems = std::vector<std::string_view>;

TEST(Tick, FirstTickOfAGameTakesTheStartCoinAndHoldsTheFirstFrame)
{
    TGameFixture f;
    f.StartGame();
    const int32_t gold = f.S.GoldLeft;
    f.Tick();
    EXPECT_EQ(f.EffectStems(), (TStems{"money", "newlevel"}));
    EXPECT_TRUE(f.Recorder.Effects.back().Blocking);
    EXPECT_FALSE(f.Recorder.Effects.front().Blocking);
    EXPECT_EQ(f.S.GoldLeft, gold - 1);
    EXPECT_EQ(f.S.Score, 1);
    EXPECT_EQ(f.Recorder.Label(TGameLabel::Score), "1");
    EXPECT_FALSE(f.S.LevelStartPending);
    EXPECT_EQ(f.Cell(f.S.StartCol, f.S.StartRow), CellFloor);
    EXPECT_EQ(f.Recorder.Presents, 1);
}

TEST(Tick, LastCoinEndsTheTickBeforeGuardsCanKill)
{
    TGameFixture f;
    f.StartGame();
    f.LeaveOnlyPlayersCoin();
    f.GuardOnPlayer(f.S.Guards[0]);
    const int presents = f.Recorder.Presents;
    f.Tick();
    EXPECT_EQ(f.EffectStems(), (TStems{"money", "oklevel"}));
    EXPECT_TRUE(f.Recorder.Effects.back().Blocking);
    EXPECT_EQ(f.S.Level, 1);
    EXPECT_EQ(f.S.LevelsPassed, 1);
    EXPECT_EQ(f.Recorder.Label(TGameLabel::Level), "2");
    EXPECT_FALSE(f.S.PlayerDead);
    EXPECT_EQ(f.S.Lives, 3);
    EXPECT_TRUE(f.S.LevelStartPending);
    EXPECT_EQ(f.Recorder.Presents, presents);  // the cleared maze never reaches the screen
    EXPECT_TRUE(f.Recorder.TimerOn(TGameTimer::Tick));
    EXPECT_FALSE(f.Recorder.TimerOn(TGameTimer::Death));
    EXPECT_GT(f.S.GoldLeft, 0);  // map 2 set up fresh
}

TEST(Tick, SeveralGuardsTouchingCostOneLife)
{
    TGameFixture f;
    f.StartGame();
    f.StartFreshLevel(14);  // eight guards share one start cell
    TMover& guard = f.S.Guards[0];
    f.S.Player.Col = f.S.Player.TargetCol = guard.Col;
    f.S.Player.Row = f.S.Player.TargetRow = guard.Row;
    PlaceMover(f.S.Player);
    f.Tick();
    ASSERT_TRUE(f.S.PlayerDead);
    EXPECT_FALSE(f.Recorder.TimerOn(TGameTimer::Tick));
    EXPECT_TRUE(f.Recorder.TimerOn(TGameTimer::Death));
    EXPECT_TRUE(f.S.LevelStartPending);
    f.Do(&TGame::OnPlayerDeath);
    EXPECT_EQ(f.S.Lives, 2);
    EXPECT_EQ(f.Recorder.Label(TGameLabel::Lives), "2");
}

TEST(Tick, InvulnerabilityCoversExactlyFourHundredTicks)
{
    TGameFixture f;
    f.StartGame({2, 2, false});
    f.Cell(f.S.StartCol, f.S.StartRow) = CellInvuln;
    TMover& guard = f.S.Guards[0];
    for (int tick = 1; tick <= 400; ++tick) {
        f.GuardOnPlayer(guard);
        f.Tick();
        ASSERT_FALSE(f.S.PlayerDead) << "tick " << tick;
        if (tick == 1) {
            EXPECT_EQ(f.EffectStems(), (TStems{"hehe", "newlevel"}));
        }
    }
    EXPECT_EQ(f.S.InvulnTicks, 0);
    f.GuardOnPlayer(guard);
    f.Tick();
    EXPECT_TRUE(f.S.PlayerDead);
}

TEST(Tick, AnotherTokenRestartsTheFourHundred)
{
    TGameFixture f;
    f.StartGame();
    f.S.InvulnTicks = 37;
    f.Cell(f.S.StartCol, f.S.StartRow) = CellInvuln;
    f.Tick();
    EXPECT_EQ(f.S.InvulnTicks, 399);
}

TEST(Tick, ExtraLifeDropsThePointsAboveTheLimit)
{
    const struct {
        int32_t Bonus;
        TCellCode Item;
        int32_t LivesGained;
        int32_t BonusAfter;
        TStems Effects;
    } cases[] = {
        {950, CellBag, 1, 0, {"meschok", "live", "newlevel"}}, {900, CellBag, 1, 0, {"meschok", "live", "newlevel"}},
        {899, CellBag, 0, 999, {"meschok", "newlevel"}},       {999, CellGold, 1, 0, {"money", "live", "newlevel"}},
        {998, CellGold, 0, 999, {"money", "newlevel"}},
    };
    for (const auto& c : cases) {
        TGameFixture f;
        f.StartGame();
        f.S.BonusCounter = c.Bonus;
        f.Cell(f.S.StartCol, f.S.StartRow) = c.Item;
        f.Tick();
        EXPECT_EQ(f.S.Lives, 3 + c.LivesGained) << c.Bonus;
        EXPECT_EQ(f.S.BonusCounter, c.BonusAfter) << c.Bonus;
        EXPECT_EQ(f.EffectStems(), c.Effects) << c.Bonus;
        if (c.LivesGained) {
            EXPECT_EQ(f.Recorder.Label(TGameLabel::Lives), "4");
        }
    }
}

TEST(Tick, LastCoinReachingTheLimitGivesTheLifeOnTheNextLevel)
{
    TGameFixture f;
    f.StartGame();
    f.S.BonusCounter = 999;
    f.LeaveOnlyPlayersCoin();
    f.Tick();
    EXPECT_EQ(f.S.BonusCounter, 1000);
    EXPECT_EQ(f.S.Lives, 3);
    f.Tick();
    EXPECT_EQ(f.EffectStems(), (TStems{"money", "live", "newlevel"}));
    EXPECT_EQ(f.S.Lives, 4);
    EXPECT_EQ(f.S.BonusCounter, 0);
}

TEST(Tick, AfterTheLastMapComesTheFirstWithTheLabelCountingOn)
{
    TGameFixture f;
    f.StartGame();
    f.S.LevelsPassed = 20;
    f.StartFreshLevel(20);
    f.LeaveOnlyPlayersCoin();
    f.Tick();
    EXPECT_EQ(f.S.Level, 0);
    EXPECT_EQ(f.S.LevelsPassed, 21);
    EXPECT_EQ(f.Recorder.Label(TGameLabel::Level), "22");
    int32_t coins = 0;
    for (int32_t i = 0; i < MapCells; ++i)
        coins += f.S.Grid[i] == CellGold;
    EXPECT_EQ(coins, f.S.GoldLeft);
    EXPECT_EQ(f.S.StartCol, 8);
    EXPECT_EQ(f.S.StartRow, 9);
}

TEST(Tick, ItemTakenStaysFloorAndScores)
{
    TGameFixture f;
    f.StartGame();
    f.Cell(f.S.StartCol, f.S.StartRow) = CellBag;
    f.Tick();
    EXPECT_EQ(f.S.Score, 100);
    EXPECT_EQ(f.Cell(f.S.StartCol, f.S.StartRow), CellFloor);
    EXPECT_EQ(f.Recorder.Label(TGameLabel::Score), "100");
}

// Head-on at 8 pixels per tick, the distance changes by at most 16 between two touch tests.
TEST(Tick, MoversMeetingHeadOnCannotPassWithoutATouch)
{
    int meetings = 0;
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        TGameFixture f(seed);
        f.StartGame({8, 8, false});
        f.S.LevelStartPending = false;
        TMover& p = f.S.Player;
        TMover& g = f.S.Guards[0];
        p.Col = p.TargetCol = 9;
        p.Row = p.TargetRow = 17;
        p.Dir = p.WantDir = DirRight;
        PlaceMover(p);
        g.Col = g.TargetCol = 20;
        g.Row = g.TargetRow = 17;
        g.Dir = g.WantDir = DirLeft;
        PlaceMover(g);
        if (seed % 2) {
            // Half a cell on its way, out of step with the player.
            g.TargetCol = 19;
            PlaceMover(g);
            g.X -= 8;
        }
        bool passed = false;
        // Only a guard that keeps coming is a head-on meeting.
        for (int tick = 0; tick < 60 && !f.S.PlayerDead && !passed && g.Dir == DirLeft; ++tick) {
            p.WantDir = DirRight;
            f.Tick();
            passed = p.X > g.X;
        }
        EXPECT_FALSE(passed && !f.S.PlayerDead) << "seed " << seed;
        meetings += f.S.PlayerDead;
    }
    EXPECT_GT(meetings, 20);
}

TEST(Tick, TouchMeansBothDistancesAtMostTwelve)
{
    const struct {
        int32_t Dx;
        int32_t Dy;
        bool Touch;
    } cases[] = {{0, 0, true},    {12, 0, true},  {13, 0, false}, {-12, 12, true},  {12, -13, false},
                 {-13, 0, false}, {0, -12, true}, {12, 12, true}, {-12, -12, true}, {0, 13, false}};
    for (const auto& c : cases) {
        TGameFixture f;
        f.StartGame();
        f.S.LevelStartPending = false;
        TMover& p = f.S.Player;
        p.TargetX = p.X + 16;  // gliding at pace 0: the player holds still
        p.Pace = 0;
        f.GuardOnPlayer(f.S.Guards[0]);
        f.S.Guards[0].X += c.Dx;
        f.S.Guards[0].Y += c.Dy;
        f.Tick();
        EXPECT_EQ(f.S.PlayerDead, c.Touch) << c.Dx << "," << c.Dy;
    }
}

}  // namespace tavrix::core
