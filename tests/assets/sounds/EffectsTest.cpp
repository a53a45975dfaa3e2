// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The ten effects in Muzik/: format, length and level of each file.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <ostream>
#include <string>

#include "SoundMeasures.h"
#include "WavReader.h"

namespace tavrix::assets {

namespace {

constexpr double FullScale = 32767.0;

struct TEffect {
    const char* Stem;
    double MaxSeconds;
};

// The blocking effects hold the whole game while they sound: none is allowed
// over 2 s, the two heard at every level start or death about a second, and
// live, which stops play in the middle of a run, under 0.6 s. money plays on
// every coin and is cut off by the next one.
constexpr TEffect Effects[] = {
    {"money", 0.25},   {"meschok", 1.0}, {"hehe", 1.0}, {"live", 0.6}, {"oklevel", 2.0},
    {"newlevel", 1.2}, {"ai", 1.2},      {"smeh", 2.0}, {"hana", 2.0}, {"hana1", 2.0},
};

void PrintTo(const TEffect& effect, std::ostream* out)
{
    *out << effect.Stem;
}

TWav LoadEffect(const char* stem)
{
    return ParseWav(ReadFile(std::string(TAVRIX_MUZIK_DIR) + "/" + stem + ".wav"));
}

// Frame index of the first (or last) frame with any channel at or above the level.
std::ptrdiff_t FirstFrameAbove(const TWav& wav, double level)
{
    const auto it =
        std::find_if(wav.Samples.begin(), wav.Samples.end(), [&](std::int16_t s) { return std::abs(s) >= level; });
    return it == wav.Samples.end() ? -1 : (it - wav.Samples.begin()) / wav.Channels;
}

std::ptrdiff_t LastFrameAbove(const TWav& wav, double level)
{
    const auto it =
        std::find_if(wav.Samples.rbegin(), wav.Samples.rend(), [&](std::int16_t s) { return std::abs(s) >= level; });
    return it == wav.Samples.rend() ? -1 : (wav.Samples.rend() - it - 1) / wav.Channels;
}

int Peak(const TWav& wav)
{
    int top = 0;
    for (std::int16_t s : wav.Samples)
        top = std::max(top, std::abs(static_cast<int>(s)));
    return top;
}

double Rms(const TWav& wav)
{
    double sum = 0;
    for (std::int16_t s : wav.Samples)
        sum += static_cast<double>(s) * s;
    return std::sqrt(sum / static_cast<double>(wav.Samples.size()));
}

// The longest run of samples of one channel stuck at full scale.
int LongestFullScaleRun(const TWav& wav)
{
    int longest = 0;
    for (int channel = 0; channel < wav.Channels; ++channel) {
        int run = 0;
        for (std::size_t i = static_cast<std::size_t>(channel); i < wav.Samples.size();
             i += static_cast<std::size_t>(wav.Channels)) {
            run = std::abs(static_cast<int>(wav.Samples[i])) >= 32767 ? run + 1 : 0;
            longest = std::max(longest, run);
        }
    }
    return longest;
}

double Decibels(double level)
{
    return 20 * std::log10(level / FullScale);
}

class TEffectFile : public ::testing::TestWithParam<TEffect> {
protected:
    void SetUp() override { Wav = LoadEffect(GetParam().Stem); }
    TWav Wav;
};

TEST_P(TEffectFile, IsMonoOrStereoSixteenBitAtAStandardRate)
{
    EXPECT_TRUE(Wav.Channels == 1 || Wav.Channels == 2) << Wav.Channels;
    EXPECT_TRUE(Wav.SampleRate == 44100 || Wav.SampleRate == 22050) << Wav.SampleRate;
    EXPECT_EQ(Wav.BitsPerSample, 16);
}

TEST_P(TEffectFile, LastsAPlausibleTime)
{
    EXPECT_GE(Wav.Seconds(), 0.05);
    EXPECT_LE(Wav.Seconds(), GetParam().MaxSeconds);
}

TEST_P(TEffectFile, PeaksNearMinusOneDecibelWithoutClipping)
{
    EXPECT_GT(Decibels(Peak(Wav)), -3.0);
    EXPECT_LE(LongestFullScaleRun(Wav), 1) << "flat tops at full scale: clipped";
}

TEST_P(TEffectFile, IsNotSilentAndHasNoOffset)
{
    EXPECT_GT(Decibels(Rms(Wav)), -30.0);
    double sum = 0;
    for (std::int16_t s : Wav.Samples)
        sum += s;
    EXPECT_LT(std::abs(sum / static_cast<double>(Wav.Samples.size())), 0.005 * FullScale);
}

TEST_P(TEffectFile, SoundsFromItsFirstMillisecondsAndEndsWithoutATail)
{
    const double hundredth = 0.01 * FullScale;  // -40 dBFS: a voice's first breath is above it
    const double thousandth = 0.001 * FullScale;
    const auto millis = [&](std::ptrdiff_t frame) { return 1000.0 * static_cast<double>(frame) / Wav.SampleRate; };
    const auto frames = static_cast<std::ptrdiff_t>(Wav.Frames());

    EXPECT_GE(FirstFrameAbove(Wav, thousandth), 0);
    EXPECT_LT(millis(FirstFrameAbove(Wav, hundredth)), 5.0) << "silence at the start";
    EXPECT_LT(millis(frames - 1 - LastFrameAbove(Wav, thousandth)), 50.0) << "a silent tail";
}

TEST_P(TEffectFile, FadesOutSoTheEndDoesNotClick)
{
    const std::size_t lastMillisecond = static_cast<std::size_t>(Wav.SampleRate / 1000 * Wav.Channels);
    ASSERT_GT(Wav.Samples.size(), lastMillisecond);
    int tail = 0;
    for (std::size_t i = Wav.Samples.size() - lastMillisecond; i < Wav.Samples.size(); ++i)
        tail = std::max(tail, std::abs(static_cast<int>(Wav.Samples[i])));
    EXPECT_LT(Decibels(tail), -40.0);
}

// At one peak level the effects must also sound about as loud as one
// another: one whose body lies far under its peak would be lost under the
// music, a dense one would jump out.
TEST_P(TEffectFile, IsAsLoudAsTheOthersAtTheSamePeak)
{
    const double loudest = LoudestDb(Wav, 0.1);
    EXPECT_GE(loudest, -18.0);
    EXPECT_LE(loudest, -5.0);
}

INSTANTIATE_TEST_SUITE_P(Muzik, TEffectFile, ::testing::ValuesIn(Effects),
                         [](const ::testing::TestParamInfo<TEffect>& info) { return std::string(info.param.Stem); });

// A coin comes every few ticks and cuts the last chime off: its strike has
// to come first, not after a swell.
TEST(CoinEffect, IsLoudestInItsFirstTenMilliseconds)
{
    const TWav wav = LoadEffect("money");
    const double top = Peak(wav);
    EXPECT_LT(1000.0 * static_cast<double>(FirstFrameAbove(wav, top)) / wav.SampleRate, 10.0);
}

}  // namespace

}  // namespace tavrix::assets
