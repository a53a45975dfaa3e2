// What the menu and the keys of the game window ask of a game.

#include "core/Game.h"

namespace tavrix::core {

void TGame::RequestNewGame()
{
    S.LevelStartPending = true;
    Host.SwitchTimer(TGameTimer::NewGame, true);
}

void TGame::RequestTurn(TDirection dir)
{
    S.Player.WantDir = dir;
}

void TGame::TogglePause()
{
    // A game not begun or already over has no tick to stop or start.
    if (!Playing)
        return;
    const bool paused = Host.TimerOn(TGameTimer::Tick);
    Host.SwitchTimer(TGameTimer::Tick, !paused);
    Host.ShowPauseBanner(paused);
}

void TGame::PauseGame()
{
    if (Playing && Host.TimerOn(TGameTimer::Tick))
        TogglePause();
}

void TGame::GiveUpLife()
{
    if (!Playing)
        return;
    // The same hand-over as a guard's touch, without the touch: the death timer takes the life.
    Host.SwitchTimer(TGameTimer::Tick, false);
    Host.SwitchTimer(TGameTimer::Death, true);
    S.LevelStartPending = true;
}

void TGame::AbandonGame()
{
    Host.SwitchTimer(TGameTimer::Tick, false);
    // A new-game or death timer still armed would play on behind the menu.
    Host.SwitchTimer(TGameTimer::NewGame, false);
    Host.SwitchTimer(TGameTimer::Death, false);
    Playing = false;
    Host.ReturnToMenu();
    Host.ShowPauseBanner(false);
}

}  // namespace tavrix::core
