// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Whole games with the autopilot at the keys, each from the menu's start to its end, driven as the
// game window drives them: the new-game timer, the ticks, the death timer, and now and then a key
// of a script. The game records itself as it goes, through the same recorder as in the window.

#include <cstdint>
#include <vector>

#include "core/Game.h"
#include "core/Replay.h"

namespace tavrix::sim {

class TRecorder;

enum class TScriptKey { Pause, LoseKeyboard, GiveUp, Leave };

// A key pressed once the game has run this many ticks; a key due in a pause is pressed in it.
struct TScriptedKey {
    uint64_t AtTick = 0;
    TScriptKey Key = TScriptKey::Pause;
};

struct TAutoGameOptions {
    uint32_t Seed = 1;  // of the run's generator; the autopilot draws from one of its own
    core::TGameSettings Settings;
    // Whole games the run plays first, so that the one kept begins where they left the generator.
    int GamesBefore = 0;
    std::vector<TScriptedKey> Keys;  // in the order of their ticks
    // Once this many levels are passed, every life is given up at its first tick; below 0 never.
    int32_t GiveUpAfterLevels = -1;
    // P in the short pause after each death: the tick runs again under the armed death timer.
    bool PauseWhileDying = false;
    // A game still on after this many ticks is left with Home.
    uint64_t MostTicks = 2'000'000;
};

struct TAutoGameReport {
    // The last game's recording; the game's own, finished when it ended or was left.
    core::TReplay Replay;
    bool Recorded = false;
    int64_t Deaths = 0;
    int64_t ExtraLives = 0;
    int64_t GiveUps = 0;
    int64_t Pauses = 0;
};

TAutoGameReport PlayAutoGames(const TAutoGameOptions& options, TRecorder& recorder);
TAutoGameReport PlayAutoGames(const TAutoGameOptions& options);

}  // namespace tavrix::sim
