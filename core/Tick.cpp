// One tick of the rules: the player moves and takes what it reaches, the guards decide and move,
// a touch is tested, and the picture of the tick is drawn and shown.

#include <cstdlib>

#include "core/Game.h"
#include "core/Movement.h"
#include "core/Rules.h"

namespace tavrix::core {

namespace {

bool Touches(const TMover& player, const TMover& guard)
{
    return std::abs(player.X - guard.X) <= TouchDistance && std::abs(player.Y - guard.Y) <= TouchDistance;
}

}  // namespace

void TGame::Tick()
{
    Host.DrawMaze(S);
    if (StandsOnTarget(S.Player)) {
        if (!TakeItems())
            return;
        StepMover(S.Player, S.Grid, S.Level, Random);
    } else {
        GlideMover(S.Player);
    }
    MoveGuards();
    if (S.InvulnTicks > 0)
        --S.InvulnTicks;
    Host.DrawPlayer(S);
    Host.DrawGuards(S);
    Host.PresentFrame();
    HandOver();
}

void TGame::AddPoints(int32_t points)
{
    S.Score += points;
    S.BonusCounter += points;
    ShowNumber(TGameLabel::Score, S.Score);
}

// The last coin ends the level: the next map is set up at once and the tick ends.
void TGame::ClearLevel()
{
    ++S.Level;
    ++S.LevelsPassed;
    ShowNumber(TGameLabel::Level, S.LevelsPassed + 1);
    if (S.Level == MapCount)
        S.Level = 0;
    S.LevelStartPending = true;
    Host.StartEffect(EffectOkLevel);
    StartLevel();
}

// The player's pickups on arriving at its target cell. False when the level is cleared.
bool TGame::TakeItems()
{
    TCellCode& cell = S.Grid[CellIndex(S.Level, S.Player.TargetCol, S.Player.TargetRow)];
    if (cell == CellGold) {
        --S.GoldLeft;
        Host.StartEffect(EffectMoney);
        cell = CellFloor;
        AddPoints(CoinPoints);
    }
    if (S.GoldLeft < 1) {
        ClearLevel();
        return false;
    }
    if (cell == CellBag) {
        Host.StartEffect(EffectMeschok);
        cell = CellFloor;
        AddPoints(BagPoints);
    }
    if (S.BonusCounter > BonusLimit) {
        S.BonusCounter = 0;  // the points above the limit are lost
        ++S.Lives;
        ShowNumber(TGameLabel::Lives, S.Lives);
        Host.StartEffect(EffectLive);
    }
    if (cell == CellInvuln) {
        S.InvulnTicks = InvulnDuration;
        cell = CellFloor;
        Host.StartEffect(EffectHehe);
    }
    return true;
}

// A guard on arriving: now and then a new random wish, now and then a step toward the player.
void TGame::DecideGuard(TMover& guard)
{
    const TMover& player = S.Player;
    if (Happens(Random, GuardChangesWish))
        PickRandomWantDir(guard, Random);
    if (!Happens(Random, GuardGivesChase))
        return;
    switch (RandomBelow(Random, 4)) {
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

void TGame::MoveGuards()
{
    for (TMover& guard : S.Guards) {
        if (!guard.Active)
            continue;
        if (StandsOnTarget(guard)) {
            DecideGuard(guard);
            StepMover(guard, S.Grid, S.Level, Random);
        } else {
            GlideMover(guard);
        }
        if (S.InvulnTicks <= 0 && Touches(S.Player, guard))
            S.PlayerDead = true;
    }
}

// The end of a tick: a touch hands over to the death timer; the first frame of a level is held
// while the level-start effect sounds.
void TGame::HandOver()
{
    if (S.PlayerDead) {
        Host.SwitchTimer(TGameTimer::Tick, false);
        Host.SwitchTimer(TGameTimer::Death, true);
        S.LevelStartPending = true;
    } else if (S.LevelStartPending) {
        S.LevelStartPending = false;
        Host.StartEffect(EffectNewLevel);
    }
}

}  // namespace tavrix::core
