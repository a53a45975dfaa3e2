// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The music's limiter: what stays under the ceiling passes untouched, nothing gets above it,
// and after a loud moment the gain comes back.

#include "audio/PeakLimiter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace tavrix::audio {

namespace {
constexpr int Rate = 44100;
constexpr float Ceiling = 0.35f;

std::vector<float> Sine(double seconds, double amplitude, double pitch = 440.0)
{
    std::vector<float> samples;
    for (int i = 0; i < static_cast<int>(seconds * Rate); ++i) {
        const auto value = static_cast<float>(amplitude * std::sin(2.0 * std::numbers::pi * pitch * i / Rate));
        samples.insert(samples.end(), {value, -value});
    }
    return samples;
}

float Peak(const std::vector<float>& samples, size_t from = 0)
{
    float peak = 0.0f;
    for (size_t i = from; i < samples.size(); ++i)
        peak = std::max(peak, std::fabs(samples[i]));
    return peak;
}

void Limit(TPeakLimiter& limiter, std::vector<float>& samples)
{
    limiter.Process(samples.data(), static_cast<int>(samples.size() / 2));
}

TEST(PeakLimiter, PassesWhatStaysUnderTheCeilingUntouched)
{
    const std::vector<float> original = Sine(1.0, 0.34);
    std::vector<float> samples = original;
    TPeakLimiter limiter(Ceiling, Rate);
    Limit(limiter, samples);
    EXPECT_EQ(samples, original);
}

TEST(PeakLimiter, HoldsEveryLouderSampleAtTheCeiling)
{
    for (double amplitude : {0.36, 1.0, 4.0}) {
        SCOPED_TRACE(amplitude);
        std::vector<float> samples = Sine(2.0, amplitude);
        // A sudden click, far louder, as well.
        samples[samples.size() / 4] = static_cast<float>(8 * amplitude);
        TPeakLimiter limiter(Ceiling, Rate);
        Limit(limiter, samples);
        EXPECT_LE(Peak(samples), Ceiling * 1.0001f);
        // Held, not cut off: the loud tone still sounds near the ceiling.
        EXPECT_GT(Peak(samples, samples.size() - 2 * Rate / 10), 0.95f * Ceiling);
    }
}

TEST(PeakLimiter, GainComesBackAfterALoudMoment)
{
    std::vector<float> loud = Sine(0.2, 1.0);
    TPeakLimiter limiter(Ceiling, Rate);
    Limit(limiter, loud);
    EXPECT_LT(limiter.Gain(), 0.4f);
    std::vector<float> quiet = Sine(3.0, 0.1);
    Limit(limiter, quiet);
    EXPECT_GT(limiter.Gain(), 0.99f);
    EXPECT_NEAR(Peak(quiet, quiet.size() - Rate / 5), 0.1f, 0.002f);
}
}  // namespace

}  // namespace tavrix::audio
