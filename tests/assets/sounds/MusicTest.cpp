// Muzik/milodiy.mid: a well-formed General MIDI loop of one to two minutes.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "SmfReader.h"

namespace tavrix::assets {

namespace {


constexpr int PercussionChannel = 9;  // channel 10 to musicians

class TMusic : public ::testing::Test {
protected:
    // Every event of every track, in order of time.
    std::vector<TMidiEvent> allEvents() const
    {
        std::vector<TMidiEvent> events;
        for (const auto& track : file.tracks)
            events.insert(events.end(), track.begin(), track.end());
        std::stable_sort(events.begin(), events.end(),
                         [](const TMidiEvent& a, const TMidiEvent& b) { return a.tick < b.tick; });
        return events;
    }

    const TMidiFile file = parseSmf(readFile(TAVRIX_MUZIK_DIR "/milodiy.mid"));
};

TEST_F(TMusic, IsAFormatOneFileOfSeveralTracksWithATempo)
{
    EXPECT_EQ(file.format, 1);
    EXPECT_GE(file.tracks.size(), 3u);
    const auto events = allEvents();
    EXPECT_TRUE(std::any_of(events.begin(), events.end(),
                            [](const TMidiEvent& e) { return e.isMeta(MetaTempo); }));
}

TEST_F(TMusic, LastsBetweenOneAndTwoMinutes)
{
    const double seconds = secondsAt(file, endTick(file));
    EXPECT_GE(seconds, 60.0);
    EXPECT_LE(seconds, 120.0);
}

// Without a program change a channel plays the piano, whatever was meant.
TEST_F(TMusic, EveryPitchedChannelChoosesItsInstrumentBeforeItsFirstNote)
{
    std::set<int> programmed;
    std::set<int> playing;
    for (const TMidiEvent& e : allEvents()) {
        if (e.kind() == 0xC0)
            programmed.insert(e.channel());
        if (e.isNoteOn() && e.channel() != PercussionChannel) {
            EXPECT_TRUE(programmed.count(e.channel())) << "channel " << e.channel() + 1 << " at tick " << e.tick;
            playing.insert(e.channel());
        }
    }
    EXPECT_GE(playing.size(), 2u) << "a melody and a bass at least";
}

TEST_F(TMusic, HasAMelodyABassLineAndDrums)
{
    std::map<int, std::pair<int, int>> range;  // channel -> lowest, highest key
    std::set<int> drumKeys;
    for (const TMidiEvent& e : allEvents()) {
        if (!e.isNoteOn())
            continue;
        if (e.channel() == PercussionChannel) {
            drumKeys.insert(e.data[0]);
            continue;
        }
        const int key = e.data[0];
        auto& [lowest, highest] = range.try_emplace(e.channel(), key, key).first->second;
        lowest = std::min(lowest, key);
        highest = std::max(highest, key);
    }
    const bool bass = std::any_of(range.begin(), range.end(), [](const auto& r) { return r.second.second < 60; });
    const bool melody = std::any_of(range.begin(), range.end(), [](const auto& r) { return r.second.second >= 72; });
    EXPECT_TRUE(bass) << "no channel stays below middle C";
    EXPECT_TRUE(melody) << "no channel reaches C5";
    EXPECT_GE(drumKeys.size(), 3u) << "channel 10 needs at least kick, snare and a cymbal";
}

// A note left on would drone through the loop; one past the end is cut off.
TEST_F(TMusic, EveryNoteEndsBeforeTheEndOfItsTrack)
{
    for (const auto& track : file.tracks) {
        std::map<std::pair<int, int>, int> sounding;  // (channel, key) -> notes on
        for (const TMidiEvent& e : track) {
            const std::pair<int, int> note{e.channel(), e.data.empty() ? 0 : e.data[0]};
            if (e.isNoteOn())
                ++sounding[note];
            else if (e.isNoteOff() && sounding[note] > 0)
                --sounding[note];
        }
        for (const auto& [note, count] : sounding)
            EXPECT_EQ(count, 0) << "channel " << note.first + 1 << " key " << note.second << " left on";
    }
}

// The game starts the tune again as soon as it ends: no silence at either edge.
TEST_F(TMusic, LoopsWithoutSilenceAtEitherEnd)
{
    const auto events = allEvents();
    const auto firstNote = std::find_if(events.begin(), events.end(), [](const TMidiEvent& e) { return e.isNoteOn(); });
    ASSERT_NE(firstNote, events.end());
    EXPECT_EQ(firstNote->tick, 0u);

    std::uint32_t lastNoteEnd = 0;
    for (const TMidiEvent& e : events)
        if (e.isNoteOff())
            lastNoteEnd = std::max(lastNoteEnd, e.tick);
    EXPECT_GE(lastNoteEnd + static_cast<std::uint32_t>(file.division), endTick(file));
}

}  // namespace

} // namespace tavrix::assets
