// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "audio/DefaultBeep.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace tavrix::audio {

namespace {
struct TFormat {
    int Frequency;
    int Channels;
};

void PrintTo(const TFormat& f, std::ostream* out)
{
    *out << f.Frequency << " Hz x" << f.Channels;
}

class TDefaultBeepTest : public testing::TestWithParam<TFormat> {};

// Sign changes of the first channel in frames [begin, end).
int Crossings(const std::vector<int16_t>& samples, int channels, int begin, int end)
{
    int count = 0;
    for (int i = begin + 1; i < end; ++i)
        if ((samples[static_cast<size_t>(i - 1) * channels] < 0) != (samples[static_cast<size_t>(i) * channels] < 0))
            ++count;
    return count;
}

TEST_P(TDefaultBeepTest, IsAShortSoftFallingTwoTone)
{
    const TFormat format = GetParam();
    const std::vector<int16_t> beep = MakeDefaultBeep(format.Frequency, format.Channels);
    const int frames = static_cast<int>(std::lround(DefaultBeepSeconds * format.Frequency));
    ASSERT_EQ(beep.size(), static_cast<size_t>(frames) * format.Channels);

    for (int i = 0; i < frames; ++i)
        for (int c = 1; c < format.Channels; ++c)
            ASSERT_EQ(beep[static_cast<size_t>(i) * format.Channels + c],
                      beep[static_cast<size_t>(i) * format.Channels]);

    const int peak = std::abs(
        *std::max_element(beep.begin(), beep.end(), [](int16_t a, int16_t b) { return std::abs(a) < std::abs(b); }));
    EXPECT_GT(peak, 32767 / 10) << "audible";
    EXPECT_LT(peak, 32767 / 3) << "soft";
    EXPECT_LT(std::abs(beep.front()), 300) << "no click at the start";
    EXPECT_LT(std::abs(beep.back()), 300) << "no click at the end";

    const int half = frames / 2;
    const double seconds = static_cast<double>(half) / format.Frequency;
    const double first = Crossings(beep, format.Channels, 0, half) / (2.0 * seconds);
    const double second = Crossings(beep, format.Channels, half, frames) / (2.0 * seconds);
    EXPECT_NEAR(first, 880.0, 40.0);
    EXPECT_NEAR(second, 660.0, 40.0);
}

INSTANTIATE_TEST_SUITE_P(Formats, TDefaultBeepTest,
                         testing::Values(TFormat{44100, 2}, TFormat{22050, 1}, TFormat{48000, 2}),
                         [](const auto& info) {
                             return std::to_string(info.param.Frequency) + "Hz" + std::to_string(info.param.Channels);
                         });
}  // namespace

}  // namespace tavrix::audio
