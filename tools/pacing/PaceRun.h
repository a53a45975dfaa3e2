// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// One measurement: a game started from the menu as a player would, played for a while in the
// real game window, with its ticks timed from outside.

#include <chrono>

#include "tools/pacing/PaceFigures.h"

namespace tavrix::pacing {

struct TPaceRun {
    TPaceFigures Figures;
    // False when the game did not start or did not last the whole measurement.
    bool Played = false;
};

// Needs the six windows created; runs the message loop for about `length` past the game's start.
TPaceRun MeasurePace(std::chrono::milliseconds length);

}  // namespace tavrix::pacing
