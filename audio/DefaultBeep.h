// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The sound played in place of an effect whose WAV is missing or unreadable.

#include <cstdint>
#include <vector>

namespace tavrix::audio {

inline constexpr double DefaultBeepSeconds = 0.2;

// A soft two-tone beep (a higher tone, then a lower one) as interleaved signed 16-bit
// samples at the given rate and channel count.
std::vector<int16_t> MakeDefaultBeep(int frequency, int channels);

}  // namespace tavrix::audio
