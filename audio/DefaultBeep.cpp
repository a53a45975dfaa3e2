// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "audio/DefaultBeep.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tavrix::audio {

namespace {
constexpr double HighTone = 880.0;
constexpr double LowTone = 660.0;
constexpr double Level = 0.2 * 32767.0;
constexpr double FadeSeconds = 0.006;

// Each tone fades in and out so its edges do not click.
double Envelope(double t, double toneLength)
{
    const double edge = std::min(t, toneLength - t);
    if (edge >= FadeSeconds)
        return 1.0;
    return 0.5 - 0.5 * std::cos(std::numbers::pi * std::max(edge, 0.0) / FadeSeconds);
}
}  // namespace

std::vector<int16_t> MakeDefaultBeep(int frequency, int channels)
{
    const int frames = static_cast<int>(std::lround(DefaultBeepSeconds * frequency));
    const int toneFrames = frames / 2;
    const double toneLength = static_cast<double>(toneFrames) / frequency;
    std::vector<int16_t> samples;
    samples.reserve(static_cast<size_t>(frames) * channels);
    for (int i = 0; i < frames; ++i) {
        const bool high = i < toneFrames;
        const double t = static_cast<double>(high ? i : i - toneFrames) / frequency;
        const double pitch = high ? HighTone : LowTone;
        const double value = Level * Envelope(t, toneLength) * std::sin(2.0 * std::numbers::pi * pitch * t);
        samples.insert(samples.end(), channels, static_cast<int16_t>(std::lround(value)));
    }
    return samples;
}

}  // namespace tavrix::audio
