// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "audio/PeakLimiter.h"

#include <algorithm>
#include <cmath>

namespace tavrix::audio {

TPeakLimiter::TPeakLimiter(float ceiling, int rate, double recoverySeconds)
    : Ceiling(ceiling), Recovery(static_cast<float>(1.0 - std::exp(-1.0 / (recoverySeconds * rate))))
{}

void TPeakLimiter::Process(float* samples, int frames)
{
    for (int i = 0; i < frames; ++i) {
        float& left = samples[2 * i];
        float& right = samples[2 * i + 1];
        CurrentGain += (1.0f - CurrentGain) * Recovery;
        const float peak = std::max(std::fabs(left), std::fabs(right));
        if (peak * CurrentGain > Ceiling)
            CurrentGain = Ceiling / peak;
        left *= CurrentGain;
        right *= CurrentGain;
    }
}

}  // namespace tavrix::audio
