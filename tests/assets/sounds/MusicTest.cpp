// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Muzik/milodiy.mid: a well-formed General MIDI loop of one to two minutes.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "SmfReader.h"
#include "TuneNotes.h"

namespace tavrix::assets {

namespace {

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

// The player starts the tune again the moment the file ends: notes from
// the first tick, the end on a bar line, and notes sounding up to it, so that
// the last bar leads straight into the first without a gap.
TEST_F(TMusic, LoopsWithoutSilenceAtEitherEnd)
{
    const std::vector<TSoundingNote> notes = NotesOf(File);
    ASSERT_FALSE(notes.empty());
    EXPECT_EQ(notes.front().Start, 0u);

    const std::uint32_t end = EndTick(File);
    const std::uint32_t bar = 4 * static_cast<std::uint32_t>(File.Division);
    EXPECT_EQ(end % bar, 0u) << "the file does not end on a bar line";
    std::uint32_t lastNoteEnd = 0;
    std::uint32_t lastNoteStart = 0;
    for (const TSoundingNote& note : notes) {
        lastNoteEnd = std::max(lastNoteEnd, note.End);
        lastNoteStart = std::max(lastNoteStart, note.Start);
    }
    EXPECT_EQ(lastNoteEnd, end) << "silence before the end";
    EXPECT_GE(lastNoteStart + static_cast<std::uint32_t>(File.Division) / 2, end)
        << "nothing struck in the last half beat";
}

}  // namespace

}  // namespace tavrix::assets
