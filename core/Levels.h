#pragma once
// The 21 built-in mazes, the working copy that play changes, and each maze's guards.

#include <array>
#include <cstdint>

namespace tavrix::core {

using TCellCode = int32_t;
inline constexpr TCellCode CellWall = 0;
inline constexpr TCellCode CellFloor = 1;
inline constexpr TCellCode CellGold = 2;
inline constexpr TCellCode CellStart = 4;
inline constexpr TCellCode CellBag = 5;
inline constexpr TCellCode CellInvuln = 6;

inline constexpr int MapCount = 21;
inline constexpr int MapRows = 20;
inline constexpr int MapCols = 30;
inline constexpr int MapCells = MapRows * MapCols;
inline constexpr int MaxGuards = 10;

// Map by map, row by row, column by column: element m*600 + r*30 + c.
using TLevelTemplates = std::array<TCellCode, MapCount * MapCells>;
using TPlayGrid = TLevelTemplates;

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
constexpr int CellIndex(int level, int col, int row)
{
    return level * MapCells + row * MapCols + col;
}

}  // namespace tavrix::core
