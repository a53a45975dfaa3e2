// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// One tick of the rules: the player moves and takes what it reaches, the guards decide and move,
// a touch is tested, the sprites animate, and the tick's picture is sent out to be shown.

#include <cstdlib>

#include "core/Animation.h"
#include "core/Game.h"
#include "core/Movement.h"
#include "core/Rules.h"
#include "core/StateHash.h"

namespace tavrix::core {

namespace {

bool Touches(const TMover& player, const TMover& guard)
{
    return std::abs(player.X - guard.X) <= TouchDistance && std::abs(player.Y - guard.Y) <= TouchDistance;
}

}  // namespace

void TGame::Tick()
{
    const bool checkpoint = GameRecording.AddTick();
    RunTick();
    if (checkpoint)
        GameRecording.Add({TCommand::Checkpoint, HashGameState(GameState) & 0xffffffffu});
}

void TGame::RunTick()
{
    // The picture shows the maze as the tick found it, under the sprites as the tick leaves them.
    GameState.ShownCells = GameState.Grid;
    if (StandsOnTarget(GameState.Player)) {
        if (!TakeItems())
            return;
        StepMover(GameState.Player, GameState.Grid, Random);
    } else {
        GlideMover(GameState.Player);
    }
    MoveGuards();
    if (GameState.InvulnTicks > 0)
        --GameState.InvulnTicks;
    AnimateSprites(GameState);
    Send(TPresentFrame{});
    HandOver();
}

void TGame::AddPoints(int32_t points)
{
    GameState.Score += points;
    GameState.BonusCounter += points;
    ShowNumber(TGameLabel::Score, GameState.Score);
}

// The last coin ends the level: the next map is set up at once and the tick ends.
void TGame::ClearLevel()
{
    ++GameState.Level;
    ++GameState.LevelsPassed;
    ShowNumber(TGameLabel::Level, GameState.LevelsPassed + 1);
    if (GameState.Level == MapCount)
        GameState.Level = 0;
    GameState.LevelStartPending = true;
    StartEffect(EffectOkLevel);
    StartLevel();
}

// The player's pickups on arriving at its target cell. False when the level is cleared.
bool TGame::TakeItems()
{
    TCellCode& cell = GameState.Grid[CellIndex(GameState.Player.TargetCol, GameState.Player.TargetRow)];
    if (cell == CellGold) {
        --GameState.GoldLeft;
        StartEffect(EffectMoney);
        cell = CellFloor;
        AddPoints(CoinPoints);
    }
    if (GameState.GoldLeft < 1) {
        ClearLevel();
        return false;
    }
    if (cell == CellBag) {
        StartEffect(EffectMeschok);
        cell = CellFloor;
        AddPoints(BagPoints);
    }
    if (GameState.BonusCounter > BonusLimit) {
        GameState.BonusCounter = 0;  // the points above the limit are lost
        ++GameState.Lives;
        ShowNumber(TGameLabel::Lives, GameState.Lives);
        StartEffect(EffectLive);
    }
    if (cell == CellInvuln) {
        GameState.InvulnTicks = InvulnDuration;
        cell = CellFloor;
        StartEffect(EffectHehe);
    }
    return true;
}

// A guard on arriving: now and then a new random wish, now and then a step toward the player.
void TGame::DecideGuard(TMover& guard)
{
    const TMover& player = GameState.Player;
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
    for (TMover& guard : GameState.Guards) {
        if (!guard.Active)
            continue;
        if (StandsOnTarget(guard)) {
            DecideGuard(guard);
            StepMover(guard, GameState.Grid, Random);
        } else {
            GlideMover(guard);
        }
        if (GameState.InvulnTicks <= 0 && Touches(GameState.Player, guard))
            GameState.PlayerDead = true;
    }
}

// The end of a tick: a touch hands over to the death timer; the first frame of a level is held
// while the level-start effect sounds.
void TGame::HandOver()
{
    if (GameState.PlayerDead) {
        SwitchTimer(TGameTimer::Tick, false);
        SwitchTimer(TGameTimer::Death, true);
        GameState.LevelStartPending = true;
    } else if (GameState.LevelStartPending) {
        GameState.LevelStartPending = false;
        StartEffect(EffectNewLevel);
    }
}

}  // namespace tavrix::core
