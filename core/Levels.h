// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The 21 built-in mazes, the working copy of the one in play, and each maze's guards.

#include <array>
#include <cstdint>

namespace tavrix::core {

// What a cell of a map holds. Passable is anything but a wall; 3 never occurs.
enum class TCellCode : int32_t {
    CellWall = 0,
    CellFloor = 1,  // also what a coin, bag or token becomes once taken
    CellGold = 2,
    CellStart = 4,  // the player's start; a coin once the level is set up
    CellBag = 5,
    CellInvuln = 6,
};
using enum TCellCode;

inline constexpr int MapCount = 21;
inline constexpr int MapRows = 20;
inline constexpr int MapCols = 30;
inline constexpr int MapCells = MapRows * MapCols;
inline constexpr int MaxGuards = 10;

// One map, row by row, column by column: the working copy of the map in play, which play changes.
using TPlayGrid = std::array<TCellCode, MapCells>;
// The built-in maps, map by map, each laid out as the play grid.
using TLevelTemplates = std::array<TPlayGrid, MapCount>;

struct TGuardStarts {
    std::array<int32_t, MaxGuards> GuardStartCol;
    std::array<int32_t, MaxGuards> GuardStartRow;
};

struct TLevelInfo {
    std::array<int32_t, MapCount> GuardCount;
    std::array<TGuardStarts, MapCount> Starts;
};

extern const TLevelTemplates LevelTemplates;
extern const TLevelInfo LevelInfo;

constexpr bool IsPassable(TCellCode code)
{
    return code != CellWall;
}
constexpr int CellIndex(int col, int row)
{
    return row * MapCols + col;
}

}  // namespace tavrix::core
