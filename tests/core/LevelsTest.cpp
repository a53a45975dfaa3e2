// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/LevelCheck.h"
#include "core/Levels.h"
#include "core/MapText.h"

namespace tavrix::core {

namespace {

// The level table of the game's design: what each map holds, counted by hand.
struct TMapRow {
    int Map;
    int StartCol, StartRow, Coins, Bags, Tokens, Floor;
    int GuardsNormal, GuardsEasy;
};

// Short and the same in every build: the test's name carries the map already.
void PrintTo(const TMapRow& row, std::ostream* out)
{
    *out << "map " << row.Map;
}

// clang-format off
const std::vector<TMapRow> MapTable = {
    // map, start column and row, coins, bags, tokens, floor, guards normal and easy
    {1, 8, 9, 96, 0, 0, 0, 1, 0},
    {2, 13, 14, 135, 0, 1, 0, 2, 1},
    {3, 1, 1, 318, 2, 4, 0, 8, 7},
    {4, 9, 11, 96, 2, 0, 0, 2, 1},
    {5, 15, 6, 136, 4, 0, 0, 2, 1},
    {6, 1, 9, 88, 40, 0, 24, 1, 0},
    {7, 14, 9, 200, 0, 0, 0, 3, 2},
    {8, 10, 18, 125, 2, 1, 0, 3, 2},
    {9, 10, 18, 164, 0, 0, 0, 3, 2},
    {10, 14, 13, 9, 9, 0, 99, 3, 2},
    {11, 15, 18, 148, 4, 0, 88, 4, 3},
    {12, 13, 4, 57, 9, 1, 123, 4, 3},
    {13, 14, 9, 106, 4, 0, 16, 2, 1},
    {14, 1, 9, 88, 40, 0, 43, 3, 2},
    {15, 15, 9, 347, 11, 2, 0, 8, 7},
    {16, 14, 12, 83, 20, 4, 0, 2, 1},
    {17, 14, 11, 130, 4, 0, 0, 3, 2},
    {18, 11, 18, 210, 4, 0, 0, 3, 2},
    {19, 1, 18, 197, 6, 1, 0, 4, 3},
    {20, 14, 11, 175, 4, 0, 0, 4, 3},
    {21, 14, 7, 206, 10, 2, 0, 5, 4},
};
// clang-format on

class TEveryMap : public testing::TestWithParam<TMapRow> {};

TEST_P(TEveryMap, CountsMatchTheLevelTable)
{
    const TMapRow& row = GetParam();
    const TLevelSummary summary = SummarizeLevel(row.Map - 1);
    EXPECT_EQ(summary.StartCol, row.StartCol);
    EXPECT_EQ(summary.StartRow, row.StartRow);
    EXPECT_EQ(summary.Coins, row.Coins);
    EXPECT_EQ(summary.Bags, row.Bags);
    EXPECT_EQ(summary.Tokens, row.Tokens);
    EXPECT_EQ(summary.Floor, row.Floor);
    EXPECT_EQ(summary.Guards, row.GuardsNormal);
    // Easy mode is not in the summary; it is one guard fewer than normal, so map 1 has none.
    EXPECT_EQ(summary.Guards - 1, row.GuardsEasy);
}

TEST_P(TEveryMap, KeepsEveryRuleMovementReliesOn)
{
    // CheckLevel answers with "ok" or the name of a broken rule, so a failure message shows which
    // rule it was.
    EXPECT_EQ(CheckLevel(GetParam().Map - 1), "ok");
}

// The last argument turns the map number into the test name, such as Map7. GoogleTest needs these
// names to be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Catalogue, TEveryMap, testing::ValuesIn(MapTable),
                         [](const testing::TestParamInfo<TMapRow>& info) {
                             return "Map" + std::to_string(info.param.Map);
                         });

// A built-in map copied out so that a case can spoil one thing about it.
struct TDoctoredMap {
    // All members are held by value, so spoiling them never reaches LevelTemplates or LevelInfo,
    // and the next case starts from an unspoilt map.
    std::array<TCellCode, MapCells> Cells;
    int GuardCount;
    TGuardStarts Starts;
    TOutsideAllowance Allowed;

