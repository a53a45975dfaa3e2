// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What must hold between two ticks of any game, whatever the moves.

#include <string>

#include "core/Game.h"
#include "tools/sim/Recorder.h"

namespace tavrix::sim {

// Empty when the state is sound, else what is wrong.
std::string FindViolation(const core::TGame& game, const TRecorder& recorder);

}  // namespace tavrix::sim
