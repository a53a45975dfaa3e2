// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// One game from its start to its end. Everything outside the rules changes a game only through the
// commands below, each with its rule in one place; drawing, tests and tools read the state. A
// command sends nothing out while it runs: what it has to say waits in the game's stream of events
// (core/GameEvents.h) until it is taken, after the command. Every command that acts is recorded,
// from the menu's start to the game's end (core/Recording.h), so that the game can be replayed.

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>

#include "core/Direction.h"
#include "core/GameEvents.h"
#include "core/GameSettings.h"
#include "core/GameState.h"
#include "core/Random.h"
#include "core/Recording.h"

namespace tavrix::core {

class TGame {
public:
    explicit TGame(uint32_t seed = 1);
    // A game to replay a recording with: the generator and the player's blinking as they stood
    // when the recording began.
    explicit TGame(const TReplayStart& start);

    const TGameState& State() const { return GameState; }
    // From NewGame until the game is over or left: the pause and give-up keys act only then.
    bool InProgress() const { return Playing; }
    // Whether the tick timer runs, as the game last switched it.
    bool TickRuns() const { return TimerRuns(TGameTimer::Tick); }
    bool TimerRuns(TGameTimer timer) const { return TimersOn[static_cast<size_t>(timer)]; }
    // The game being recorded, or the last one recorded.
    const TRecording& Recording() const { return GameRecording; }

    // The next event the game has sent out, in the order sent, or nothing when all are taken.
    std::optional<TGameEvent> TakeEvent();

    // The game window seeds the generator from the clock once, when it is created.
    void Seed(uint32_t seed);

    // The menu's start: the first frame of the coming game is held for the level-start effect,
    // and the new-game timer is armed.
    void RequestNewGame();
    // The new-game timer fires: a game begins on map 1 with the settings as they are now.
    void NewGame(const TGameSettings& settings);
    // The tick timer fires: one tick of the rules, ending with its picture.
    void Tick();
    // The death timer fires: a life is taken, then the level restarts or the game is over.
    void OnPlayerDeath();

    // An arrow key: the turn to take at the first cell where that way is open. It acts whatever
    // the state of play, so a turn asked for before the first tick or in a pause waits for it.
    void RequestTurn(TDirection dir);
    // The pause key: the tick stops or runs again, and the pause banner shows while it stands.
    void TogglePause();
    // The game window lost the keyboard: a running game pauses as the pause key would pause it.
    void PauseGame();
    // The give-up key: the life ends as a guard's touch would end it.
    void GiveUpLife();
    // The way back to the menu during a game: nothing is finished, no record is tested.
    void AbandonGame();

    // Sets map `level` up fresh at once, as a cleared level would, with the maps before it counted
    // as passed: the simulator begins its games there. A game so begun is not recorded.
    void StartAtLevel(int32_t level);

    // Sets a scene up for a test or a tool: changes the state directly, outside the rules, and so
    // ends the recording. Play itself never needs it.
    void Arrange(const std::function<void(TGameState&)>& change);

private:
    // Level set-up: fresh when no coin is left, else a restart after a death.
    void StartLevel();
    void FinishGame();
    void SwitchPause();
    void RunTick();

    void ResetMovers();
    void ScatterRandomBags();
    void ScanFreshLevel();
    void PlaceGuards();

    bool TakeItems();
    void AddPoints(int32_t points);
    void ClearLevel();
    void MoveGuards();
    void DecideGuard(TMover& guard);
    void HandOver();

    void Send(TGameEvent event);
    void ShowLabel(TGameLabel label, std::string text);
    void ShowNumber(TGameLabel label, int32_t value);
    void SwitchTimer(TGameTimer timer, bool on);
    void StartEffect(const TEffect& effect);

    TRandom Random;
    TGameState GameState;
    bool Playing = false;
    std::array<bool, 3> TimersOn{};  // by TGameTimer
    std::deque<TGameEvent> Events;
    TRecording GameRecording;
};

}  // namespace tavrix::core