    // Takes the map number counted from 1.
    explicit TDoctoredMap(int map)
        : GuardCount(LevelInfo.GuardCount[map - 1]), Starts(LevelInfo.Starts[map - 1]),
          Allowed(OutsideAllowance[map - 1])
    {
        const TMapCells source = MapCellsOf(LevelTemplates, map - 1);
        std::copy(source.begin(), source.end(), Cells.begin());
    }
    // The index is not checked, so col and row must lie on the map: (5, 10) is cell 10 * 30 + 5 =
    // 305.
    void Set(int col, int row, TCellCode code) { Cells[row * MapCols + col] = code; }
    // Stores the cell as given, even off the map, because some cases need such a guard. The slot
    // itself must be below MaxGuards.
    void MoveGuard(int slot, int col, int row)
    {
        Starts.GuardStartCol[slot] = col;
        Starts.GuardStartRow[slot] = row;
    }
    // Hands over the members as they are now, so the same map can be checked before and after it
    // is spoilt.
    std::string Check() const { return CheckMap(TMapCells(Cells), GuardCount, Starts, Allowed); }
};

// One way to spoil a map and the rule name the check must then give. Name becomes part of the test
// name, so it must be unique and hold only letters, digits or underscores.
struct TBreakCase {
    const char* Name;
    int Map;
    std::function<void(TDoctoredMap&)> Doctor;
    std::string_view Expected;
};

void PrintTo(const TBreakCase& broken, std::ostream* out)
{
    *out << broken.Name;
}

const std::vector<TBreakCase> BreakCases = {
    {"SecondStart", 1, [](TDoctoredMap& m) { m.Set(2, 2, CellStart); }, "one-start"},
    {"NoStart", 1, [](TDoctoredMap& m) { m.Set(8, 9, CellGold); }, "one-start"},
    {"HoleInTopEdge", 3, [](TDoctoredMap& m) { m.Set(5, 0, CellGold); }, "walled-edge"},
    {"FloorInCorner", 15, [](TDoctoredMap& m) { m.Set(29, 19, CellFloor); }, "walled-edge"},
    {"HoleInRightEdge", 2, [](TDoctoredMap& m) { m.Set(29, 14, CellGold); }, "walled-edge"},
    {"HoleInLeftEdgeBesideStart", 6, [](TDoctoredMap& m) { m.Set(0, 9, CellGold); }, "walled-edge"},
    {"UnusedCodeThree", 7, [](TDoctoredMap& m) { m.Set(14, 3, static_cast<TCellCode>(3)); }, "codes"},
    {"NegativeCode", 7, [](TDoctoredMap& m) { m.Set(12, 7, static_cast<TCellCode>(-1)); }, "codes"},
    {"CodeSevenInCorridor", 9, [](TDoctoredMap& m) { m.Set(5, 1, static_cast<TCellCode>(7)); }, "codes"},
    {"NoGuards", 2, [](TDoctoredMap& m) { m.GuardCount = 0; }, "guard-count"},
    {"MoreGuardsThanRecords", 2, [](TDoctoredMap& m) { m.GuardCount = MaxGuards + 1; }, "guard-count"},
    {"GuardInWall", 1, [](TDoctoredMap& m) { m.MoveGuard(0, 12, 16); }, "guard-cell"},
    // Read as a plain index, these two would land on corridor cells (28, 18) and (1, 2).
    {"GuardLeftOfMap", 2, [](TDoctoredMap& m) { m.MoveGuard(0, -2, 19); }, "guard-cell"},
    {"GuardRightOfMap", 2, [](TDoctoredMap& m) { m.MoveGuard(0, MapCols + 1, 1); }, "guard-cell"},
    {"GuardBelowMap", 1, [](TDoctoredMap& m) { m.MoveGuard(0, 12, MapRows); }, "guard-cell"},
    {"SpareSlotFilled", 1, [](TDoctoredMap& m) { m.MoveGuard(1, 12, 17); }, "guard-slots"},
    {"StartWalledIn", 1,
     [](TDoctoredMap& m) {
         m.Set(8, 8, CellWall);
         m.Set(8, 10, CellWall);
     },
     "start-has-exit"},
    {"GuardWalledIn", 1,
     [](TDoctoredMap& m) {
         m.Set(11, 17, CellWall);
         m.Set(13, 17, CellWall);
     },
     "guard-has-exit"},
    {"BridgesCut", 4,
     [](TDoctoredMap& m) {
         m.Set(14, 7, CellWall);
         m.Set(14, 11, CellWall);
     },
     "one-region"},
    {"GuardInSealedPocket", 6, [](TDoctoredMap& m) { m.MoveGuard(0, 5, 3); }, "one-region"},
    {"CoinInSealedPocket", 6, [](TDoctoredMap& m) { m.Set(5, 3, CellGold); }, "one-region"},
    {"FloorInSealedCell", 16, [](TDoctoredMap& m) { m.Set(9, 9, CellFloor); }, "outside-region"},
    {"ThirdBrickedInBag", 16, [](TDoctoredMap& m) { m.Set(5, 10, CellBag); }, "outside-region"},
    {"TokenBrickedIn", 1, [](TDoctoredMap& m) { m.Set(15, 9, CellInvuln); }, "outside-region"},
    {"PocketsWithoutAllowance", 6, [](TDoctoredMap& m) { m.Allowed = {}; }, "outside-region"},
    {"VaultsJudgedAsPockets", 16, [](TDoctoredMap& m) { m.Allowed = OutsideAllowance[5]; }, "outside-region"},
};

class TBrokenMap : public testing::TestWithParam<TBreakCase> {};

TEST_P(TBrokenMap, CheckNamesTheBrokenRule)
{
    const TBreakCase& broken = GetParam();
    TDoctoredMap map(broken.Map);
    // Without this, a rule already broken in the built-in map could pass for the effect of the
    // doctoring.
    ASSERT_EQ(map.Check(), "ok") << "the untouched copy must pass";
    broken.Doctor(map);
    EXPECT_EQ(map.Check(), broken.Expected);
}

INSTANTIATE_TEST_SUITE_P(Doctored, TBrokenMap, testing::ValuesIn(BreakCases),
                         [](const testing::TestParamInfo<TBreakCase>& info) { return info.param.Name; });

// Pins the exact number of items the player cannot walk to. In map 6, the rows of 10 and 9 bags at
// top and bottom are closed off, 38 in all; the other 2 of its 40 bags open onto the corridor. In
// map 16, all four tokens lie outside.
TEST(OutOfReach, OnlyTheDocumentedItemsLieOutsideTheStartRegion)
{
    struct TCase {
        int Map;
        int Bags, Tokens, SealedBags;
    };
    for (const TCase& c : {TCase{6, 38, 0, 0}, TCase{16, 16, 4, 2}}) {
        SCOPED_TRACE("map " + std::to_string(c.Map));
        const TOutsideCells outside = CountOutside(MapCellsOf(LevelTemplates, c.Map - 1));
        EXPECT_EQ(outside.Bags, c.Bags);
        EXPECT_EQ(outside.Tokens, c.Tokens);
        EXPECT_EQ(outside.SealedBags, c.SealedBags);
        // Nothing but bags and tokens may lie outside, so a coin or plain floor there fails.
        EXPECT_EQ(outside.Others, 0);
    }
}

TEST(GuardStarts, MapTwelveStartsAGuardOnItsToken)
{
    const int level = 11;
    int guardsOnToken = 0;
    for (int slot = 0; slot < LevelInfo.GuardCount[level]; ++slot) {
        const int col = LevelInfo.Starts[level].GuardStartCol[slot];
        const int row = LevelInfo.Starts[level].GuardStartRow[slot];
        if (LevelTemplates[level][CellIndex(col, row)] == CellInvuln)
            ++guardsOnToken;
    }
    EXPECT_EQ(guardsOnToken, 1);
}

// A code without a symbol becomes '?', which none of the pictures use, so a stray code shows up as
// a difference.
char SymbolOf(TCellCode code)
{
    switch (code) {
    case CellWall: return '#';
    case CellFloor: return '.';
    case CellGold: return '$';
    case CellStart: return 'P';
    case CellBag: return 'B';
    case CellInvuln: return 'H';
    default: return '?';
    }
}

// Every cell of every map holds the code of the symbol its picture shows there.
TEST(MapText, EverySymbolBecomesItsCode)
{
    for (int level = 0; level < MapCount; ++level) {
        for (int row = 0; row < MapRows; ++row) {
            std::string drawn;
            for (int col = 0; col < MapCols; ++col)
                drawn += SymbolOf(LevelTemplates[level][CellIndex(col, row)]);
            EXPECT_EQ(drawn, MapText[level][row]) << "map " << level + 1 << ", row " << row;
        }
    }
}

}  // namespace

}  // namespace tavrix::core
