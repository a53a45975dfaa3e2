// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/sim/Autopilot.h"

#include <array>
#include <vector>

namespace tavrix::sim {

namespace {

constexpr std::array<core::TDirection, 4> AllDirs = {core::DirLeft, core::DirRight, core::DirUp, core::DirDown};

int CellKey(int32_t col, int32_t row)
{
    return core::CellIndex(col, row);
}

using TCellSet = std::array<bool, core::MapCells>;

// Cells a careful player keeps out of: where a guard stands or is heading, and next to them.
TCellSet GuardedCells(const core::TGameState& s)
{
    TCellSet guarded{};
    for (const core::TMover& g : s.Guards) {
        if (!g.Active)
            continue;
        for (auto [col, row] : {std::pair(g.Col, g.Row), std::pair(g.TargetCol, g.TargetRow)}) {
            guarded[CellKey(col, row)] = true;
            for (core::TDirection d : AllDirs)
                guarded[CellKey(col + core::StepCol(d), row + core::StepRow(d))] = true;
        }
    }
    return guarded;
}

// Breadth-first distance of every passable cell of the current map to its nearest coin, leaving
// out the coin on `skip` and never passing through `avoid`; -1 where no coin is reachable.
std::array<int, core::MapCells> DistancesToCoins(const core::TGameState& s, int skip, const TCellSet& avoid)
{
    std::array<int, core::MapCells> dist;
    dist.fill(-1);
    std::vector<int> queue;
    for (int k = 0; k < core::MapCells; ++k) {
        if (k != skip && !avoid[k] && s.Grid[k] == core::CellGold) {
            dist[k] = 0;
            queue.push_back(k);
        }
    }
    for (size_t i = 0; i < queue.size(); ++i) {
        const int col = queue[i] % core::MapCols;
        const int row = queue[i] / core::MapCols;
        for (core::TDirection d : AllDirs) {
            const int32_t c = col + core::StepCol(d);
            const int32_t r = row + core::StepRow(d);
            const int k = CellKey(c, r);
            if (dist[k] < 0 && !avoid[k] && core::IsPassable(s.Grid[core::CellIndex(c, r)])) {
                dist[k] = dist[queue[i]] + 1;
                queue.push_back(k);
            }
        }
    }
    return dist;
}

// The first steps of the shortest ways to a coin, or nothing when no coin can be reached.
std::vector<core::TDirection> WaysToCoins(const core::TGameState& s, const TCellSet& avoid)
{
    const int32_t col = s.Player.TargetCol;
    const int32_t row = s.Player.TargetRow;
    const auto dist = DistancesToCoins(s, CellKey(col, row), avoid);
    int best = -1;
    std::vector<core::TDirection> ways;
    for (core::TDirection d : AllDirs) {
        const int k = CellKey(col + core::StepCol(d), row + core::StepRow(d));
        if (dist[k] < 0 || (best >= 0 && dist[k] > best))
            continue;
        if (dist[k] != best)
            ways.clear();
        best = dist[k];
        ways.push_back(d);
    }
    return ways;
}

}  // namespace

core::TDirection SteerToNearestCoin(const core::TGameState& s, core::TRandom& random)
{
    std::vector<core::TDirection> ways = WaysToCoins(s, GuardedCells(s));
    if (ways.empty())
        ways = WaysToCoins(s, TCellSet{});
    if (ways.empty())
        return s.Player.WantDir;
    return ways[core::RandomBelow(random, static_cast<int32_t>(ways.size()))];
}

}  // namespace tavrix::sim
