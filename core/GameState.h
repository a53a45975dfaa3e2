// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The one state of a game: level, counters, flags, the player, the guards, the working grid, and
// what the picture of the last tick shows.

#include <array>
#include <cstdint>

#include "core/Levels.h"
#include "core/Mover.h"

namespace tavrix::core {

inline constexpr int32_t BlinkCounterReset = 10;

// How the player is drawn: in its own colours, or in those of the token.
enum class TPlayerLook { Normal, Invulnerable };

struct TGameState {
    int32_t Level = 0;         // map index 0..20
    int32_t LevelsPassed = 0;  // the level label shows this + 1
    int32_t Lives = 0;
    int32_t Score = 0;
    int32_t BonusCounter = 0;
    int32_t GoldLeft = 0;
    int32_t InvulnTicks = 0;
    int32_t BlinkCounter = BlinkCounterReset;
    bool PlayerDead = false;
    bool LevelStartPending = true;
    int32_t StartCol = 0;
    int32_t StartRow = 0;
    bool EasyMode = false;  // a level starts one guard fewer
    TMover Player{};
    std::array<TMover, MaxGuards> Guards{};
    TPlayGrid Grid{};
    // The picture of the last tick: the maze as the tick found it, so that an item taken in a tick
    // still shows under the player in that tick's picture, and the player's look. The frame each
    // mover shows is its ShownFrame.
    TPlayGrid ShownCells{};
    TPlayerLook PlayerLook = TPlayerLook::Normal;
};

}  // namespace tavrix::core
