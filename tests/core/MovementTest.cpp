// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <initializer_list>
#include <string_view>
#include <utility>
#include <vector>

#include "core/GameState.h"
#include "core/Geometry.h"
#include "core/Movement.h"

namespace tavrix::core {

namespace {

// A maze drawn from the grid's top-left corner; everything else is wall.
TPlayGrid GridFromText(std::initializer_list<std::string_view> rows)
{
    TPlayGrid grid{};
    int32_t row = 0;
    for (std::string_view text : rows) {
        for (int32_t col = 0; col < static_cast<int32_t>(text.size()); ++col)
            grid[CellIndex(col, row)] = text[col] == '#' ? CellWall : CellFloor;
        ++row;
    }
    return grid;
}

// Cell and target are the same, so the mover counts as arrived at once. PlaceMover must come last,
// as it works out pixels from the cells.
TMover MoverAt(int32_t col, int32_t row, TDirection dir, TDirection want, int32_t pace = 4)
{
    TMover m;
    m.Active = true;
    m.Col = m.TargetCol = col;
    m.Row = m.TargetRow = row;
    m.Dir = dir;
    m.WantDir = want;
    m.Pace = pace;
    PlaceMover(m);
    return m;
}

struct TArrival {
    int32_t Col;
    int32_t Row;
    TDirection Dir;  // direction taken on leaving the cell
    bool operator==(const TArrival&) const = default;
};

// Runs the mover as a tick would and lists its first `count` arrivals.
std::vector<TArrival> Arrivals(TMover& m, const TPlayGrid& grid, TRandom& random, int count)
{
    std::vector<TArrival> arrivals;
    while (static_cast<int>(arrivals.size()) < count) {
        if (StandsOnTarget(m)) {
            StepMover(m, grid, random);
            arrivals.push_back({m.Col, m.Row, m.Dir});
        } else {
            GlideMover(m);
        }
    }
    return arrivals;
}

// A corridor from (1, 1) to (5, 1), with a dead end of one cell at (1, 2).
const TPlayGrid Corridor = GridFromText({
    "#######",
    "#.....#",
    "#.#####",
    "#######",
});

}  // namespace

TEST(Random, BelowZeroIsZeroAndDoesNotAdvance)
{
    TRandom a(42), b(42);
    EXPECT_EQ(RandomBelow(a, 0), 0);
    // Both generators have the same seed, so their next values agree only if the call with 0 drew
    // nothing.
    EXPECT_EQ(a.Next(), b.Next());
}

TEST(Random, BelowStaysInRangeAndCoversIt)
{
    TRandom random(3);
    std::vector<int> seen(6, 0);
    for (int i = 0; i < 6000; ++i) {
        const int32_t v = RandomBelow(random, 6);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 6);
        ++seen[v];
    }
    // An even spread gives 1000 each; 800 leaves room for chance.
    for (int count : seen)
        EXPECT_GT(count, 800);
}

TEST(PlaceMover, MapsCellsToPixels)
{
    TMover m;
    m.Col = 0;
    m.Row = 0;
    m.TargetCol = 29;
    m.TargetRow = 19;
    PlaceMover(m);
    // Cells are 16 pixels wide and high: 160 + 29 * 16 = 624 and 80 + 19 * 16 = 384.
    EXPECT_EQ(std::pair(m.X, m.Y), std::pair(160, 80));
    EXPECT_EQ(std::pair(m.TargetX, m.TargetY), std::pair(624, 384));
}

TEST(StepMover, KeepsDirectionUntilRequestedWayOpensThenKeepsRequest)
{
    TRandom random(1);
    // Down is walled off at columns 5 to 2 and opens only at column 1, where the turn is made.
    TMover m = MoverAt(5, 1, DirLeft, DirDown);
    const auto arrivals = Arrivals(m, Corridor, random, 5);
    const std::vector<TArrival> expected = {
        {5, 1, DirLeft}, {4, 1, DirLeft}, {3, 1, DirLeft}, {2, 1, DirLeft}, {1, 1, DirDown}};
    EXPECT_EQ(arrivals, expected);
    EXPECT_EQ(m.WantDir, DirDown);
}

TEST(StepMover, LeavesADeadEndTheWayItCameAfterRandomTries)
{
    bool sawRefusedDraws = false;
    for (uint32_t seed = 1; seed <= 50; ++seed) {
        TRandom random(seed);
        TMover m = MoverAt(1, 2, DirDown, DirDown);  // bottom of the side branch
        StepMover(m, Corridor, random);
        EXPECT_EQ(m.Dir, DirUp) << "seed " << seed;
        EXPECT_EQ(std::pair(m.TargetCol, m.TargetRow), std::pair(1, 1));
        TRandom probe(seed);
        sawRefusedDraws |= RandomBelow(probe, 4) != DirUp;
    }
    EXPECT_TRUE(sawRefusedDraws);
}

TEST(StepMover, ReversalWaitsForTheNextArrival)
{
    TRandom random(1);
    TMover m = MoverAt(1, 1, DirRight, DirRight);
    StepMover(m, Corridor, random);
    GlideMover(m);
    m.WantDir = DirLeft;
    while (!StandsOnTarget(m)) {
        EXPECT_EQ(m.Dir, DirRight);
        GlideMover(m);
    }
    EXPECT_EQ(m.X, CellX(2));
    StepMover(m, Corridor, random);
    EXPECT_EQ(m.Dir, DirLeft);
    EXPECT_EQ(std::pair(m.TargetCol, m.TargetRow), std::pair(1, 1));
}

TEST(StepMover, ArrivalDoesNotMoveTheSprite)
{
    TRandom random(1);
    TMover m = MoverAt(2, 1, DirRight, DirRight);
    StepMover(m, Corridor, random);
    EXPECT_EQ(std::pair(m.X, m.Y), std::pair(CellX(2), CellY(1)));
    EXPECT_FALSE(StandsOnTarget(m));
}

TEST(GlideMover, CrossingACellTakesSixteenOverPacePlusOneTicks)
{
    const struct {
        int32_t Pace;
        int Ticks;
    } cases[] = {{2, 9}, {4, 5}, {8, 3}};
    const TPlayGrid hall = GridFromText({"##########", "#........#", "##########"});
    for (const auto& c : cases) {
        TRandom random(1);
        TMover m = MoverAt(1, 1, DirRight, DirRight, c.Pace);
        std::vector<int> arrivalTicks;
        for (int tick = 0; arrivalTicks.size() < 3; ++tick) {
            if (StandsOnTarget(m)) {
                StepMover(m, hall, random);
                arrivalTicks.push_back(tick);
            } else {
                GlideMover(m);
            }
        }
        EXPECT_EQ(arrivalTicks[1] - arrivalTicks[0], c.Ticks) << "pace " << c.Pace;
        EXPECT_EQ(arrivalTicks[2] - arrivalTicks[1], c.Ticks) << "pace " << c.Pace;
    }
}

}  // namespace tavrix::core
