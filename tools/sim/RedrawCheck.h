// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Plays games with the autopilot and checks after every presented tick that the picture on the
// screen, kept up to date with only the parts each tick changed, is byte for byte the picture a
// whole redraw gives.

#include <cstdint>
#include <string>

#include "render/PlayField.h"
#include "tools/sim/Soak.h"

namespace tavrix::sim {

struct TRedrawReport {
    int64_t Ticks = 0;
    int64_t Presents = 0;
    int64_t Mismatches = 0;
    std::string FirstMismatch;
    int64_t PresentedPixels = 0;  // handed to the screen, over all presents
    std::string Digest;           // of the soak's and of every picture presented, when asked for
};

// `options` as for a soak; the soak's own checks of the rules are made too and count as mismatches.
TRedrawReport RunRedrawCheck(const TSoakOptions& options, const render::TPlayFieldPictures& pictures);

}  // namespace tavrix::sim
