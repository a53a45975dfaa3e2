// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What the menu and the keys of the game window ask of a game.

#include "core/Game.h"

namespace tavrix::core {

void TGame::RequestNewGame()
{
    GameRecording.Begin({Random.Position(), GameState.BlinkCounter, {}});
    GameRecording.Add({TCommand::RequestNewGame});
    GameState.LevelStartPending = true;
    SwitchTimer(TGameTimer::NewGame, true);
}

void TGame::RequestTurn(TDirection dir)
{
    // A key held down repeats: only a turn that changes the wish is worth recording.
    if (GameState.Player.WantDir != dir)
        GameRecording.Add({TCommand::RequestTurn, dir});
    GameState.Player.WantDir = dir;
}

void TGame::TogglePause()
{
    // A game not begun or already over has no tick to stop or start.
    if (!Playing)
        return;
    GameRecording.Add({TCommand::TogglePause});
    SwitchPause();
}

void TGame::SwitchPause()
{
    // Whatever stopped the tick, the key starts it again: during the death pause too.
    const bool paused = TickRuns();
    SwitchTimer(TGameTimer::Tick, !paused);
    Send(TShowPauseBanner{paused});
}

void TGame::PauseGame()
{
    if (!Playing || !TickRuns())
        return;
    GameRecording.Add({TCommand::PauseGame});
    SwitchPause();
}

void TGame::GiveUpLife()
{
    if (!Playing)
        return;
    GameRecording.Add({TCommand::GiveUpLife});
    // The same hand-over as a guard's touch, without the touch: the death timer takes the life.
    SwitchTimer(TGameTimer::Tick, false);
    SwitchTimer(TGameTimer::Death, true);
    GameState.LevelStartPending = true;
}

void TGame::AbandonGame()
{
    GameRecording.Add({TCommand::AbandonGame});
    GameRecording.Finish(TGameEnd::Left, GameState);
    SwitchTimer(TGameTimer::Tick, false);
    // A new-game or death timer still armed would play on behind the menu.
    SwitchTimer(TGameTimer::NewGame, false);
    SwitchTimer(TGameTimer::Death, false);
    Playing = false;
    Send(TReturnToMenu{});
    Send(TShowPauseBanner{false});
}

}  // namespace tavrix::core
