// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Games back to back with the autopilot, checking the state after every tick.

#include <cstdint>
#include <string>

#include "core/Game.h"

namespace tavrix::sim {

class TRecorder;

struct TSoakOptions {
    uint32_t Seed = 1;
    int64_t Ticks = 100000;
    core::TGameSettings Settings;
    int32_t StartLevel = 0;  // every game begins on this map index instead of the first
    bool Digest = false;     // fingerprint the game as it goes
};

struct TSoakReport {
    int64_t Ticks = 0;
    int64_t Games = 0;
    int64_t Levels = 0;
    int64_t Deaths = 0;
    int64_t ExtraLives = 0;
    int64_t Violations = 0;
    std::string FirstViolation;
    std::string Digest;  // of everything sent out and every state, when asked for
};

TSoakReport RunSoak(const TSoakOptions& options);
// The same with a recorder of the caller's, for instance one that draws.
TSoakReport RunSoak(const TSoakOptions& options, TRecorder& recorder);

}  // namespace tavrix::sim
