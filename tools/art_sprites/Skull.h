// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The guard: a horned skull that bobs, chatters and flashes its eyes.

#include <QImage>

#include <array>

namespace tavrix::art::sprites {

std::array<QImage, 4> SkullFrames();

}  // namespace tavrix::art::sprites
