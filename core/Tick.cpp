#include <cstdlib>

#include "core/Game.h"
#include "core/Movement.h"

namespace tavrix::core {

namespace {

constexpr int32_t CoinPoints = 1;
constexpr int32_t BagPoints = 100;
constexpr int32_t BonusLimit = 999;
constexpr int32_t TouchDistance = 12;

void AddPoints(TGame& game, int32_t points)
{
    game.State.Score += points;
    game.State.BonusCounter += points;
    ShowNumber(game, TGameLabel::Score, game.State.Score);
}

// The last coin ends the level: the next map is set up at once and the tick ends.
void ClearLevel(TGame& game)
{
    TGameState& s = game.State;
    ++s.Level;
    ++s.LevelsPassed;
    ShowNumber(game, TGameLabel::Level, s.LevelsPassed + 1);
    if (s.Level == MapCount)
        s.Level = 0;
    s.LevelStartPending = true;
    game.Host.StartEffect(EffectOkLevel);
    StartLevel(game);
}

// The player's pickups on arriving at its target cell. Returns false when the level is cleared.
bool TakeItems(TGame& game)
{
    TGameState& s = game.State;
    TCellCode& cell = s.Grid[CellIndex(s.Level, s.Player.TargetCol, s.Player.TargetRow)];
    if (cell == CellGold) {
        --s.GoldLeft;
        game.Host.StartEffect(EffectMoney);
        cell = CellFloor;
        AddPoints(game, CoinPoints);
    }
    if (s.GoldLeft < 1) {
        ClearLevel(game);
        return false;
    }
    if (cell == CellBag) {
        game.Host.StartEffect(EffectMeschok);
        cell = CellFloor;
        AddPoints(game, BagPoints);
    }
    if (s.BonusCounter > BonusLimit) {
        s.BonusCounter = 0;  // the points above the limit are lost
        ++s.Lives;
        ShowNumber(game, TGameLabel::Lives, s.Lives);
        game.Host.StartEffect(EffectLive);
    }
    if (cell == CellInvuln) {
        s.InvulnTicks = InvulnDuration;
        cell = CellFloor;
        game.Host.StartEffect(EffectHehe);
    }
    return true;
}

// A guard on arriving: now and then a new random wish, now and then a step toward the player.
void DecideGuard(TGame& game, TMover& guard)
{
    const TMover& player = game.State.Player;
    if (RandomBelow(game.Random, 6) == 4)
        PickRandomWantDir(guard, game.Random);
    if (RandomBelow(game.Random, 100) != 30)
        return;
    switch (RandomBelow(game.Random, 4)) {
    case 0:
        if (guard.Col < player.Col)
            guard.WantDir = DirRight;
        break;
    case 1:
        if (guard.Col > player.Col)
            guard.WantDir = DirLeft;
        break;
    case 2:
        if (guard.Row > player.Row)
            guard.WantDir = DirUp;
        break;
    case 3:
        if (guard.Row < player.Row)
            guard.WantDir = DirDown;
        break;
    }
}

bool Touches(const TMover& player, const TMover& guard)
{
    return std::abs(player.X - guard.X) <= TouchDistance && std::abs(player.Y - guard.Y) <= TouchDistance;
}

void MoveGuards(TGame& game)
{
    TGameState& s = game.State;
    for (TMover& guard : s.Guards) {
        if (!guard.Active)
            continue;
        if (StandsOnTarget(guard)) {
            DecideGuard(game, guard);
            StepMover(guard, s.Grid, s.Level, game.Random);
        } else {
            GlideMover(guard);
        }
        if (s.InvulnTicks <= 0 && Touches(s.Player, guard))
            s.PlayerDead = true;
    }
}

}  // namespace

void TimerGameTimer(TGame& game)
{
    TGameState& s = game.State;
    game.Host.DrawMaze(s);
    if (StandsOnTarget(s.Player)) {
        if (!TakeItems(game))
            return;
        StepMover(s.Player, s.Grid, s.Level, game.Random);
    } else {
        GlideMover(s.Player);
    }
    MoveGuards(game);
    if (s.InvulnTicks > 0)
        --s.InvulnTicks;
    game.Host.DrawPlayer(s);
    game.Host.DrawGuards(s);
    game.Host.PresentFrame();
    if (s.PlayerDead) {
        game.Host.SwitchTimer(TGameTimer::Tick, false);
        game.Host.SwitchTimer(TGameTimer::Death, true);
        s.LevelStartPending = true;
    } else if (s.LevelStartPending) {
        s.LevelStartPending = false;
        game.Host.StartEffect(EffectNewLevel);
    }
}

}  // namespace tavrix::core
