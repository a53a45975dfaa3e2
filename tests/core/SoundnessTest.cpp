// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <functional>

#include "tests/core/GameFixture.h"
#include "tools/sim/Soundness.h"

namespace tavrix::core {

// The soak's checker must notice a broken state, or a clean soak proves nothing.
TEST(Soundness, NoticesEachKindOfBrokenState)
{
    const struct {
        const char* Name;
        std::function<void(TGameFixture&)> Break;
    } cases[] = {
        {"coin count", [](TGameFixture& f) { ++f.S.GoldLeft; }},
        {"player in a wall", [](TGameFixture& f) { f.S.Player.Col = 0; }},
        {"sprite off its cells", [](TGameFixture& f) { f.S.Player.X += 40; }},
        {"sprite off its pace",
         [](TGameFixture& f) {
             f.S.Player.X += 1;
             f.S.Player.TargetCol += 1;
             f.S.Player.TargetX += 16;
         }},
        {"guard frame", [](TGameFixture& f) { f.S.Guards[0].Frame = 4; }},
        {"pace", [](TGameFixture& f) { f.S.Guards[0].Pace = 3; }},
        {"invulnerability", [](TGameFixture& f) { f.S.InvulnTicks = 401; }},
        {"bonus", [](TGameFixture& f) { f.S.BonusCounter = 1200; }},
        {"score label", [](TGameFixture& f) { f.Recorder.Labels[static_cast<int>(TGameLabel::Score)] = "12"; }},
        {"both timers", [](TGameFixture& f) { f.Recorder.Timers[static_cast<int>(TGameTimer::Death)] = true; }},
        {"start cell",
         [](TGameFixture& f) {
             f.Cell(f.S.StartCol, f.S.StartRow) = CellStart;
             --f.S.GoldLeft;
         }},
    };
    for (const auto& c : cases) {
        TGameFixture f;
        f.StartGame();
        ASSERT_EQ(sim::FindViolation(f.Game, f.Recorder), "") << c.Name;
        c.Break(f);
        EXPECT_NE(sim::FindViolation(f.Game, f.Recorder), "") << c.Name;
    }
}

}  // namespace tavrix::core
