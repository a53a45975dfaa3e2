#include <gtest/gtest.h>

#include "core/Geometry.h"
#include "render/PlayField.h"
#include "tests/render/Fixtures.h"

namespace tavrix::render {

namespace {

core::TGameState StateWithCells(std::initializer_list<std::pair<int, core::TCellCode>> cells)
{
    core::TGameState s;
    s.Level = 3;
    for (auto [col, code] : cells)
        s.Grid[core::CellIndex(3, col, 0)] = code;
    return s;
}

QRgb CellColour(const TPlayField& field, int col, int row)
{
    return field.Picture().pixel(core::CellX(col) + 8, core::CellY(row) + 8);
}

}  // namespace

TEST(DrawMasked, ShowsTheImageInsideTheMaskAndKeepsAnyBackground)
{
    const QRgb backgrounds[] = {Black, White, qRgb(200, 0, 0), qRgb(12, 200, 77)};
    for (QRgb background : backgrounds) {
        TPlayField field(FixturePictures());
        field.Prepare();
        FillArea(field.Picture(), QRect(0, 0, 800, 600), background);
        std::array<core::TSpriteFrame, 4> frames;
        FillFrameSet(core::TFrameSet::Guard, field.Sheet(), frames);
        field.DrawMasked(frames[1], 300, 200);
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x)
                ASSERT_EQ(field.Picture().pixel(300 + x, 200 + y), x < 10 && y < 10 ? qRgb(0, 255, 0) : background)
                    << x << "," << y;
        EXPECT_EQ(field.Picture().pixel(299, 200), background);
        EXPECT_EQ(field.CopyMode(), TCopyMode::SrcPaint);
    }
}

TEST(DrawMaze, EachCellCodeShowsItsTileOrStaysBlack)
{
    const struct {
        core::TCellCode Code;
        QRgb Colour;
    } cases[] = {{core::CellWall, qRgb(200, 0, 0)},
                 {core::CellFloor, Black},
                 {core::CellGold, qRgb(255, 255, 0)},
                 {3, Black},
                 {core::CellStart, Black},
                 {core::CellBag, qRgb(255, 0, 255)},
                 {core::CellInvuln, qRgb(32, 32, 255)},
                 {7, Black},
                 {-1, Black},
                 {1000, Black}};
    core::TGameState s;
    s.Level = 3;
    for (int i = 0; i < static_cast<int>(std::size(cases)); ++i)
        s.Grid[core::CellIndex(3, i, 0)] = cases[i].Code;
    TPlayField field(FixturePictures());
    field.Prepare();
    // Yesterday's picture under the maze must not survive.
    FillArea(field.Picture(), QRect(160, 80, 480, 320), qRgb(1, 2, 3));
    field.DrawMaze(s);
    for (int i = 0; i < static_cast<int>(std::size(cases)); ++i)
        EXPECT_EQ(CellColour(field, i, 0), cases[i].Colour) << "code " << cases[i].Code;
    EXPECT_EQ(CellColour(field, 0, 1), qRgb(200, 0, 0));  // the rest of map 4 is still wall
    EXPECT_EQ(field.CopyMode(), TCopyMode::SrcCopy);
}

TEST(DrawMaze, DrawsOnlyTheCurrentMap)
{
    core::TGameState s = StateWithCells({{0, core::CellGold}});
    s.Grid[core::CellIndex(2, 0, 0)] = core::CellBag;
    TPlayField field(FixturePictures());
    field.Prepare();
    field.DrawMaze(s);
    EXPECT_EQ(CellColour(field, 0, 0), qRgb(255, 255, 0));
}

TEST(DrawMaze, BorderCornersShowTheTopAndBottomStripAndTheMarginIsBlack)
{
    TPlayFieldPictures pictures = FixturePictures();
    const QImage ornV = pictures.OrnV;
    const QImage ornB = pictures.OrnB;
    TPlayField field(std::move(pictures));
    field.Prepare();
    field.DrawMaze(core::TGameState{});
    const QImage& p = field.Picture();
    const struct {
        QPoint At;
        QRgb Expected;
    } cases[] = {
        {{0, 0}, ornV.pixel(0, 0)},
        {{7, 7}, ornV.pixel(7, 7)},
        {{799, 0}, ornV.pixel(15, 0)},
        {{795, 597}, ornV.pixel(11, 5)},
        {{0, 599}, ornV.pixel(0, 7)},
        {{3, 8}, ornB.pixel(3, 8)},
        {{2, 100}, ornB.pixel(2, 4)},
        {{797, 100}, ornB.pixel(5, 4)},
        {{799, 591}, ornB.pixel(7, 15)},
        {{400, 4}, ornV.pixel(0, 4)},
        {{8, 8}, Black},
        {{159, 300}, Black},
        {{400, 79}, Black},
        {{640, 300}, Black},
        {{400, 400}, Black},
        {{791, 591}, Black},
    };
    for (const auto& c : cases)
        EXPECT_EQ(p.pixel(c.At), c.Expected) << c.At.x() << "," << c.At.y();
}

TEST(AdvanceAnimation, FrameChangesEveryNthTickByDelay)
{
    const struct {
        int32_t Delay;
        int Period;
    } cases[] = {{2, 1}, {51, 1}, {52, 2}, {60, 2}, {103, 2}, {104, 3}, {311, 6}, {312, 7}, {359, 7}};
    for (const auto& c : cases) {
        core::TMover m;
        m.AnimDelay = c.Delay;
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

TEST(DrawGuards, GuardLiesOverThePlayerWhoShowsAroundIt)
{
    TPlayField field(FixturePictures());
    field.Prepare();
    core::TGameState s;
    FillFrameSet(core::TFrameSet::PlayerNormal, field.Sheet(), s.Player.Frames);
    FillFrameSet(core::TFrameSet::PlayerInvuln, field.Sheet(), s.InvulnFrames);
    s.Player.X = 300;
    s.Player.Y = 200;
    s.Player.AnimDelay = 2;
    core::TMover& guard = s.Guards[4];
    FillFrameSet(core::TFrameSet::Guard, field.Sheet(), guard.Frames);
    guard.Active = true;
    guard.X = 304;
    guard.Y = 202;
    guard.AnimDelay = 100;
    s.Guards[2].Frames = guard.Frames;  // inactive: neither drawn nor animated
    s.Guards[2].X = 300;
    s.Guards[2].Y = 300;
    DrawPlayer(s, field);
    DrawGuards(s, field);
    const QImage& p = field.Picture();
    EXPECT_EQ(p.pixel(301, 201), qRgb(255, 0, 0));  // only the player there
    EXPECT_EQ(p.pixel(305, 203), qRgb(0, 255, 0));  // both: the guard wins
    EXPECT_EQ(p.pixel(313, 211), qRgb(0, 255, 0));
    EXPECT_EQ(p.pixel(303, 210), Black);
    EXPECT_EQ(p.pixel(301, 301), Black);
    EXPECT_EQ(s.Player.Frame, 1);
    EXPECT_EQ(guard.AnimAccum, 52);
    EXPECT_EQ(s.Guards[2].AnimAccum, 0);
}

}  // namespace tavrix::render
