// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "core/Game.h"
#include "core/Geometry.h"
#include "tests/render/Fixtures.h"
#include "tools/sim/DrawingRecorder.h"

namespace tavrix::render {

namespace {

// A game whose every picture is drawn and presented, as the game window would.
struct TDrawnGame {
    TDrawnGame() : Game(5)
    {
        Game.RequestNewGame();
        Game.NewGame({});
        Recorder.Take(Game);
    }

    void Tick()
    {
        Game.Tick();
        Recorder.Take(Game);
    }

    sim::TDrawingRecorder Recorder{FixturePictures()};
    core::TGame Game;
    // The scene under test: these tests set situations up in it directly.
    core::TGameState& S = SceneOf(Game);

    static core::TGameState& SceneOf(core::TGame& game)
    {
        core::TGameState* scene = nullptr;
        game.Arrange([&scene](core::TGameState& state) { scene = &state; });
        return *scene;
    }
};

void SendGuardsAway(core::TGameState& s)
{
    for (core::TMover& g : s.Guards)
        g.Active = false;
}

}  // namespace

TEST(DrawMaze, CoinShowsInTheTickItIsTakenAndIsGoneInTheNext)
{
    TDrawnGame g;
    SendGuardsAway(g.S);
    const int x = core::CellX(g.S.StartCol);
    const int y = core::CellY(g.S.StartRow);
    g.Tick();  // takes the start coin
    EXPECT_EQ(g.Recorder.Presented.pixel(x + 12, y + 12), qRgb(255, 255, 0));
    EXPECT_EQ(g.Recorder.Presented.pixel(x + 1, y + 1), qRgb(255, 0, 0));
    g.Tick();
    // The player has moved 4 pixels on; the far corner of the cell is floor now.
    const int dx = g.S.Player.X - x;
    const int dy = g.S.Player.Y - y;
    const QPoint corner(dx > 0 ? x + 1 : x + 14, dy > 0 ? y + 1 : y + 14);
    EXPECT_EQ(g.Recorder.Presented.pixel(corner), Black);
}

TEST(PresentFrame, MarginStaysBlackThroughPlay)
{
    TDrawnGame g;
    for (int tick = 0; tick < 300 && g.Recorder.TimerOn(core::TGameTimer::Tick); ++tick) {
        g.Tick();
        for (QPoint p :
             {QPoint(8, 8), QPoint(159, 300), QPoint(640, 399), QPoint(400, 79), QPoint(791, 591), QPoint(400, 400)})
            ASSERT_EQ(g.Recorder.Presented.pixel(p), Black) << tick;
    }
}

}  // namespace tavrix::render
