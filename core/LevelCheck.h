// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Counting a maze the way the level table does, and checking what movement relies on.

#include <array>
#include <span>
#include <string>

#include "core/Levels.h"

namespace tavrix::core {

// One map of a template table: row by row, column by column.
using TMapCells = std::span<const TCellCode, MapCells>;

struct TLevelSummary {
    int StartCol, StartRow, Coins, Bags, Tokens, Floor, Guards;
};

// Passable cells that the player cannot reach from the start cell.
struct TOutsideCells {
    int Bags = 0;
    int Tokens = 0;
    int SealedBags = 0;  // bags without a single passable neighbour
    int Others = 0;      // coins, floor, start: never allowed out there
};

// What a map may keep out of reach; every other passable cell must be reachable.
struct TOutsideAllowance {
    int Bags = 0;
    int Tokens = 0;
    int SealedBags = 0;
};

inline constexpr std::array<TOutsideAllowance, MapCount> OutsideAllowance = [] {
    std::array<TOutsideAllowance, MapCount> allowed{};
    allowed[5] = {38, 0, 0};   // map 6: the two walled-up rows of bags
    allowed[15] = {16, 4, 2};  // map 16: the sealed vaults and the two bags bricked in alone
    return allowed;
}();

TMapCells MapCellsOf(const TLevelTemplates& templates, int level);

// The start is the first start cell in reading order, (-1, -1) when there is none;
// coins count the start cell, which becomes a coin when the level is set up.
TLevelSummary SummarizeMap(TMapCells cells, int guardCount);
TLevelSummary SummarizeLevel(int level);

TOutsideCells CountOutside(TMapCells cells);

// "ok", or the name of the first rule the map breaks: "one-start", "walled-edge",
// "codes", "guard-count", "guard-cell", "guard-slots", "start-has-exit",
// "guard-has-exit", "one-region", "outside-region".
std::string CheckMap(TMapCells cells, int guardCount, const TGuardStarts& starts, const TOutsideAllowance& allowed);
std::string CheckLevel(int level);

}  // namespace tavrix::core
