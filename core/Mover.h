// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <cstdint>

#include "core/Direction.h"

namespace tavrix::core {

// The player and each guard.
struct TMover {
    bool Active = false;
    int32_t Col = 0;  // cell last arrived at; while gliding, the cell being left
    int32_t Row = 0;
    int32_t TargetCol = 0;  // cell being entered
    int32_t TargetRow = 0;
    int32_t X = 0;  // top-left pixel of the sprite
    int32_t Y = 0;
    int32_t TargetX = 0;
    int32_t TargetY = 0;
    TDirection Dir = DirLeft;
    TDirection WantDir = DirLeft;  // stays set after the turn is taken
    int32_t Frame = 0;             // the animation's frame, 0..3
    int32_t AnimAccum = 0;
    int32_t AnimDelay = 0;
    int32_t Pace = 0;        // pixels per gliding tick: 2, 4 or 8
    int32_t ShownFrame = 0;  // the frame the last tick's picture shows
};

}  // namespace tavrix::core
