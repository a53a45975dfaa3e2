// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/LevelCheck.h"

#include <algorithm>
#include <vector>

namespace tavrix::core {

namespace {

struct TCellPos {
    int Col;
    int Row;
};

constexpr std::array<TCellPos, 4> Steps = {{{-1, 0}, {1, 0}, {0, -1}, {0, 1}}};

bool InMap(TCellPos cell)
{
    return cell.Col >= 0 && cell.Col < MapCols && cell.Row >= 0 && cell.Row < MapRows;
}

TCellCode CodeAt(TMapCells cells, TCellPos cell)
{
    return cells[cell.Row * MapCols + cell.Col];
}

bool PassableAt(TMapCells cells, TCellPos cell)
{
    return InMap(cell) && IsPassable(CodeAt(cells, cell));
}

TCellPos CellAt(int index)
{
    return {index % MapCols, index / MapCols};
}

int PassableNeighbours(TMapCells cells, TCellPos cell)
{
    return static_cast<int>(std::count_if(Steps.begin(), Steps.end(), [&](TCellPos step) {
        return PassableAt(cells, {cell.Col + step.Col, cell.Row + step.Row});
    }));
}

int CountCode(TMapCells cells, TCellCode code)
{
    return static_cast<int>(std::count(cells.begin(), cells.end(), code));
}

TCellPos FindStart(TMapCells cells)
{
    const auto start = std::find(cells.begin(), cells.end(), CellStart);
    if (start == cells.end())
        return {-1, -1};
    return CellAt(static_cast<int>(start - cells.begin()));
}

bool OnEdge(TCellPos cell)
{
    return cell.Col == 0 || cell.Col == MapCols - 1 || cell.Row == 0 || cell.Row == MapRows - 1;
}

bool EdgeWalled(TMapCells cells)
{
    for (int index = 0; index < MapCells; ++index) {
        if (OnEdge(CellAt(index)) && cells[index] != CellWall)
            return false;
    }
    return true;
}

bool KnownCode(TCellCode code)
{
    return code == CellWall || code == CellFloor || code == CellGold || code == CellStart || code == CellBag ||
           code == CellInvuln;
}

TCellPos GuardStart(const TGuardStarts& starts, int slot)
{
    return {starts.GuardStartCol[slot], starts.GuardStartRow[slot]};
}

using TRegion = std::array<bool, MapCells>;

// Every cell reachable from origin through passable left, right, up and down neighbours.
TRegion RegionOf(TMapCells cells, TCellPos origin)
{
    TRegion region{};
    if (!PassableAt(cells, origin))
        return region;
    std::vector<TCellPos> pending{origin};
    region[origin.Row * MapCols + origin.Col] = true;
    while (!pending.empty()) {
        const TCellPos cell = pending.back();
        pending.pop_back();
        for (TCellPos step : Steps) {
            const TCellPos next{cell.Col + step.Col, cell.Row + step.Row};
            if (!PassableAt(cells, next) || region[next.Row * MapCols + next.Col])
                continue;
            region[next.Row * MapCols + next.Col] = true;
            pending.push_back(next);
        }
    }
    return region;
}

bool InRegion(const TRegion& region, TCellPos cell)
{
    return InMap(cell) && region[cell.Row * MapCols + cell.Col];
}

TOutsideCells CountOutside(TMapCells cells, const TRegion& region)
{
    TOutsideCells outside;
    for (int index = 0; index < MapCells; ++index) {
        const TCellCode code = cells[index];
        if (!IsPassable(code) || region[index])
            continue;
        if (code == CellBag) {
            ++outside.Bags;
            if (PassableNeighbours(cells, CellAt(index)) == 0)
                ++outside.SealedBags;
        } else if (code == CellInvuln) {
            ++outside.Tokens;
        } else {
            ++outside.Others;
        }
    }
    return outside;
}

bool CoinsAndGuardsReachable(TMapCells cells, int guardCount, const TGuardStarts& starts, const TRegion& region)
{
    for (int index = 0; index < MapCells; ++index) {
        if ((cells[index] == CellGold || cells[index] == CellStart) && !region[index])
            return false;
    }
    for (int slot = 0; slot < guardCount; ++slot) {
        if (!InRegion(region, GuardStart(starts, slot)))
            return false;
    }
    return true;
}

bool WithinAllowance(const TOutsideCells& outside, const TOutsideAllowance& allowed)
{
    return outside.Others == 0 && outside.Bags <= allowed.Bags && outside.Tokens <= allowed.Tokens &&
           outside.SealedBags <= allowed.SealedBags;
}

// The guard table's own rules: a sane count, passable start cells, empty spare slots.
std::string CheckGuardTable(TMapCells cells, int guardCount, const TGuardStarts& starts)
{
    if (guardCount < 1 || guardCount > MaxGuards)
        return "guard-count";
    for (int slot = 0; slot < guardCount; ++slot) {
        if (!PassableAt(cells, GuardStart(starts, slot)))
            return "guard-cell";
    }
    for (int slot = guardCount; slot < MaxGuards; ++slot) {
        if (starts.GuardStartCol[slot] != 0 || starts.GuardStartRow[slot] != 0)
            return "guard-slots";
    }
    return "ok";
}

}  // namespace

TMapCells MapCellsOf(const TLevelTemplates& templates, int level)
{
    return templates[level];
}

TLevelSummary SummarizeMap(TMapCells cells, int guardCount)
{
    const TCellPos start = FindStart(cells);
    return {start.Col,
            start.Row,
            CountCode(cells, CellGold) + CountCode(cells, CellStart),
            CountCode(cells, CellBag),
            CountCode(cells, CellInvuln),
            CountCode(cells, CellFloor),
            guardCount};
}

TLevelSummary SummarizeLevel(int level)
{
    return SummarizeMap(MapCellsOf(LevelTemplates, level), LevelInfo.GuardCount[level]);
}

TOutsideCells CountOutside(TMapCells cells)
{
    return CountOutside(cells, RegionOf(cells, FindStart(cells)));
}

std::string CheckMap(TMapCells cells, int guardCount, const TGuardStarts& starts, const TOutsideAllowance& allowed)
{
    if (CountCode(cells, CellStart) != 1)
        return "one-start";
    if (!EdgeWalled(cells))
        return "walled-edge";
    if (!std::all_of(cells.begin(), cells.end(), KnownCode))
        return "codes";
    if (std::string guards = CheckGuardTable(cells, guardCount, starts); guards != "ok")
        return guards;
    const TCellPos start = FindStart(cells);
    if (PassableNeighbours(cells, start) == 0)
        return "start-has-exit";
    for (int slot = 0; slot < guardCount; ++slot) {
        if (PassableNeighbours(cells, GuardStart(starts, slot)) == 0)
            return "guard-has-exit";
    }
    const TRegion region = RegionOf(cells, start);
    if (!CoinsAndGuardsReachable(cells, guardCount, starts, region))
        return "one-region";
    if (!WithinAllowance(CountOutside(cells, region), allowed))
        return "outside-region";
    return "ok";
}

std::string CheckLevel(int level)
{
    return CheckMap(MapCellsOf(LevelTemplates, level), LevelInfo.GuardCount[level], LevelInfo.Starts[level],
                    OutsideAllowance[level]);
}

}  // namespace tavrix::core
