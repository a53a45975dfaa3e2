// The measures behind the voice checks, on sounds made here whose bursts and
// pitch are known, so that a check of a real file cannot pass on a broken measure.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "SoundMeasures.h"

namespace tavrix::assets {

namespace {

constexpr int Rate = 44100;

// A mono sound: bursts of a sawtooth at the given pitches, each burst
// seconds long and started every gap seconds, silence between them.
TWav Bursts(const std::vector<double>& pitches, double burst, double gap)
{
    TWav wav{.Channels = 1, .SampleRate = Rate, .BitsPerSample = 16, .Samples = {}};
    wav.Samples.assign(static_cast<std::size_t>((gap * static_cast<double>(pitches.size()) + burst) * Rate), 0);
    for (std::size_t n = 0; n < pitches.size(); ++n) {
        const auto start = static_cast<std::size_t>(gap * static_cast<double>(n) * Rate);
        for (std::size_t i = 0; i < static_cast<std::size_t>(burst * Rate); ++i) {
            const double phase = std::fmod(pitches[n] * static_cast<double>(i) / Rate, 1.0);
            wav.Samples[start + i] = static_cast<std::int16_t>(12000 * (2 * phase - 1));
        }
    }
    return wav;
}

TEST(FindBursts, FindsEachBurstWhereItIs)
{
    const TWav wav = Bursts({300, 280, 260, 240, 220}, 0.06, 0.1);
    const auto bursts = FindBursts(wav, 12);
    ASSERT_EQ(bursts.size(), 5u);
    for (std::size_t n = 0; n < bursts.size(); ++n) {
        EXPECT_NEAR(bursts[n].Start, 0.1 * static_cast<double>(n), 0.01) << n;
        EXPECT_NEAR(bursts[n].End - bursts[n].Start, 0.06, 0.015) << n;
    }
    EXPECT_TRUE(FindBursts(TWav{.Channels = 1, .SampleRate = Rate, .BitsPerSample = 16, .Samples = {}}, 12).empty());
}

TEST(FundamentalHz, FindsThePitchNotAnOctaveOfIt)
{
    for (double hz : {70.0, 147.0, 440.0, 900.0}) {
        const TWav wav = Bursts({hz}, 0.2, 1.0);
        EXPECT_NEAR(FundamentalHz(wav, 0.05, 0.15), hz, hz * 0.02) << hz;
    }
    // A tone with its octave above: the period is still the lower one.
    TWav pair = Bursts({200}, 0.2, 1.0);
    const TWav octave = Bursts({400}, 0.2, 1.0);
    for (std::size_t i = 0; i < pair.Samples.size(); ++i)
        pair.Samples[i] = static_cast<std::int16_t>((pair.Samples[i] + octave.Samples[i]) / 2);
    EXPECT_NEAR(FundamentalHz(pair, 0.05, 0.15), 200, 4);
}

TEST(FundamentalHz, IsZeroForNoiseSilenceAndTooShortAStretch)
{
    TWav noise = Bursts({440}, 0.2, 1.0);
    unsigned seed = 1;
    for (auto& sample : noise.Samples) {
        seed = seed * 1103515245u + 12345u;
        sample = static_cast<std::int16_t>(static_cast<int>(seed >> 16) % 20000 - 10000);
    }
    EXPECT_EQ(FundamentalHz(noise, 0.05, 0.15), 0);
    const TWav silence = Bursts({}, 0.2, 1.0);
    EXPECT_EQ(FundamentalHz(silence, 0.0, 0.15), 0);
    EXPECT_EQ(FundamentalHz(Bursts({440}, 0.2, 1.0), 0.05, 0.06), 0);
}

TEST(SemitonesAbove, CountsTwelveToTheOctave)
{
    EXPECT_NEAR(SemitonesAbove(880, 440), 12, 1e-9);
    EXPECT_NEAR(SemitonesAbove(440, 880), -12, 1e-9);
    EXPECT_NEAR(SemitonesAbove(440 * std::pow(2, 3.0 / 12), 440), 3, 1e-9);
}

}  // namespace

}  // namespace tavrix::assets
