// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Where the sprite sheet holds the picture of each sprite: who it is, the frame its animation
// shows and, for the player, its look pick one frame of the sheet.

#include <QPoint>
#include <QRect>

#include <cstdint>

#include "core/GameState.h"

namespace tavrix::render {

// A sprite frame on the sheet: its image, and beside it the mask that it is drawn through.
struct TSheetFrame {
    QRect Image;
    QRect Mask;
    bool operator==(const TSheetFrame&) const = default;
};

TSheetFrame PlayerFrame(int32_t frame, core::TPlayerLook look);
TSheetFrame GuardFrame(int32_t frame);

}  // namespace tavrix::render
