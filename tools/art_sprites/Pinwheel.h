// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The player's spinning pinwheel, in its normal and its invulnerable look.

#include <QImage>

#include <array>

namespace tavrix::art::sprites {

// Frame k of the normal look: four spiral arms rising from the hub's sides in frames 0 and 2,
// turned on by an eighth in frames 1 and 3.
std::array<QImage, 4> PinwheelFrames();

// The invulnerable look of a normal frame: arms and medium-blue sparks turned yellow.
QImage InvulnerableLook(const QImage& normalFrame);

}  // namespace tavrix::art::sprites
