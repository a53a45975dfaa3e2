// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The numbers of the rules: points, limits, durations and the chances of every random decision.

#include <cstdint>

#include "core/Random.h"

namespace tavrix::core {

inline constexpr int32_t StartLives = 3;
inline constexpr int32_t CoinPoints = 1;
inline constexpr int32_t BagPoints = 100;
// Above this the bonus counter gives an extra life and starts again from 0.
inline constexpr int32_t BonusLimit = 999;
// Ticks without guard contact that the token gives.
inline constexpr int32_t InvulnDuration = 400;
// A guard touches the player when both distances of their top-left pixels are at most this.
inline constexpr int32_t TouchDistance = 12;

// Each tick adds AnimStep to a mover's animation accumulator; above its threshold the frame moves on.
inline constexpr int32_t AnimStep = 52;
inline constexpr int32_t PlayerAnimDelay = 2;
// A guard's animation threshold is drawn from GuardAnimDelayMin to GuardAnimDelayMin + span - 1.
inline constexpr int32_t GuardAnimDelayMin = 60;
inline constexpr int32_t GuardAnimDelaySpan = 300;
// The last ticks of invulnerability blink: the token's look while the blink counter is above
// BlinkShowsInvuln, the player's own below.
inline constexpr int32_t BlinkPhase = 80;
inline constexpr int32_t BlinkShowsInvuln = 5;

// A random event that happens when RandomBelow(Draws) gives Hit: once in Draws.
struct TChance {
    int32_t Draws;
    int32_t Hit;
};

// A guard arriving at a cell now and then wishes for a new random way...
inline constexpr TChance GuardChangesWish{6, 4};
// ...and now and then turns toward the player.
inline constexpr TChance GuardGivesChase{100, 30};
// A fresh level gets random bags once in four.
inline constexpr TChance RandomBagsOnLevel{4, 2};
inline constexpr int32_t RandomBagTries = 6;

// Draws once from the generator, whatever the outcome.
inline bool Happens(TRandom& random, TChance chance)
{
    return RandomBelow(random, chance.Draws) == chance.Hit;
}

}  // namespace tavrix::core
