#pragma once
// One game from its start to its end, and the tick that plays it.

#include <cstdint>

#include "core/GameHost.h"
#include "core/GameState.h"
#include "core/Random.h"

namespace tavrix::core {

struct TGameSettings {
    int32_t PlayerPace = 4;
    int32_t GuardPace = 4;
    bool Easy = false;
};

struct TGame {
    explicit TGame(TGameHost& host, uint32_t seed = 1) : Host(host), Random(seed) {}

    TGameHost& Host;
    TRandom Random;
    TGameState State;
    // From NewGame until FinishGame; the pause and give-up keys act only then.
    bool InProgress = false;
};

void TimerGameTimer(TGame& game);
void NewGame(TGame& game, const TGameSettings& settings);
void StartLevel(TGame& game);
void OnPlayerDeath(TGame& game);
void FinishGame(TGame& game);

// Writes a number into one of the game window's labels, in decimal.
void ShowNumber(TGame& game, TGameLabel label, int32_t value);

}  // namespace tavrix::core
