// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <string>

#include "core/Animation.h"
#include "tests/core/GameFixture.h"

namespace tavrix::core {

namespace {

// Keeps guards away so that nothing but the blinking decides the look.
void SendGuardsAway(TGameState& s)
{
    // Call this after StartGame, because setting up a level makes its guards active again.
    for (TMover& g : s.Guards)
        g.Active = false;
}

// The look each tick's picture shows: 'I' invulnerable, 'N' normal.
std::string LooksOverTicks(TGameFixture& f, int ticks)
{
    std::string looks;
    for (int tick = 0; tick < ticks; ++tick) {
        // The tick comes first, so the first letter is the look after one tick and not the look at
        // the start.
        f.Tick();
        looks += f.S.PlayerLook == TPlayerLook::Invulnerable ? 'I' : 'N';
    }
    return looks;
}

}  // namespace

TEST(AdvanceAnimation, FrameChangesEveryNthTickByDelay)
{
    // The accumulator grows by 52 a tick, and the frame changes once it exceeds the delay. A delay
    // of 103 is passed by 104 on the second tick; a delay of 104 is only equalled then and needs a
    // third.
    const struct {
        int32_t Delay;
        int Period;
    } cases[] = {{2, 1}, {51, 1}, {52, 2}, {60, 2}, {103, 2}, {104, 3}, {311, 6}, {312, 7}, {359, 7}};
    for (const auto& c : cases) {
        TMover m;
        m.AnimDelay = c.Delay;
        // The last of four frames, so the change also shows the wrap to 0.
        m.Frame = 3;
        int ticks = 0;
        do {
            AdvanceAnimation(m);
            ++ticks;
        } while (m.Frame == 3);
        EXPECT_EQ(m.Frame, 0);
        EXPECT_EQ(ticks, c.Period) << "delay " << c.Delay;
        EXPECT_EQ(m.AnimAccum, 0);
    }
}

TEST(AnimateSprites, ThePictureShowsTheFrameBeforeTheAnimationMovesOn)
{
    TGameState s;
    s.Player.Frame = 3;
    s.Player.AnimDelay = 2;
    TMover& guard = s.Guards[4];
    guard.Active = true;
    guard.Frame = 2;
    // One tick brings the accumulator to 52, which is not enough; the second brings it to 104, and
    // the frame moves on.
    guard.AnimDelay = 100;
    s.Guards[2].Frame = 1;  // inactive: neither shown nor animated
    s.Guards[2].AnimDelay = 60;
    AnimateSprites(s);
    EXPECT_EQ(s.Player.ShownFrame, 3);
    EXPECT_EQ(s.Player.Frame, 0);
    EXPECT_EQ(guard.ShownFrame, 2);
    EXPECT_EQ(guard.Frame, 2);
    EXPECT_EQ(guard.AnimAccum, 52);
    EXPECT_EQ(s.Guards[2].ShownFrame, 0);
    EXPECT_EQ(s.Guards[2].AnimAccum, 0);
    AnimateSprites(s);
    EXPECT_EQ(guard.ShownFrame, 2);
    EXPECT_EQ(guard.Frame, 3);
}

TEST(AnimateSprites, TokenGivesSteadyThenBlinkingThenNormalLook)
{
    TGameFixture f(5);
    f.StartGame();
    SendGuardsAway(f.S);
    f.S.Player.Pace = 2;
    // The token lies under the player and is taken on the first tick.
    f.Cell(f.S.StartCol, f.S.StartRow) = CellInvuln;
    // The token gives 400 ticks, and the first is used up at once. The look is steady down to 81
    // left, which makes 319 pictures; the last 80 blink in eight cycles of ten, and then 11 normal
    // ones fill up the 410.
    std::string expected(319, 'I');
    for (int cycle = 0; cycle < 8; ++cycle)
        expected += "IIIIINNNNN";
    expected += std::string(11, 'N');
    EXPECT_EQ(LooksOverTicks(f, 410), expected);
    EXPECT_EQ(f.S.BlinkCounter, 10);
}

TEST(AnimateSprites, BlinkingGoesOnFromWhereTheCounterStood)
{
    TGameFixture f(5);
    f.StartGame();
    SendGuardsAway(f.S);
    f.S.Player.Pace = 2;
    // The counter runs down from 10, showing the normal look for its last five values, so a 3
    // leaves three normal ticks before a new cycle.
    f.S.BlinkCounter = 3;
    f.S.InvulnTicks = 82;  // one steady tick, then the blinking phase
    EXPECT_EQ(LooksOverTicks(f, 12), "INNNIIIIINNN");
}

TEST(AnimateSprites, AnotherTokenWhileBlinkingBringsTheSteadyLookBack)
{
    TGameFixture f(5);
    f.StartGame();
    SendGuardsAway(f.S);
    f.S.InvulnTicks = 40;
    // At 4 the blinking would show the normal look, so the 'I' below can come only from the steady
    // phase, which leaves the counter alone.
    f.S.BlinkCounter = 4;
    f.Cell(f.S.StartCol, f.S.StartRow) = CellInvuln;
    EXPECT_EQ(LooksOverTicks(f, 1), "I");
    EXPECT_EQ(f.S.InvulnTicks, 399);
    EXPECT_EQ(f.S.BlinkCounter, 4);
}

}  // namespace tavrix::core
