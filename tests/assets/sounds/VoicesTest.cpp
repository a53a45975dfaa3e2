// The voices in Muzik/ as a player hears them: the laughs cackle, the cry
// leaps and falls, the last sting sinks note by note.
#include <gtest/gtest.h>

#include <algorithm>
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

// A cackle is a train of short voiced bursts, eight to twelve a second, each
// lower than the one before; a laugh of spoken words has three or four.
TEST(Laugh, IsATrainOfQuickShortBurstsFallingInPitch)
{
    const struct {
        const char* Stem;
        std::size_t FewestBursts;
    } laughs[] = {{"smeh", 8}, {"hehe", 4}};
    for (const auto& laugh : laughs) {
        SCOPED_TRACE(laugh.Stem);
        const TWav wav = LoadEffect(laugh.Stem);
        const std::vector<TBurst> bursts = FindBursts(wav, BurstDepthDb);
        ASSERT_GE(bursts.size(), laugh.FewestBursts);
        const double perSecond = static_cast<double>(bursts.size() - 1) / (bursts.back().Start - bursts.front().Start);
        EXPECT_GE(perSecond, 8.0);
        EXPECT_LE(perSecond, 13.0);
        for (std::size_t i = 0; i + 1 < bursts.size(); ++i)
            EXPECT_LT(bursts[i].End - bursts[i].Start, 0.1) << "burst " << i << " is no short 'ha'";

        const double first = BurstPitch(wav, bursts.front());
        const double last = BurstPitch(wav, bursts.back());
        ASSERT_GT(first, 0) << "the first burst is not voiced";
        ASSERT_GT(last, 0) << "the last burst is not voiced";
        EXPECT_GE(SemitonesAbove(first, last), 2.0) << first << " Hz to " << last << " Hz";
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
