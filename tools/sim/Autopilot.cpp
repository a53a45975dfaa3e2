#include "tools/sim/Autopilot.h"

#include <array>
#include <vector>

namespace {

constexpr std::array<TDirection, 4> AllDirs = {DirLeft, DirRight, DirUp, DirDown};

int CellKey(int32_t col, int32_t row) { return row * MapCols + col; }

using TCellSet = std::array<bool, MapCells>;

// Cells a careful player keeps out of: where a guard stands or is heading, and next to them.
TCellSet GuardedCells(const TGameState& s)
{
    TCellSet guarded{};
    for (const TMover& g : s.Guards) {
        if (!g.Active)
            continue;
        for (auto [col, row] : {std::pair(g.Col, g.Row), std::pair(g.TargetCol, g.TargetRow)}) {
            guarded[CellKey(col, row)] = true;
            for (TDirection d : AllDirs)
                guarded[CellKey(col + StepCol(d), row + StepRow(d))] = true;
        }
    }
    return guarded;
}

// Breadth-first distance of every passable cell of the current map to its nearest coin, leaving
// out the coin on `skip` and never passing through `avoid`; -1 where no coin is reachable.
std::array<int, MapCells> DistancesToCoins(const TGameState& s, int skip, const TCellSet& avoid)
{
    std::array<int, MapCells> dist;
    dist.fill(-1);
    std::vector<int> queue;
    for (int k = 0; k < MapCells; ++k) {
        if (k != skip && !avoid[k] && s.Grid[s.Level * MapCells + k] == CellGold) {
            dist[k] = 0;
            queue.push_back(k);
        }
    }
    for (size_t i = 0; i < queue.size(); ++i) {
        const int col = queue[i] % MapCols;
        const int row = queue[i] / MapCols;
        for (TDirection d : AllDirs) {
            const int32_t c = col + StepCol(d);
            const int32_t r = row + StepRow(d);
            const int k = CellKey(c, r);
            if (dist[k] < 0 && !avoid[k] && IsPassable(s.Grid[CellIndex(s.Level, c, r)])) {
                dist[k] = dist[queue[i]] + 1;
                queue.push_back(k);
            }
        }
    }
    return dist;
}

// The first steps of the shortest ways to a coin, or nothing when no coin can be reached.
std::vector<TDirection> WaysToCoins(const TGameState& s, const TCellSet& avoid)
{
    const int32_t col = s.Player.TargetCol;
    const int32_t row = s.Player.TargetRow;
    const auto dist = DistancesToCoins(s, CellKey(col, row), avoid);
    int best = -1;
    std::vector<TDirection> ways;
    for (TDirection d : AllDirs) {
        const int k = CellKey(col + StepCol(d), row + StepRow(d));
        if (dist[k] < 0 || (best >= 0 && dist[k] > best))
            continue;
        if (dist[k] != best)
            ways.clear();
        best = dist[k];
        ways.push_back(d);
    }
    return ways;
}

} // namespace

TDirection SteerToNearestCoin(const TGameState& s, TRandom& random)
{
    std::vector<TDirection> ways = WaysToCoins(s, GuardedCells(s));
    if (ways.empty())
        ways = WaysToCoins(s, TCellSet{});
    if (ways.empty())
        return s.Player.WantDir;
    return ways[RandomBelow(random, static_cast<int32_t>(ways.size()))];
}
