// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <cstdint>

namespace tavrix::core {

// What the settings dialog chooses for the next game: read once, when the game begins.
struct TGameSettings {
    int32_t PlayerPace = 4;
    int32_t GuardPace = 4;
    bool Easy = false;
    bool operator==(const TGameSettings&) const = default;
};

}  // namespace tavrix::core
