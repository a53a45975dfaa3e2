// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A recorded game: where it began, every command it was given in order, and what it reached. The
// rules read no clock and draw only from their generator, so these replay the very game.

#include <cstdint>
#include <vector>

#include "core/GameSettings.h"
#include "core/GameState.h"
#include "core/Random.h"

namespace tavrix::core {

struct TReplayStart {
    // The generator is seeded once a run: a later game of the run begins where the last one left it.
    TRandomStart Random;
    // The player's blinking is the one thing a game keeps from the game before it.
    int32_t BlinkCounter = BlinkCounterReset;
    TGameSettings Settings;
    bool operator==(const TReplayStart&) const = default;
};

// How a recorded game ended: its last life lost, or left for the menu with Home.
enum class TGameEnd : uint8_t { Over = 1, Left = 2 };

struct TReplayResult {
    int32_t LevelsPassed = 0;
    int32_t Score = 0;
    int32_t Lives = 0;
    uint64_t Ticks = 0;
    uint64_t StateHash = 0;  // core/StateHash.h, of the state at the end
    TGameEnd End = TGameEnd::Over;
    bool operator==(const TReplayResult&) const = default;
};

struct TReplay {
    TReplayStart Start;
    // The commands in order, each in its compact form (core/ReplaySteps.h).
    std::vector<uint8_t> Steps;
    TReplayResult Result;
    bool operator==(const TReplay&) const = default;
};

}  // namespace tavrix::core
