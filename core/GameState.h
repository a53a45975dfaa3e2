#pragma once
// The one state of a game: level, counters, flags, the player, the guards and the working grid.

#include <array>
#include <cstdint>

#include "core/Levels.h"
#include "core/Mover.h"

namespace tavrix::core {

inline constexpr int32_t BlinkCounterReset = 10;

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
    int32_t EasyMode = 0;  // 0 or 1, subtracted from the guard count
    TMover Player{};
    std::array<TSpriteFrame, 4> InvulnFrames{};
    std::array<TMover, MaxGuards> Guards{};
    TPlayGrid Grid{};
};

}  // namespace tavrix::core
