// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/Movement.h"

#include "core/Geometry.h"

namespace tavrix::core {

namespace {

bool CellIsPassable(const TPlayGrid& grid, int32_t col, int32_t row)
{
    return IsPassable(grid[CellIndex(col, row)]);
}

TDirection RandomDirection(TRandom& random)
{
    return static_cast<TDirection>(RandomBelow(random, 4));
}

}  // namespace

void PlaceMover(TMover& m)
{
    m.X = CellX(m.Col);
    m.Y = CellY(m.Row);
    m.TargetX = CellX(m.TargetCol);
    m.TargetY = CellY(m.TargetRow);
}

bool StandsOnTarget(const TMover& m)
{
    return m.X == m.TargetX && m.Y == m.TargetY;
}

void PickRandomDir(TMover& m, TRandom& random)
{
    m.Dir = RandomDirection(random);
}

void PickRandomWantDir(TMover& m, TRandom& random)
{
    m.WantDir = RandomDirection(random);
}

void StepMover(TMover& m, const TPlayGrid& grid, TRandom& random)
{
    m.Col = m.TargetCol;
    m.Row = m.TargetRow;
    // The look-ahead cell of the requested turn.
    const int32_t probeCol = m.Col + StepCol(m.WantDir);
    const int32_t probeRow = m.Row + StepRow(m.WantDir);
    if (CellIsPassable(grid, probeCol, probeRow))
        m.Dir = m.WantDir;
    // Every cell a mover can stand on has an open neighbour, so this ends.
    for (;;) {
        m.TargetCol = m.Col + StepCol(m.Dir);
        m.TargetRow = m.Row + StepRow(m.Dir);
        PlaceMover(m);
        if (CellIsPassable(grid, m.TargetCol, m.TargetRow))
            return;
        PickRandomDir(m, random);
    }
}

void GlideMover(TMover& m)
{
    switch (m.Dir) {
    case DirLeft: m.X -= m.Pace; break;
    case DirRight: m.X += m.Pace; break;
    case DirUp: m.Y -= m.Pace; break;
    case DirDown: m.Y += m.Pace; break;
    }
}

}  // namespace tavrix::core
