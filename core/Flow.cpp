// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A game from its start to its end: a new game, the set-up of a level, a lost life, the end.

#include "core/Game.h"
#include "core/Movement.h"
#include "core/Rules.h"

namespace tavrix::core {

namespace {

void ResetMover(TMover& m, int32_t animDelay)
{
    m.Dir = DirDown;
    m.WantDir = DirDown;
    m.Frame = 0;
    m.AnimAccum = 0;
    m.AnimDelay = animDelay;
}

void PlaceOn(TMover& m, int32_t col, int32_t row)
{
    m.Col = m.TargetCol = col;
    m.Row = m.TargetRow = row;
    PlaceMover(m);
}

}  // namespace

void TGame::NewGame(const TGameSettings& settings)
{
    GameRecording.AddNewGame(settings);
    GameState.Player.Pace = settings.PlayerPace;
    for (TMover& guard : GameState.Guards)
        guard.Pace = settings.GuardPace;
    GameState.EasyMode = settings.Easy;
    GameState.Level = 0;
    ShowNumber(TGameLabel::Level, GameState.Level + 1);
    GameState.LevelsPassed = 0;
    GameState.Lives = StartLives;
    ShowNumber(TGameLabel::Lives, GameState.Lives);
    GameState.Score = 0;
    ShowNumber(TGameLabel::Score, GameState.Score);
    GameState.BonusCounter = 0;
    GameState.GoldLeft = 0;
    SwitchTimer(TGameTimer::NewGame, false);
    Playing = true;
    StartLevel();
}

void TGame::StartAtLevel(int32_t level)
{
    GameRecording.Drop();
    GameState.Level = level;
    GameState.LevelsPassed = level;
    ShowNumber(TGameLabel::Level, GameState.LevelsPassed + 1);
    GameState.GoldLeft = 0;
    StartLevel();
}

void TGame::StartLevel()
{
    ResetMovers();
    SwitchTimer(TGameTimer::Tick, false);
    GameState.InvulnTicks = 0;
    GameState.PlayerDead = false;
    if (GameState.GoldLeft > 0) {
        // Restart after a death: what was taken stays taken.
        PlaceOn(GameState.Player, GameState.StartCol, GameState.StartRow);
        PickRandomWantDir(GameState.Player, Random);
    } else {
        GameState.Grid = LevelTemplates[GameState.Level];
        ScatterRandomBags();
        ScanFreshLevel();
    }
    PlaceGuards();
    SwitchTimer(TGameTimer::Tick, true);
}

void TGame::ResetMovers()
{
    GameState.Player.Active = true;
    ResetMover(GameState.Player, PlayerAnimDelay);
    for (TMover& guard : GameState.Guards) {
        guard.Active = false;
        ResetMover(guard, RandomBelow(Random, GuardAnimDelaySpan) + GuardAnimDelayMin);
    }
}

// Up to six coins or floor cells of a fresh level turned into bags.
void TGame::ScatterRandomBags()
{
    if (!Happens(Random, RandomBagsOnLevel))
        return;
    for (int i = 0; i < RandomBagTries; ++i) {
        const int32_t col = RandomBelow(Random, MapCols);
        const int32_t row = RandomBelow(Random, MapRows);
        TCellCode& cell = GameState.Grid[CellIndex(col, row)];
        if (cell != CellWall && cell != CellStart && cell != CellInvuln)
            cell = CellBag;
    }
}

// Counts the coins and puts the player on the start cell, which becomes a coin.
void TGame::ScanFreshLevel()
{
    for (int32_t row = 0; row < MapRows; ++row) {
        for (int32_t col = 0; col < MapCols; ++col) {
            TCellCode& cell = GameState.Grid[CellIndex(col, row)];
            if (cell == CellGold)
                ++GameState.GoldLeft;
            if (cell == CellStart) {
                GameState.StartCol = col;
                GameState.StartRow = row;
                PlaceOn(GameState.Player, col, row);
                PickRandomWantDir(GameState.Player, Random);
                cell = CellGold;
                ++GameState.GoldLeft;
            }
        }
    }
}

void TGame::PlaceGuards()
{
    const TGuardStarts& starts = LevelInfo.Starts[GameState.Level];
    // The easy game leaves out the last guard of the map's list.
    const int32_t guards = LevelInfo.GuardCount[GameState.Level] - (GameState.EasyMode ? 1 : 0);
    for (int32_t i = 0; i < guards; ++i) {
        TMover& guard = GameState.Guards[i];
        PlaceOn(guard, starts.GuardStartCol[i], starts.GuardStartRow[i]);
        guard.Active = true;
        guard.Frame = RandomBelow(Random, 4);
        PickRandomWantDir(guard, Random);
    }
}

void TGame::OnPlayerDeath()
{
    GameRecording.Add({TCommand::OnPlayerDeath});
    SwitchTimer(TGameTimer::Death, false);
    --GameState.Lives;
    ShowNumber(TGameLabel::Lives, GameState.Lives);
    if (GameState.Lives < 0) {
        ShowLabel(TGameLabel::Lives, "хана");
        StartEffect(EffectHana);
        StartEffect(EffectHana1);
        FinishGame();
    } else {
        StartEffect(EffectAi);
        StartEffect(EffectSmeh);
        StartLevel();
    }
}

void TGame::FinishGame()
{
    SwitchTimer(TGameTimer::Tick, false);
    Playing = false;
    GameRecording.Finish(TGameEnd::Over, GameState);
    Send(TGameOver{GameState.LevelsPassed, GameState.Score});
}

}  // namespace tavrix::core
