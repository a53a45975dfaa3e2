// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The voices in Muzik/ as a player hears them: the snicker cackles, the
// guards laugh, the cry leaps and falls, the game-over chord is clear and the
// last sting sinks note by note.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "SoundMeasures.h"
#include "WavReader.h"

namespace tavrix::assets {

namespace {

// A burst stands out where the level comes within this of the loudest frame.
constexpr double BurstDepthDb = 12;

TWav LoadEffect(const std::string& stem)
{
    return ParseWav(ReadFile(std::string(TAVRIX_MUZIK_DIR) + "/" + stem + ".wav"));
}

// The pitch of the middle 40 ms of a burst.
double BurstPitch(const TWav& wav, const TBurst& burst)
{
    const double middle = (burst.Start + burst.End) / 2;
    return FundamentalHz(wav, middle - 0.02, middle + 0.02);
}

// A snicker is a train of short voiced bursts, eight to twelve a second, each
// lower than the one before.
TEST(Snicker, IsATrainOfQuickShortBurstsFallingInPitch)
{
    const TWav wav = LoadEffect("hehe");
    const std::vector<TBurst> bursts = FindBursts(wav, BurstDepthDb);
    ASSERT_GE(bursts.size(), 4u);
    const double perSecond = static_cast<double>(bursts.size() - 1) / (bursts.back().Start - bursts.front().Start);
    EXPECT_GE(perSecond, 8.0);
    EXPECT_LE(perSecond, 13.0);
    for (std::size_t i = 0; i + 1 < bursts.size(); ++i)
        EXPECT_LT(bursts[i].End - bursts[i].Start, 0.1) << "burst " << i << " is no short 'he'";

    const double first = BurstPitch(wav, bursts.front());
    const double last = BurstPitch(wav, bursts.back());
    ASSERT_GT(first, 0) << "the first burst is not voiced";
    ASSERT_GT(last, 0) << "the last burst is not voiced";
    EXPECT_GE(SemitonesAbove(first, last), 2.0) << first << " Hz to " << last << " Hz";
}

// A laugh a player knows, not an even rattle: five to ten "ha"s, four to
// eight a second, that come quicker and then slow down again; each lower
// than the one before; and between them breath, neither silence nor voice.
TEST(GuardsLaugh, SpeedsUpAndSlowsDownFallingInPitchWithBreathBetween)
{
    const TWav wav = LoadEffect("smeh");
    const std::vector<TBurst> bursts = FindBursts(wav, BurstDepthDb);
    ASSERT_GE(bursts.size(), 5u);
    ASSERT_LE(bursts.size(), 10u);
    const double perSecond = static_cast<double>(bursts.size() - 1) / (bursts.back().Start - bursts.front().Start);
    EXPECT_GE(perSecond, 4.0);
    EXPECT_LE(perSecond, 8.0);

    std::vector<double> intervals;
    for (std::size_t i = 0; i + 1 < bursts.size(); ++i)
        intervals.push_back(bursts[i + 1].Start - bursts[i].Start);
    const auto quickest = std::min_element(intervals.begin(), intervals.end());
    EXPECT_NE(quickest, intervals.begin()) << "it never speeds up";
    EXPECT_NE(quickest, intervals.end() - 1) << "it never slows down";
    EXPECT_GE(intervals.front(), 1.25 * *quickest) << "as even at the start as in the middle";
    EXPECT_GE(intervals.back(), 1.25 * *quickest) << "as even at the end as in the middle";

    std::vector<double> pitches;
    for (const TBurst& burst : bursts) {
        pitches.push_back(BurstPitch(wav, burst));
        ASSERT_GT(pitches.back(), 0) << "burst " << pitches.size() - 1 << " is not voiced";
    }
    for (std::size_t i = 1; i < pitches.size(); ++i)
        EXPECT_GE(SemitonesAbove(pitches[i - 1], pitches[i]), 0.4)
            << "burst " << i << ": " << pitches[i - 1] << " Hz to " << pitches[i] << " Hz";
    EXPECT_GE(SemitonesAbove(pitches.front(), pitches.back()), 4.0);

    // Somewhere in every gap a stretch long enough to tell a pitch by is
    // unvoiced and within 35 dB of the laugh's loudest.
    const std::vector<double> levels = LevelsDb(wav, 0.036, 0.005);
    const double loudest = *std::max_element(levels.begin(), levels.end());
    for (std::size_t i = 0; i + 1 < bursts.size(); ++i) {
        bool breath = false;
        for (double at = bursts[i].End; at + 0.036 <= bursts[i + 1].Start && !breath; at += 0.005) {
            const auto index = static_cast<std::size_t>(std::lround(at / 0.005));
            breath = index < levels.size() && levels[index] > loudest - 35 && FundamentalHz(wav, at, at + 0.036) == 0;
        }
        EXPECT_TRUE(breath) << "no breath between bursts " << i << " and " << i + 1;
    }
}

// "Ай!": one voiced cry whose pitch leaps up at once and then sinks well
// below its top.
TEST(Cry, LeapsUpAndSinks)
{
    const TWav wav = LoadEffect("ai");
    const std::vector<TBurst> bursts = FindBursts(wav, BurstDepthDb);
    ASSERT_EQ(bursts.size(), 1u) << "one cry, not syllables";
    const TBurst cry = bursts.front();

    std::vector<double> contour;  // every 10 ms, 40 ms windows
    for (double at = cry.Start; at + 0.04 <= cry.End; at += 0.01)
        contour.push_back(FundamentalHz(wav, at, at + 0.04));
    ASSERT_GE(contour.size(), 10u);
    ASSERT_TRUE(std::all_of(contour.begin(), contour.end(), [](double hz) { return hz > 0; })) << "unvoiced stretches";

    const auto top = std::max_element(contour.begin(), contour.end());
    EXPECT_LT(static_cast<double>(top - contour.begin()), 0.3 * static_cast<double>(contour.size()))
        << "the top comes late";
    EXPECT_GE(SemitonesAbove(*top, contour.front()), 3.0) << "no leap up";
    EXPECT_GE(SemitonesAbove(*top, contour.back()), 3.0) << "no fall";
}

// The game-over chord, held after two stabs: at its middle the strongest
// lines under 1 kHz are all notes of D minor (D, F, A, in any octave), and
// each note of the triad stands far over whatever lies between the lines.
TEST(GameOverChord, IsAClearDMinorChord)
{
    const TWav wav = LoadEffect("hana");
    const std::vector<TBurst> bursts = FindBursts(wav, BurstDepthDb);
    ASSERT_FALSE(bursts.empty());
    const TBurst chord = *std::max_element(bursts.begin(), bursts.end(), [](const TBurst& a, const TBurst& b) {
        return a.End - a.Start < b.End - b.Start;
    });
    ASSERT_GT(chord.End - chord.Start, 0.5) << "no held chord";
    const TSpectrum spectrum = SpectrumAt(wav, chord.Start + 0.4 * (chord.End - chord.Start), 8192);

    const auto semitonesFromA = [](double hz) { return 12 * std::log2(hz / 440.0); };
    const std::vector<double> lines = StrongestLinesHz(spectrum, 60, 1000, 6);
    ASSERT_EQ(lines.size(), 6u);
    for (double hz : lines) {
        const double semitones = semitonesFromA(hz);
        const long nearest = std::lround(semitones);
        const long pitchClass = ((nearest % 12) + 12) % 12;  // from A: D is 5, F is 8, A is 0
        EXPECT_LT(std::abs(semitones - static_cast<double>(nearest)), 0.25) << hz << " Hz is between notes";
        EXPECT_TRUE(pitchClass == 5 || pitchClass == 8 || pitchClass == 0) << hz << " Hz is no D, F or A";
    }
    for (const double hz : {146.83, 174.61, 220.0})
        EXPECT_GE(LineOverFloorDb(spectrum, hz, 50, 1000), 45.0) << hz << " Hz is lost in the floor";
}

// The end of the game: separate notes, each lower than the one before, the
// last held longest.
TEST(LastSting, SinksNoteByNoteToAHeldNote)
{
    const TWav wav = LoadEffect("hana1");
    const std::vector<TBurst> notes = FindBursts(wav, BurstDepthDb);
    ASSERT_GE(notes.size(), 3u);
    for (std::size_t i = 1; i < notes.size(); ++i) {
        const double above = BurstPitch(wav, notes[i - 1]);
        const double below = BurstPitch(wav, notes[i]);
        ASSERT_GT(below, 0) << "note " << i << " is not pitched";
        EXPECT_GE(SemitonesAbove(above, below), 0.5) << "note " << i << ": " << above << " Hz to " << below << " Hz";
    }
    const auto length = [](const TBurst& note) { return note.End - note.Start; };
    for (std::size_t i = 0; i + 1 < notes.size(); ++i)
        EXPECT_GT(length(notes.back()), 2 * length(notes[i])) << "the last note is not held";
}

}  // namespace

}  // namespace tavrix::assets
