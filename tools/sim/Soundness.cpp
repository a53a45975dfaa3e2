#include "tools/sim/Soundness.h"

#include <cstdlib>

namespace {

bool InMap(int32_t col, int32_t row) { return col >= 0 && col < MapCols && row >= 0 && row < MapRows; }

bool Between(int32_t v, int32_t a, int32_t b) { return a <= b ? a <= v && v <= b : b <= v && v <= a; }

bool PassableCell(const TGameState& s, int32_t col, int32_t row)
{
    return InMap(col, row) && IsPassable(s.Grid[CellIndex(s.Level, col, row)]);
}

std::string CheckMover(const TGameState& s, const TMover& m, const std::string& who)
{
    if (m.Pace != 2 && m.Pace != 4 && m.Pace != 8)
        return who + " pace";
    if (!PassableCell(s, m.Col, m.Row))
        return who + " off the floor";
    if (!PassableCell(s, m.TargetCol, m.TargetRow))
        return who + " heading into a wall";
    const bool placed = m.TargetCol == m.Col && m.TargetRow == m.Row;
    const bool neighbour = m.TargetCol == m.Col + StepCol(m.Dir) && m.TargetRow == m.Row + StepRow(m.Dir);
    if (!placed && !neighbour)
        return who + " target not next in its direction";
    if (!Between(m.X, CellX(m.Col), CellX(m.TargetCol)) || !Between(m.Y, CellY(m.Row), CellY(m.TargetRow)))
        return who + " sprite not between its cells";
    if ((m.X - CellX(m.Col)) % m.Pace != 0 || (m.Y - CellY(m.Row)) % m.Pace != 0)
        return who + " sprite off its pace";
    if (m.TargetX != CellX(m.TargetCol) || m.TargetY != CellY(m.TargetRow))
        return who + " target pixel";
    if (m.Frame < 0 || m.Frame > 3)
        return who + " frame";
    if (m.AnimAccum < 0 || m.AnimAccum > m.AnimDelay)
        return who + " animation accumulator";
    return {};
}

std::string CheckMovers(const TGameState& s)
{
    std::string v = CheckMover(s, s.Player, "player");
    for (int i = 0; i < MaxGuards && v.empty(); ++i) {
        const TMover& g = s.Guards[i];
        if (!g.Active)
            continue;
        v = CheckMover(s, g, "guard " + std::to_string(i));
        if (v.empty() && (g.AnimDelay < 60 || g.AnimDelay > 359))
            v = "guard " + std::to_string(i) + " animation delay";
    }
    return v;
}

std::string CheckGrid(const TGameState& s)
{
    int32_t coins = 0;
    for (int k = 0; k < MapCells; ++k) {
        const TCellCode c = s.Grid[s.Level * MapCells + k];
        if (c == CellStart)
            return "start cell left in the grid";
        if (c != CellWall && c != CellFloor && c != CellGold && c != CellBag && c != CellInvuln)
            return "unknown cell code";
        coins += c == CellGold;
    }
    return coins == s.GoldLeft ? std::string{} : "GoldLeft differs from the coins on the map";
}

std::string CheckCounters(const TGameState& s)
{
    if (s.Level < 0 || s.Level >= MapCount)
        return "level index";
    if (s.LevelsPassed < 0 || s.LevelsPassed % MapCount != s.Level)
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

std::string CheckHost(const TGame& game, const TRecordingHost& host)
{
    const TGameState& s = game.State;
    const bool tick = host.TimerOn(TGameTimer::Tick);
    const bool death = host.TimerOn(TGameTimer::Death);
    if (game.InProgress && tick == death)
        return "tick and death timers both on or both off";
    if (!game.InProgress && (tick || death))
        return "timers running after the game";
    if (host.Label(TGameLabel::Level) != std::to_string(s.LevelsPassed + 1))
        return "level label";
    if (host.Label(TGameLabel::Score) != std::to_string(s.Score))
        return "score label";
    const std::string lives = s.Lives < 0 ? "хана" : std::to_string(s.Lives);
    if (host.Label(TGameLabel::Lives) != lives)
        return "lives label";
    return {};
}

} // namespace

std::string FindViolation(const TGame& game, const TRecordingHost& host)
{
    for (auto check : {CheckMovers, CheckGrid, CheckCounters}) {
        std::string v = check(game.State);
        if (!v.empty())
            return v;
    }
    return CheckHost(game, host);
}
