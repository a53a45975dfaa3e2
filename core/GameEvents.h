// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Everything the rules send out. A command of core/Game.h only changes the game and queues these;
// whoever runs the game takes them afterwards, one by one in the order sent, and acts on each: the
// game window on its screen, its timers and its speakers, the simulator and the tests by recording
// them. So a game evolves the same with a screen or without one, and the stream is the same.

#include <cstdint>
#include <string>
#include <variant>

#include "core/GameEffects.h"

namespace tavrix::core {

enum class TGameLabel { Level, Score, Lives };   // LLevel, LSchet, LLive
enum class TGameTimer { Tick, NewGame, Death };  // TimerGame, Tim, Tim_Hana

struct TShowLabel {
    TGameLabel Label;
    std::string Text;
    bool operator==(const TShowLabel&) const = default;
};

struct TSwitchTimer {
    TGameTimer Timer;
    bool On;
    bool operator==(const TSwitchTimer&) const = default;
};

// The banner "П А У З А" over the play field.
struct TShowPauseBanner {
    bool Shown;
    bool operator==(const TShowPauseBanner&) const = default;
};

// The picture of the tick is finished: draw what the state shows (core/GameState.h) and present it.
struct TPresentFrame {
    bool operator==(const TPresentFrame&) const = default;
};

// The game is over: the record rule decides between the name entry and the way back to the menu.
struct TGameOver {
    int32_t LevelsPassed;
    int32_t Score;
    bool operator==(const TGameOver&) const = default;
};

struct TReturnToMenu {
    bool operator==(const TReturnToMenu&) const = default;
};

// A sound effect (core/GameEffects.h) is one of them too: a blocking one holds everything after it.
using TGameEvent =
    std::variant<TShowLabel, TSwitchTimer, TShowPauseBanner, TEffect, TPresentFrame, TGameOver, TReturnToMenu>;

}  // namespace tavrix::core
