// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A fingerprint of a game's state: what play reads and writes (counters, flags, the player, every
// guard in play, the cells of the map). Two games that hash alike stand in the same place; a replay
// proves with it that it went as recorded. What a picture shows is left out: each tick writes it
// afresh from what is hashed, and before a game's first tick it is still the last game's.

#include <cstdint>

#include "core/GameState.h"

namespace tavrix::core {

// The same on every machine: it mixes values, not bytes of memory. Guards out of play count by
// their place in the list alone: what they keep from an earlier level or game is never read.
uint64_t HashGameState(const TGameState& state);

}  // namespace tavrix::core
