// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/sim/Soundness.h"

#include <cstdlib>

#include "core/Geometry.h"

namespace tavrix::sim {

namespace {

bool InMap(int32_t col, int32_t row)
{
    return col >= 0 && col < core::MapCols && row >= 0 && row < core::MapRows;
}

bool Between(int32_t v, int32_t a, int32_t b)
{
    return a <= b ? a <= v && v <= b : b <= v && v <= a;
}

bool PassableCell(const core::TGameState& s, int32_t col, int32_t row)
{
    return InMap(col, row) && core::IsPassable(s.Grid[core::CellIndex(col, row)]);
}

std::string CheckMover(const core::TGameState& s, const core::TMover& m, const std::string& who)
{
    if (m.Pace != 2 && m.Pace != 4 && m.Pace != 8)
        return who + " pace";
    if (!PassableCell(s, m.Col, m.Row))
        return who + " off the floor";
    if (!PassableCell(s, m.TargetCol, m.TargetRow))
        return who + " heading into a wall";
    const bool placed = m.TargetCol == m.Col && m.TargetRow == m.Row;
    const bool neighbour = m.TargetCol == m.Col + core::StepCol(m.Dir) && m.TargetRow == m.Row + core::StepRow(m.Dir);
    if (!placed && !neighbour)
        return who + " target not next in its direction";
    if (!Between(m.X, core::CellX(m.Col), core::CellX(m.TargetCol)) ||
        !Between(m.Y, core::CellY(m.Row), core::CellY(m.TargetRow)))
        return who + " sprite not between its cells";
    if ((m.X - core::CellX(m.Col)) % m.Pace != 0 || (m.Y - core::CellY(m.Row)) % m.Pace != 0)
        return who + " sprite off its pace";
    if (m.TargetX != core::CellX(m.TargetCol) || m.TargetY != core::CellY(m.TargetRow))
        return who + " target pixel";
    if (m.Frame < 0 || m.Frame > 3)
        return who + " frame";
    if (m.AnimAccum < 0 || m.AnimAccum > m.AnimDelay)
        return who + " animation accumulator";
    return {};
}

std::string CheckMovers(const core::TGameState& s)
{
    std::string v = CheckMover(s, s.Player, "player");
    for (int i = 0; i < core::MaxGuards && v.empty(); ++i) {
        const core::TMover& g = s.Guards[i];
        if (!g.Active)
            continue;
        v = CheckMover(s, g, "guard " + std::to_string(i));
        if (v.empty() && (g.AnimDelay < 60 || g.AnimDelay > 359))
            v = "guard " + std::to_string(i) + " animation delay";
    }
    return v;
}

std::string CheckGrid(const core::TGameState& s)
{
    int32_t coins = 0;
    for (int k = 0; k < core::MapCells; ++k) {
        const core::TCellCode c = s.Grid[k];
        if (c == core::CellStart)
            return "start cell left in the grid";
        if (c != core::CellWall && c != core::CellFloor && c != core::CellGold && c != core::CellBag &&
            c != core::CellInvuln)
            return "unknown cell code";
        coins += c == core::CellGold;
    }
    return coins == s.GoldLeft ? std::string{} : "GoldLeft differs from the coins on the map";
}

std::string CheckCounters(const core::TGameState& s)
{
    if (s.Level < 0 || s.Level >= core::MapCount)
        return "level index";
    if (s.LevelsPassed < 0 || s.LevelsPassed % core::MapCount != s.Level)
        return "levels passed against the map";
    if (s.InvulnTicks < 0 || s.InvulnTicks > 400)
        return "invulnerability ticks";
    if (s.BlinkCounter < 1 || s.BlinkCounter > 10)
        return "blink counter";
    // Only a cleared level skips the extra-life test, after at most one coin.
    if (s.BonusCounter < 0 || s.BonusCounter > 1000)
        return "bonus counter";
    if (s.Score < 0 || s.Lives < -1)
        return "score or lives";
    return {};
}

std::string CheckRecorder(const core::TGame& game, const TRecorder& recorder)
{
    const core::TGameState& s = game.State();
    const bool tick = recorder.TimerOn(core::TGameTimer::Tick);
    const bool death = recorder.TimerOn(core::TGameTimer::Death);
    if (game.InProgress() && tick == death)
        return "tick and death timers both on or both off";
    if (!game.InProgress() && (tick || death))
        return "timers running after the game";
    if (recorder.Label(core::TGameLabel::Level) != std::to_string(s.LevelsPassed + 1))
        return "level label";
    if (recorder.Label(core::TGameLabel::Score) != std::to_string(s.Score))
        return "score label";
    const std::string lives = s.Lives < 0 ? "хана" : std::to_string(s.Lives);
    if (recorder.Label(core::TGameLabel::Lives) != lives)
        return "lives label";
    return {};
}

}  // namespace

std::string FindViolation(const core::TGame& game, const TRecorder& recorder)
{
    for (auto check : {CheckMovers, CheckGrid, CheckCounters}) {
        std::string v = check(game.State());
        if (!v.empty())
            return v;
    }
    return CheckRecorder(game, recorder);
}

}  // namespace tavrix::sim
