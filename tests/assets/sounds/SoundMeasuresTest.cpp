// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The measures behind the voice checks, on sounds made here whose bursts and
// pitch are known, so that a check of a real file cannot pass on a broken measure.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

#include "SoundMeasures.h"

namespace tavrix::assets {

namespace {

// Synthesises 16-bit mono sounds and compares each measure with the times, pitches or powers
// worked out from the parameters used. Bursts serves the burst and pitch checks, Tones the band
// and spectrum checks. Noise comes from a generator with a fixed seed, so each run sees the same
// samples. Tolerances leave room for the steps the measures work in: hops, whole lags and bins.
constexpr int Rate = 44100;

// A mono sound: bursts of a sawtooth at the given pitches, each burst
// seconds long and started every gap seconds, silence between them.
TWav Bursts(const std::vector<double>& pitches, double burst, double gap)
{
    TWav wav{.Channels = 1, .SampleRate = Rate, .BitsPerSample = 16, .Samples = {}};
    // One gap per pitch plus a burst, so silence follows the last burst too: five pitches at 0.06
    // and 0.1 s last 0.56 s. No pitches give one burst's length of pure silence.
    wav.Samples.assign(static_cast<std::size_t>((gap * static_cast<double>(pitches.size()) + burst) * Rate), 0);
    for (std::size_t n = 0; n < pitches.size(); ++n) {
        const auto start = static_cast<std::size_t>(gap * static_cast<double>(n) * Rate);
        for (std::size_t i = 0; i < static_cast<std::size_t>(burst * Rate); ++i) {
            // The phase starts from zero in each burst, and the wave climbs from -12000 towards
            // 12000 once a period.
            const double phase = std::fmod(pitches[n] * static_cast<double>(i) / Rate, 1.0);
            wav.Samples[start + i] = static_cast<std::int16_t>(12000 * (2 * phase - 1));
        }
    }
    return wav;
}

// A mono second of sines: hz and amplitude (of full scale) of each.
TWav Tones(const std::vector<std::pair<double, double>>& tones)
{
    TWav wav{.Channels = 1, .SampleRate = Rate, .BitsPerSample = 16, .Samples = {}};
    wav.Samples.resize(Rate);
    for (std::size_t i = 0; i < wav.Samples.size(); ++i) {
        double sum = 0;
        for (const auto& [hz, amplitude] : tones)
            sum += amplitude * std::sin(2 * std::numbers::pi * hz * static_cast<double>(i) / Rate);
        // The amplitudes must add up to no more than 1, or the sum would not fit 16 bits.
        wav.Samples[i] = static_cast<std::int16_t>(std::lround(32767 * sum));
    }
    return wav;
}

TEST(FindBursts, FindsEachBurstWhereItIs)
{
    const TWav wav = Bursts({300, 280, 260, 240, 220}, 0.06, 0.1);
    const auto bursts = FindBursts(wav, 12);
    ASSERT_EQ(bursts.size(), 5u);
    for (std::size_t n = 0; n < bursts.size(); ++n) {
        // Times are those of frame middles, so the burst at 0 is reported at 0.005 s.
        EXPECT_NEAR(bursts[n].Start, 0.1 * static_cast<double>(n), 0.01) << n;
        EXPECT_NEAR(bursts[n].End - bursts[n].Start, 0.06, 0.015) << n;
    }
    EXPECT_TRUE(FindBursts(TWav{.Channels = 1, .SampleRate = Rate, .BitsPerSample = 16, .Samples = {}}, 12).empty());
}

TEST(FundamentalHz, FindsThePitchNotAnOctaveOfIt)
{
    // Periods run from 630 frames down to 49. At 900 Hz a period one frame too short would give
    // 918.75 Hz and miss the 2 % tolerance.
    for (double hz : {70.0, 147.0, 440.0, 900.0}) {
        const TWav wav = Bursts({hz}, 0.2, 1.0);
        EXPECT_NEAR(FundamentalHz(wav, 0.05, 0.15), hz, hz * 0.02) << hz;
    }
    // A tone with its octave above: the period is still the lower one.
    TWav pair = Bursts({200}, 0.2, 1.0);
    // At half the period only the octave repeats, so the lag of about 110 frames must lose to the
    // one near 220.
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
        // Values from -10000 to 9999 with no period to find.
        sample = static_cast<std::int16_t>(static_cast<int>(seed >> 16) % 20000 - 10000);
    }
    EXPECT_EQ(FundamentalHz(noise, 0.05, 0.15), 0);
    const TWav silence = Bursts({}, 0.2, 1.0);
    EXPECT_EQ(FundamentalHz(silence, 0.0, 0.15), 0);
    // 0.01 s is 441 frames, fewer than the 1470 that two of the longest lags take.
    EXPECT_EQ(FundamentalHz(Bursts({440}, 0.2, 1.0), 0.05, 0.06), 0);
}

TEST(BandLevelDb, HoldsWhatLiesInTheBandAndNothingFromBesideIt)
{
    const TWav wav = Tones({{880, 0.5}, {2000, 0.05}});
    // A sine's mean square is half its squared amplitude: 0.5 gives 0.125, about -9 dB. The tone
    // of 0.05 lies 20 dB lower.
    const double half = 20 * std::log10(0.5 / std::numbers::sqrt2);
    EXPECT_NEAR(BandLevelDb(wav, 500, 1000), half, 0.3);
    EXPECT_NEAR(BandLevelDb(wav, 1000, 4000), half - 20, 0.3) << "the loud tone 120 Hz under the band leaks in";
    EXPECT_LT(BandLevelDb(wav, 4000, 16000), half - 80);
    // Over the whole range the powers of the two tones add, not their amplitudes.
    EXPECT_NEAR(BandLevelDb(wav, 0, 22050), 10 * std::log10(0.125 + 0.00125), 0.3);
}

TEST(Spectrum, FindsTheLinesOfAChordAndHowFarTheyStandOverTheFloor)
{
    TWav chord = Tones({{146.83, 0.2}, {174.61, 0.15}, {220.0, 0.1}});
    const TSpectrum clean = SpectrumAt(chord, 0.5, 8192);
    const std::vector<double> lines = StrongestLinesHz(clean, 60, 1000, 3);
    ASSERT_EQ(lines.size(), 3u);
    // Bins are 5.38 Hz apart and the nearest to 146.83 is at 145.35, so half a hertz is met only
    // by placing the peak between bins. The order follows the falling amplitudes, not the pitch.
    EXPECT_NEAR(lines[0], 146.83, 0.5);
    EXPECT_NEAR(lines[1], 174.61, 0.5);
    EXPECT_NEAR(lines[2], 220.0, 0.5);
    EXPECT_GT(LineOverFloorDb(clean, 220.0, 50, 1000), 60);

    unsigned seed = 1;
    for (auto& sample : chord.Samples) {
        seed = seed * 1103515245u + 12345u;
        // Adds up to 4000 either way to a chord that peaks below 14746, so the sum still fits 16
        // bits.
        sample = static_cast<std::int16_t>(sample + static_cast<int>(seed >> 16) % 8000 - 4000);
    }
    const TSpectrum noisy = SpectrumAt(chord, 0.5, 8192);
    EXPECT_LT(LineOverFloorDb(noisy, 220.0, 50, 1000), 45) << "noise at -23 dB fills the floor";
    // The noise lifts the floor but leaves the strongest line where it was.
    EXPECT_NEAR(StrongestLinesHz(noisy, 60, 1000, 1).front(), 146.83, 0.5);
}

TEST(SemitonesAbove, CountsTwelveToTheOctave)
{
    EXPECT_NEAR(SemitonesAbove(880, 440), 12, 1e-9);
    EXPECT_NEAR(SemitonesAbove(440, 880), -12, 1e-9);
    // Three twelfths of an octave, a ratio that is not a power of two.
    EXPECT_NEAR(SemitonesAbove(440 * std::pow(2, 3.0 / 12), 440), 3, 1e-9);
}

}  // namespace

}  // namespace tavrix::assets
