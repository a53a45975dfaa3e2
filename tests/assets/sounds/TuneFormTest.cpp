// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Muzik/milodiy.mid as a listener hears it over many loops: sections that
// come back varied, a melody and a bass that change their pace, a bass that
// moves, drums that change with the sections and fill the phrase ends, and
// louder and softer stretches; and few enough voices at once for the
// synthesiser.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "SmfReader.h"
#include "TuneNotes.h"

namespace tavrix::assets {

namespace {

// What a section plays on its pitched channels: channel, key and tick from
// the section's start of each note.
using TContent = std::set<std::tuple<int, int, std::uint32_t>>;

// A drum bar: key and tick within the bar of each hit.
using TDrumBar = std::set<std::pair<int, std::uint32_t>>;

class TTuneForm : public ::testing::Test {
protected:
    std::uint32_t BarTicks() const { return 4 * static_cast<std::uint32_t>(File.Division); }

    std::vector<TSoundingNote> PitchedNotes(int channel = -1) const
    {
        std::vector<TSoundingNote> pitched;
        for (const TSoundingNote& note : Notes)
            if (note.Channel != PercussionChannel && (channel < 0 || note.Channel == channel))
                pitched.push_back(note);
        return pitched;
    }

    TContent ContentOf(const TMarkedSection& section) const
    {
        TContent content;
        for (const TSoundingNote& note : PitchedNotes())
            if (note.Start >= section.Start && note.Start < section.End)
                content.insert({note.Channel, note.Key, note.Start - section.Start});
        return content;
    }

    // The melody: the channel with the most notes from C5 up. The bass: the
    // channel lowest on average.
    int MelodyChannel() const
    {
        return ChannelWithMost([](const TSoundingNote& note) { return note.Key >= 72; });
    }
    int BassChannel() const
    {
        std::map<int, std::pair<double, int>> sums;  // channel -> sum of keys, notes
        for (const TSoundingNote& note : PitchedNotes()) {
            sums[note.Channel].first += note.Key;
            ++sums[note.Channel].second;
        }
        return std::min_element(sums.begin(), sums.end(),
                                [](const auto& a, const auto& b) {
                                    return a.second.first / a.second.second < b.second.first / b.second.second;
                                })
            ->first;
    }

    template <typename TTest>
    int ChannelWithMost(TTest counts) const
    {
        std::map<int, int> count;
        for (const TSoundingNote& note : PitchedNotes())
            count[note.Channel] += counts(note) ? 1 : 0;
        return std::max_element(count.begin(), count.end(),
                                [](const auto& a, const auto& b) { return a.second < b.second; })
            ->first;
    }

    std::vector<TDrumBar> DrumBars() const
    {
        std::vector<TDrumBar> bars(EndTick(File) / BarTicks());
        for (const TSoundingNote& note : Notes)
            if (note.Channel == PercussionChannel && note.Start / BarTicks() < bars.size())
                bars[note.Start / BarTicks()].insert({note.Key, note.Start % BarTicks()});
        return bars;
    }

