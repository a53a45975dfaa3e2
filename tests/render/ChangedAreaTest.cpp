// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "core/Game.h"
#include "tests/render/Fixtures.h"
#include "tools/sim/RedrawCheck.h"

namespace tavrix::render {

namespace {

QRect CellRect(int col, int row)
{
    return {core::CellX(col), core::CellY(row), core::CellSize, core::CellSize};
}

// A field that has drawn a map of walls with one sprite on it, its first changes taken.
struct TDrawnField {
    TDrawnField() : Field(FixturePictures())
    {
        Field.Prepare();
        S.Level = 2;
        Field.DrawMaze(S);
        Field.DrawMasked(GuardFrame(0), core::CellX(5) + 4, core::CellY(3));  // over cells (5,3) and (6,3)
        Field.TakeChanges();
    }
    TPlayField Field;
    core::TGameState S;
};

}  // namespace

TEST(TakeChanges, AfterTheFirstPictureOnlyTheCellsUnderSpritesAndChangedCellsAreRedrawn)
{
    TDrawnField f;
    f.S.ShownCells[core::CellIndex(20, 10)] = core::CellGold;
    f.Field.DrawMaze(f.S);
    f.Field.DrawMasked(GuardFrame(1), core::CellX(5) + 8, core::CellY(3));
    const QRegion expected = QRegion(CellRect(5, 3).united(CellRect(6, 3))) + CellRect(20, 10);
    EXPECT_EQ(f.Field.TakeChanges(), expected);
    EXPECT_EQ(f.Field.Picture().pixel(core::CellX(20) + 8, core::CellY(10) + 8), qRgb(255, 255, 0));
    // Where the sprite stood, the wall is back.
    EXPECT_EQ(f.Field.Picture().pixel(core::CellX(5) + 5, core::CellY(3) + 5), qRgb(200, 0, 0));
    EXPECT_TRUE(f.Field.TakeChanges().isEmpty());
}

TEST(TakeChanges, AnotherMapOrAnInvalidatedFieldIsRedrawnWhole)
{
    const QRegion whole(0, 0, TPlayField::Width, TPlayField::Height);
    TDrawnField another;
    another.S.Level = 3;
    another.Field.DrawMaze(another.S);
    EXPECT_EQ(another.Field.TakeChanges(), whole);

    TDrawnField invalidated;
    invalidated.Field.Invalidate();
    invalidated.Field.DrawMaze(invalidated.S);
    EXPECT_EQ(invalidated.Field.TakeChanges(), whole);
}

TEST(RedrawCheck, OnlyTheChangesPresentedGiveTheWholeRedrawOnEveryMap)
{
    // Fast guards and player for many cells crossed per tick; the check stops at the first map
    // whose picture differs.
    for (int32_t map = 0; map < core::MapCount; ++map) {
        sim::TSoakOptions options;
        options.Seed = 40 + static_cast<uint32_t>(map);
        options.Ticks = 300;
        options.Settings = {8, 8, false};
        options.StartLevel = map;
        const sim::TRedrawReport r = sim::RunRedrawCheck(options, FixturePictures());
        ASSERT_EQ(r.Mismatches, 0) << "map " << map + 1 << ": " << r.FirstMismatch;
        EXPECT_GT(r.Presents, 200) << "map " << map + 1;
        // Far less than the whole maze each tick.
        EXPECT_LT(r.PresentedPixels / r.Presents, core::MazeWidth * core::MazeHeight / 10) << "map " << map + 1;
    }
}

}  // namespace tavrix::render
