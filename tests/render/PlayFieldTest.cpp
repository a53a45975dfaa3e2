// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "core/Geometry.h"
#include "render/PlayField.h"
#include "tests/render/Fixtures.h"

namespace tavrix::render {

namespace {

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
        field.DrawMasked(GuardFrame(1), 300, 200);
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
                 {static_cast<core::TCellCode>(3), Black},
                 {core::CellStart, Black},
                 {core::CellBag, qRgb(255, 0, 255)},
                 {core::CellInvuln, qRgb(32, 32, 255)},
                 {static_cast<core::TCellCode>(7), Black},
                 {static_cast<core::TCellCode>(-1), Black},
                 {static_cast<core::TCellCode>(1000), Black}};
    core::TGameState s;
    s.Level = 3;
    for (int i = 0; i < static_cast<int>(std::size(cases)); ++i)
        s.ShownCells[core::CellIndex(i, 0)] = cases[i].Code;
    TPlayField field(FixturePictures());
    field.Prepare();
    // Yesterday's picture under the maze must not survive.
    FillArea(field.Picture(), QRect(160, 80, 480, 320), qRgb(1, 2, 3));
    field.DrawMaze(s);
    for (int i = 0; i < static_cast<int>(std::size(cases)); ++i)
        EXPECT_EQ(CellColour(field, i, 0), cases[i].Colour) << "code " << static_cast<int>(cases[i].Code);
    EXPECT_EQ(CellColour(field, 0, 1), qRgb(200, 0, 0));  // the rest of map 4 is still wall
    EXPECT_EQ(field.CopyMode(), TCopyMode::SrcCopy);
}

// The picture shows the maze as its tick found it: a coin taken in the tick is still there.
TEST(DrawMaze, DrawsTheCellsOfTheTicksPictureNotThoseOfPlayNow)
{
    core::TGameState s;
    s.ShownCells[core::CellIndex(4, 2)] = core::CellGold;
    s.Grid[core::CellIndex(4, 2)] = core::CellFloor;
    TPlayField field(FixturePictures());
    field.Prepare();
    field.DrawMaze(s);
    EXPECT_EQ(CellColour(field, 4, 2), qRgb(255, 255, 0));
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

TEST(DrawSprites, GuardLiesOverThePlayerWhoShowsAroundIt)
{
    TPlayField field(FixturePictures());
    field.Prepare();
    core::TGameState s;
    s.Player.X = 300;
    s.Player.Y = 200;
    core::TMover& guard = s.Guards[4];
    guard.Active = true;
    guard.X = 304;
    guard.Y = 202;
    s.Guards[2].X = 300;  // inactive: not drawn
    s.Guards[2].Y = 300;
    field.DrawSprites(s);
    const QImage& p = field.Picture();
    EXPECT_EQ(p.pixel(301, 201), qRgb(255, 0, 0));  // only the player there
    EXPECT_EQ(p.pixel(305, 203), qRgb(0, 255, 0));  // both: the guard wins
    EXPECT_EQ(p.pixel(313, 211), qRgb(0, 255, 0));
    EXPECT_EQ(p.pixel(303, 210), Black);
    EXPECT_EQ(p.pixel(301, 301), Black);
}

TEST(DrawSprites, ThePlayerShowsTheLookTheTickChose)
{
    const struct {
        core::TPlayerLook Look;
        QRgb Colour;
    } cases[] = {{core::TPlayerLook::Normal, qRgb(255, 0, 0)}, {core::TPlayerLook::Invulnerable, qRgb(0, 255, 255)}};
    for (const auto& c : cases) {
        TPlayField field(FixturePictures());
        field.Prepare();
        core::TGameState s;
        s.Player.X = 300;
        s.Player.Y = 200;
        s.PlayerLook = c.Look;
        field.DrawSprites(s);
        EXPECT_EQ(field.Picture().pixel(302, 202), c.Colour) << static_cast<int>(c.Look);
    }
}

// Each band of the sheet holds four frames, every image with its mask in the slot beside it.
TEST(SheetFrames, EachSpriteFrameAndLookHasItsPlaceOnTheSheet)
{
    const struct {
        TSheetFrame Frame;
        QPoint Image;
        QPoint Mask;
    } cases[] = {
        {PlayerFrame(0, core::TPlayerLook::Normal), {0, 0}, {16, 0}},
        {PlayerFrame(3, core::TPlayerLook::Normal), {96, 0}, {112, 0}},
        {PlayerFrame(1, core::TPlayerLook::Invulnerable), {32, 48}, {48, 48}},
        {PlayerFrame(2, core::TPlayerLook::Invulnerable), {64, 48}, {80, 48}},
        {GuardFrame(0), {0, 16}, {16, 16}},
        {GuardFrame(3), {96, 16}, {112, 16}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.Frame.Image, QRect(c.Image, QSize(16, 16)));
        EXPECT_EQ(c.Frame.Mask, QRect(c.Mask, QSize(16, 16)));
    }
}

}  // namespace tavrix::render
