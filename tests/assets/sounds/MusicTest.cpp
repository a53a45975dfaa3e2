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
    std::vector<TMidiEvent> AllEvents() const
    {
        std::vector<TMidiEvent> events;
        for (const auto& track : File.Tracks)
            events.insert(events.end(), track.begin(), track.end());
        std::stable_sort(events.begin(), events.end(),
                         [](const TMidiEvent& a, const TMidiEvent& b) { return a.Tick < b.Tick; });
        return events;
    }

    const TMidiFile File = ParseSmf(ReadFile(TAVRIX_MUZIK_DIR "/milodiy.mid"));
};

TEST_F(TMusic, IsAFormatOneFileOfSeveralTracksWithATempo)
{
    EXPECT_EQ(File.Format, 1);
    EXPECT_GE(File.Tracks.size(), 3u);
    const auto events = AllEvents();
    EXPECT_TRUE(std::any_of(events.begin(), events.end(), [](const TMidiEvent& e) { return e.IsMeta(MetaTempo); }));
}

TEST_F(TMusic, LastsBetweenOneAndTwoMinutes)
{
    const double seconds = SecondsAt(File, EndTick(File));
    EXPECT_GE(seconds, 60.0);
    EXPECT_LE(seconds, 120.0);
}

// Without a program change a channel plays the piano, whatever was meant.
TEST_F(TMusic, EveryPitchedChannelChoosesItsInstrumentBeforeItsFirstNote)
{
    std::set<int> programmed;
    std::set<int> playing;
    for (const TMidiEvent& e : AllEvents()) {
        if (e.Kind() == 0xC0)
            programmed.insert(e.Channel());
        if (e.IsNoteOn() && e.Channel() != PercussionChannel) {
            EXPECT_TRUE(programmed.count(e.Channel())) << "channel " << e.Channel() + 1 << " at tick " << e.Tick;
            playing.insert(e.Channel());
        }
    }
    EXPECT_GE(playing.size(), 2u) << "a melody and a bass at least";
}

TEST_F(TMusic, HasAMelodyABassLineAndDrums)
{
    std::map<int, std::pair<int, int>> range;  // channel -> lowest, highest key
    std::set<int> drumKeys;
    for (const TMidiEvent& e : AllEvents()) {
        if (!e.IsNoteOn())
            continue;
        if (e.Channel() == PercussionChannel) {
            drumKeys.insert(e.Data[0]);
            continue;
        }
        const int key = e.Data[0];
        auto& [lowest, highest] = range.try_emplace(e.Channel(), key, key).first->second;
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
    for (const auto& track : File.Tracks) {
        std::map<std::pair<int, int>, int> sounding;  // (channel, key) -> notes on
        for (const TMidiEvent& e : track) {
            const std::pair<int, int> note{e.Channel(), e.Data.empty() ? 0 : e.Data[0]};
            if (e.IsNoteOn())
                ++sounding[note];
            else if (e.IsNoteOff() && sounding[note] > 0)
                --sounding[note];
        }
        for (const auto& [note, count] : sounding)
            EXPECT_EQ(count, 0) << "channel " << note.first + 1 << " key " << note.second << " left on";
    }
}

// The game starts the tune again as soon as it ends: no silence at either edge.
TEST_F(TMusic, LoopsWithoutSilenceAtEitherEnd)
{
    const auto events = AllEvents();
    const auto firstNote = std::find_if(events.begin(), events.end(), [](const TMidiEvent& e) { return e.IsNoteOn(); });
    ASSERT_NE(firstNote, events.end());
    EXPECT_EQ(firstNote->Tick, 0u);

    std::uint32_t lastNoteEnd = 0;
    for (const TMidiEvent& e : events)
        if (e.IsNoteOff())
            lastNoteEnd = std::max(lastNoteEnd, e.Tick);
    EXPECT_GE(lastNoteEnd + static_cast<std::uint32_t>(File.Division), EndTick(File));
}

}  // namespace

}  // namespace tavrix::assets
