#include <gtest/gtest.h>

#include <string>

#include "core/Game.h"
#include "core/Geometry.h"
#include "tests/render/Fixtures.h"
#include "tools/sim/DrawingHost.h"

namespace tavrix::render {

namespace {

struct TDrawnGame {
    TDrawnGame() : Host(FixturePictures()), Game(Host, 5)
    {
        Game.RequestNewGame();
        Game.NewGame({});
    }
    sim::TDrawingHost Host;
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

// The look the player was drawn in: 'I' invulnerable, 'N' normal, read off the picture.
char ShownLook(const sim::TDrawingHost& host, const core::TGameState& s)
{
    const QRgb c = host.Presented.pixel(s.Player.X + 1, s.Player.Y + 1);
    return c == qRgb(0, 255, 255) ? 'I' : c == qRgb(255, 0, 0) ? 'N' : '?';
}

// Keeps guards away so that nothing but the blinking decides the look.
void SendGuardsAway(core::TGameState& s)
{
    for (core::TMover& g : s.Guards)
        g.Active = false;
}

}  // namespace

TEST(DrawPlayer, TokenGivesSteadyThenBlinkingThenNormalLook)
{
    TDrawnGame g;
    SendGuardsAway(g.S);
    g.S.Player.Pace = 2;
    g.S.Grid[core::CellIndex(0, g.S.StartCol, g.S.StartRow)] = core::CellInvuln;
    std::string looks;
    for (int tick = 1; tick <= 410; ++tick) {
        g.Game.Tick();
        looks += ShownLook(g.Host, g.S);
    }
    std::string expected(319, 'I');
    for (int cycle = 0; cycle < 8; ++cycle)
        expected += "IIIIINNNNN";
    expected += std::string(11, 'N');
    EXPECT_EQ(looks, expected);
    EXPECT_EQ(g.S.BlinkCounter, 10);
}

TEST(DrawPlayer, BlinkingGoesOnFromWhereTheCounterStood)
{
    TDrawnGame g;
    SendGuardsAway(g.S);
    g.S.Player.Pace = 2;
    g.S.BlinkCounter = 3;
    g.S.InvulnTicks = 82;  // one steady tick, then the blinking phase
    std::string looks;
    for (int tick = 0; tick < 12; ++tick) {
        g.Game.Tick();
        looks += ShownLook(g.Host, g.S);
    }
    EXPECT_EQ(looks, "INNNIIIIINNN");
}

TEST(DrawPlayer, AnotherTokenWhileBlinkingBringsTheSteadyLookBack)
{
    TDrawnGame g;
    SendGuardsAway(g.S);
    g.S.InvulnTicks = 40;
    g.S.BlinkCounter = 4;
    g.S.Grid[core::CellIndex(0, g.S.StartCol, g.S.StartRow)] = core::CellInvuln;
    g.Game.Tick();
    EXPECT_EQ(ShownLook(g.Host, g.S), 'I');
    EXPECT_EQ(g.S.InvulnTicks, 399);
    EXPECT_EQ(g.S.BlinkCounter, 4);
}

TEST(DrawMaze, CoinShowsInTheTickItIsTakenAndIsGoneInTheNext)
{
    TDrawnGame g;
    SendGuardsAway(g.S);
    const int x = core::CellX(g.S.StartCol);
    const int y = core::CellY(g.S.StartRow);
    g.Game.Tick();  // takes the start coin
    EXPECT_EQ(g.Host.Presented.pixel(x + 12, y + 12), qRgb(255, 255, 0));
    EXPECT_EQ(g.Host.Presented.pixel(x + 1, y + 1), qRgb(255, 0, 0));
    g.Game.Tick();
    // The player has moved 4 pixels on; the far corner of the cell is floor now.
    const int dx = g.S.Player.X - x;
    const int dy = g.S.Player.Y - y;
    const QPoint corner(dx > 0 ? x + 1 : x + 14, dy > 0 ? y + 1 : y + 14);
    EXPECT_EQ(g.Host.Presented.pixel(corner), Black);
}

TEST(PresentFrame, MarginStaysBlackThroughPlay)
{
    TDrawnGame g;
    for (int tick = 0; tick < 300 && g.Host.TimerOn(core::TGameTimer::Tick); ++tick) {
        g.Game.Tick();
        for (QPoint p :
             {QPoint(8, 8), QPoint(159, 300), QPoint(640, 399), QPoint(400, 79), QPoint(791, 591), QPoint(400, 400)})
            ASSERT_EQ(g.Host.Presented.pixel(p), Black) << tick;
    }
}

}  // namespace tavrix::render
