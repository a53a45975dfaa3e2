// What the menu and the keys of the game window ask of a game.

#include "core/Game.h"

namespace tavrix::core {

void TGame::RequestNewGame()
{
    GameState.LevelStartPending = true;
    SwitchTimer(TGameTimer::NewGame, true);
}

void TGame::RequestTurn(TDirection dir)
{
    GameState.Player.WantDir = dir;
}

void TGame::TogglePause()
{
    // A game not begun or already over has no tick to stop or start.
    if (!Playing)
        return;
    // Whatever stopped the tick, the key starts it again: during the death pause too.
    const bool paused = TickOn;
    SwitchTimer(TGameTimer::Tick, !paused);
    Send(TShowPauseBanner{paused});
}

void TGame::PauseGame()
{
    if (Playing && TickOn)
        TogglePause();
}

void TGame::GiveUpLife()
{
    if (!Playing)
        return;
    // The same hand-over as a guard's touch, without the touch: the death timer takes the life.
    SwitchTimer(TGameTimer::Tick, false);
    SwitchTimer(TGameTimer::Death, true);
    GameState.LevelStartPending = true;
}

void TGame::AbandonGame()
{
    SwitchTimer(TGameTimer::Tick, false);
    // A new-game or death timer still armed would play on behind the menu.
    SwitchTimer(TGameTimer::NewGame, false);
    SwitchTimer(TGameTimer::Death, false);
    Playing = false;
    Send(TReturnToMenu{});
    Send(TShowPauseBanner{false});
}

}  // namespace tavrix::core
