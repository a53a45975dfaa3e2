// The ten effects in Muzik/: format, length and level of each file.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <ostream>
#include <string>

#include "WavReader.h"

namespace tavrix::assets {

namespace {


constexpr double FullScale = 32767.0;

struct TEffect {
    const char* stem;
    double maxSeconds;
};

// The blocking effects hold the whole game while they sound: none is allowed
// over 2 s, and the two heard at every level start or death about a second.
// money plays on every coin and is cut off by the next one.
constexpr TEffect Effects[] = {
    {"money", 0.25},    {"meschok", 1.0},   {"hehe", 1.0},     {"live", 2.0},  {"oklevel", 2.0},
    {"newlevel", 1.2},  {"ai", 1.2},        {"smeh", 2.0},     {"hana", 2.0},  {"hana1", 2.0},
};

void PrintTo(const TEffect& effect, std::ostream* out) { *out << effect.stem; }

TWav loadEffect(const char* stem)
{
    return parseWav(readFile(std::string(TAVRIX_MUZIK_DIR) + "/" + stem + ".wav"));
}

// Frame index of the first (or last) frame with any channel at or above the level.
std::ptrdiff_t firstFrameAbove(const TWav& wav, double level)
{
    const auto it = std::find_if(wav.samples.begin(), wav.samples.end(),
                                 [&](std::int16_t s) { return std::abs(s) >= level; });
    return it == wav.samples.end() ? -1 : (it - wav.samples.begin()) / wav.channels;
}

std::ptrdiff_t lastFrameAbove(const TWav& wav, double level)
{
    const auto it = std::find_if(wav.samples.rbegin(), wav.samples.rend(),
                                 [&](std::int16_t s) { return std::abs(s) >= level; });
    return it == wav.samples.rend() ? -1 : (wav.samples.rend() - it - 1) / wav.channels;
}

int peak(const TWav& wav)
{
    int top = 0;
    for (std::int16_t s : wav.samples)
        top = std::max(top, std::abs(static_cast<int>(s)));
    return top;
}

double rms(const TWav& wav)
{
    double sum = 0;
    for (std::int16_t s : wav.samples)
        sum += static_cast<double>(s) * s;
    return std::sqrt(sum / static_cast<double>(wav.samples.size()));
}

// The longest run of samples of one channel stuck at full scale.
int longestFullScaleRun(const TWav& wav)
{
    int longest = 0;
    for (int channel = 0; channel < wav.channels; ++channel) {
        int run = 0;
        for (std::size_t i = static_cast<std::size_t>(channel); i < wav.samples.size();
             i += static_cast<std::size_t>(wav.channels)) {
            run = std::abs(static_cast<int>(wav.samples[i])) >= 32767 ? run + 1 : 0;
            longest = std::max(longest, run);
        }
    }
    return longest;
}

double decibels(double level) { return 20 * std::log10(level / FullScale); }

class TEffectFile : public ::testing::TestWithParam<TEffect> {
protected:
    void SetUp() override { wav = loadEffect(GetParam().stem); }
    TWav wav;
};

TEST_P(TEffectFile, IsMonoOrStereoSixteenBitAtAStandardRate)
{
    EXPECT_TRUE(wav.channels == 1 || wav.channels == 2) << wav.channels;
    EXPECT_TRUE(wav.sampleRate == 44100 || wav.sampleRate == 22050) << wav.sampleRate;
    EXPECT_EQ(wav.bitsPerSample, 16);
}

TEST_P(TEffectFile, LastsAPlausibleTime)
{
    EXPECT_GE(wav.seconds(), 0.05);
    EXPECT_LE(wav.seconds(), GetParam().maxSeconds);
}

TEST_P(TEffectFile, PeaksNearMinusOneDecibelWithoutClipping)
{
    EXPECT_GT(decibels(peak(wav)), -3.0);
    EXPECT_LE(longestFullScaleRun(wav), 1) << "flat tops at full scale: clipped";
}

TEST_P(TEffectFile, IsNotSilentAndHasNoOffset)
{
    EXPECT_GT(decibels(rms(wav)), -30.0);
    double sum = 0;
    for (std::int16_t s : wav.samples)
        sum += s;
    EXPECT_LT(std::abs(sum / static_cast<double>(wav.samples.size())), 0.005 * FullScale);
}

TEST_P(TEffectFile, SoundsFromItsFirstMillisecondsAndEndsWithoutATail)
{
    const double hundredth = 0.01 * FullScale;  // -40 dBFS: a voice's first breath is above it
    const double thousandth = 0.001 * FullScale;
    const auto millis = [&](std::ptrdiff_t frame) { return 1000.0 * static_cast<double>(frame) / wav.sampleRate; };
    const auto frames = static_cast<std::ptrdiff_t>(wav.frames());

    EXPECT_GE(firstFrameAbove(wav, thousandth), 0);
    EXPECT_LT(millis(firstFrameAbove(wav, hundredth)), 5.0) << "silence at the start";
    EXPECT_LT(millis(frames - 1 - lastFrameAbove(wav, thousandth)), 50.0) << "a silent tail";
}

TEST_P(TEffectFile, FadesOutSoTheEndDoesNotClick)
{
    const std::size_t lastMillisecond = static_cast<std::size_t>(wav.sampleRate / 1000 * wav.channels);
    ASSERT_GT(wav.samples.size(), lastMillisecond);
    int tail = 0;
    for (std::size_t i = wav.samples.size() - lastMillisecond; i < wav.samples.size(); ++i)
        tail = std::max(tail, std::abs(static_cast<int>(wav.samples[i])));
    EXPECT_LT(decibels(tail), -40.0);
}

INSTANTIATE_TEST_SUITE_P(Muzik, TEffectFile, ::testing::ValuesIn(Effects),
                         [](const ::testing::TestParamInfo<TEffect>& info) { return std::string(info.param.stem); });

// A coin comes every few ticks and cuts the last chime off: its strike has
// to come first, not after a swell.
TEST(CoinEffect, IsLoudestInItsFirstTenMilliseconds)
{
    const TWav wav = loadEffect("money");
    const double top = peak(wav);
    EXPECT_LT(1000.0 * static_cast<double>(firstFrameAbove(wav, top)) / wav.sampleRate, 10.0);
}

}  // namespace

} // namespace tavrix::assets