    const TMidiFile File = ParseSmf(ReadFile(TAVRIX_MUZIK_DIR "/milodiy.mid"));
    const std::vector<TSoundingNote> Notes = NotesOf(File);
    const std::vector<TMarkedSection> Sections = SectionsOf(File);
};

// The share of what two sections play that both play.
double Shared(const TContent& a, const TContent& b)
{
    std::size_t both = 0;
    for (const auto& note : a)
        both += b.count(note);
    const std::size_t either = a.size() + b.size() - both;
    return either == 0 ? 1.0 : static_cast<double>(both) / static_cast<double>(either);
}

// Sections named by a letter and a number: "A", "A2", "B", ...
char LetterOf(const TMarkedSection& section)
{
    return section.Name.empty() ? '?' : section.Name.front();
}

// The gaps between the notes' starts, and how often each comes.
std::map<std::uint32_t, int> OnsetGaps(const std::vector<TSoundingNote>& notes)
{
    std::set<std::uint32_t> starts;
    for (const TSoundingNote& note : notes)
        starts.insert(note.Start);
    std::map<std::uint32_t, int> gaps;
    for (auto it = starts.begin(); std::next(it) != starts.end(); ++it)
        ++gaps[*std::next(it) - *it];
    return gaps;
}

double LargestShare(const std::map<std::uint32_t, int>& counts)
{
    int total = 0;
    int most = 0;
    for (const auto& [gap, count] : counts) {
        total += count;
        most = std::max(most, count);
    }
    return total == 0 ? 1.0 : static_cast<double>(most) / total;
}

TEST_F(TTuneForm, IsMadeOfSectionsMarkedOnBarLinesAndOneComesBack)
{
    ASSERT_GE(Sections.size(), 4u);
    EXPECT_EQ(Sections.front().Start, 0u);
    std::map<char, int> letters;
    for (const TMarkedSection& section : Sections) {
        EXPECT_EQ(section.Start % BarTicks(), 0u) << section.Name;
        EXPECT_GT(section.End, section.Start) << section.Name;
        ++letters[LetterOf(section)];
    }
    EXPECT_GE(letters.size(), 2u) << "no contrasting section";
    EXPECT_TRUE(std::any_of(letters.begin(), letters.end(), [](const auto& letter) { return letter.second >= 2; }))
        << "no section comes back";
}

// A section that comes back keeps some of what it played and changes some;
// a contrasting one shares less with it than its own return does.
TEST_F(TTuneForm, ReturningSectionsAreVariedAndContrastingOnesDiffer)
{
    bool returns = false;
    for (std::size_t i = 0; i < Sections.size(); ++i)
        for (std::size_t j = i + 1; j < Sections.size(); ++j) {
            const double shared = Shared(ContentOf(Sections[i]), ContentOf(Sections[j]));
            const std::string pair = Sections[i].Name + " and " + Sections[j].Name;
            if (LetterOf(Sections[i]) == LetterOf(Sections[j])) {
                returns = true;
                EXPECT_GT(shared, 0.05) << pair << " have nothing in common";
                EXPECT_LT(shared, 0.95) << pair << " are the same";
            } else {
                EXPECT_LT(shared, 0.05) << pair << " are not different sections";
            }
        }
    EXPECT_TRUE(returns);
}

// Even eighths in the melody and even quarters in the bass wear a listener
// out: neither may keep one pace for most of its notes.
TEST_F(TTuneForm, MelodyAndBassChangeTheirPace)
{
    const struct {
        const char* Part;
        int Channel;
        std::size_t FewestPaces;
        double MostOfOnePace;
    } parts[] = {
        {"melody", MelodyChannel(), 4, 0.6},
        {"bass", BassChannel(), 3, 0.75},
    };
    for (const auto& part : parts) {
        const auto gaps = OnsetGaps(PitchedNotes(part.Channel));
        EXPECT_GE(gaps.size(), part.FewestPaces) << part.Part;
        EXPECT_LE(LargestShare(gaps), part.MostOfOnePace) << part.Part;
    }
}

// The bass walks: more than one note in nearly every bar, steps and leaps.
TEST_F(TTuneForm, BassMovesThroughEveryBar)
{
    const std::vector<TSoundingNote> bass = PitchedNotes(BassChannel());
    std::map<std::uint32_t, std::set<int>> keysOfBar;
    for (const TSoundingNote& note : bass)
        keysOfBar[note.Start / BarTicks()].insert(note.Key);
    const auto bars = EndTick(File) / BarTicks();
    const auto moving =
        std::count_if(keysOfBar.begin(), keysOfBar.end(), [](const auto& bar) { return bar.second.size() >= 2; });
    EXPECT_GE(static_cast<double>(moving), 0.9 * bars);

    int steps = 0;
    int leaps = 0;
    for (std::size_t i = 1; i < bass.size(); ++i) {
        const int interval = std::abs(bass[i].Key - bass[i - 1].Key);
        steps += interval >= 1 && interval <= 2 ? 1 : 0;
        leaps += interval >= 5 ? 1 : 0;
    }
    EXPECT_GE(steps, 10);
    EXPECT_GE(leaps, 10);
}

// The drums play a groove of their own in different sections, and the last
// bar of every section breaks from it: a fill that leads into what follows.
TEST_F(TTuneForm, DrumsChangeWithTheSectionsAndFillTheirEnds)
{
    const std::vector<TDrumBar> bars = DrumBars();
    std::set<TDrumBar> grooves;
    for (const TMarkedSection& section : Sections) {
        const std::size_t first = section.Start / BarTicks();
        const std::size_t last = section.End / BarTicks() - 1;
        ASSERT_GT(last, first) << section.Name;
        std::map<TDrumBar, int> count;
        for (std::size_t bar = first; bar <= last; ++bar)
            ++count[bars[bar]];
        const TDrumBar groove = std::max_element(count.begin(), count.end(), [](const auto& a, const auto& b) {
                                    return a.second < b.second;
                                })->first;
        grooves.insert(groove);
        EXPECT_NE(bars[last], groove) << section.Name << " ends without a fill";
        EXPECT_FALSE(bars[last].empty()) << section.Name << " ends in silence";
    }
    EXPECT_GE(grooves.size(), 3u) << "one drum pattern throughout";
}

// Loud and soft stretches: the sections differ in how hard they are played.
TEST_F(TTuneForm, SomeSectionsArePlayedSofterThanOthers)
{
    double softest = 127;
    double loudest = 0;
    for (const TMarkedSection& section : Sections) {
        double sum = 0;
        int count = 0;
        for (const TSoundingNote& note : PitchedNotes())
            if (note.Start >= section.Start && note.Start < section.End) {
                sum += note.Velocity;
                ++count;
            }
        ASSERT_GT(count, 0) << section.Name;
        softest = std::min(softest, sum / count);
        loudest = std::max(loudest, sum / count);
    }
    EXPECT_GE(loudest - softest, 15.0);
}

// The synthesiser's cost grows with the notes sounding at once.
TEST_F(TTuneForm, SoundsFewNotesAtOnce)
{
    std::vector<std::pair<std::uint32_t, int>> changes;  // tick, +1 at a start, -1 at an end
    for (const TSoundingNote& note : Notes) {
        changes.push_back({note.Start, 1});
        changes.push_back({note.End, -1});
    }
    std::sort(changes.begin(), changes.end());  // ends before starts of the same tick
    int sounding = 0;
    int most = 0;
    for (const auto& [tick, change] : changes) {
        sounding += change;
        most = std::max(most, sounding);
    }
    EXPECT_LE(most, 16);
}

// In TimGM6mb these programs sound with their two channels nearly opposite in
// phase: hollow in stereo, almost gone in mono.
TEST_F(TTuneForm, AvoidsProgramsTheSoundFontPlaysOutOfPhase)
{
    const std::set<int> outOfPhase = {48, 50};  // String Ensemble 1, Synth Strings 1
    for (const auto& track : File.Tracks)
        for (const TMidiEvent& event : track)
            if (event.Kind() == 0xC0 && event.Channel() != PercussionChannel) {
                EXPECT_FALSE(outOfPhase.count(event.Data[0])) << "program " << int(event.Data[0]) + 1;
            }
}

}  // namespace

}  // namespace tavrix::assets
