// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The 128 x 64 sprite sheet: three animations with their masks, and the maze tiles.

#include <QImage>

namespace tavrix::art::sprites {

QImage SpriteSheet();

}  // namespace tavrix::art::sprites
