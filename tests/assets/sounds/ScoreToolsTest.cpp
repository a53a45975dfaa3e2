// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The pieces of the music generator: note names, the bar shorthand and the
// SMF encoding.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Notation.h"
#include "Smf.h"
#include "Tune.h"

namespace tavrix::assets {

namespace {

// The octave number belongs to the letter and the accidental is applied after it, so Cb4 is 59,
// the same key as B3, and not a key of octave 4's upper end. E-1 checks that the minus sign is
// read as part of the octave. C-1 and G9 are the two ends of the MIDI key range, 0 and 127.
TEST(KeyNumber, NamesNotesInScientificPitch)
{
    const struct {
        std::string_view Name;
        int Key;
    } cases[] = {
        {"C4", 60},  {"A4", 69},  {"C#4", 61}, {"Db4", 61}, {"B3", 59},
        {"Cb4", 59}, {"Bb1", 34}, {"E-1", 4},  {"G9", 127}, {"C-1", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(sound::KeyNumber(c.Name), c.Key) << c.Name;
}

// G#9 and Cb-1 are well spelled but come to 128 and -1, one step outside the key range, so the
// range has to be checked after the accidental is applied.
TEST(KeyNumber, RejectsWhatIsNoNote)
{
    for (std::string_view bad : {"", "H4", "C", "C#", "Cx4", "C4x", "G#9", "Cb-1"})
        EXPECT_THROW(sound::KeyNumber(bad), std::invalid_argument) << bad;
}

TEST(ReadBars, PlacesNotesChordsAndRestsInTime)
{
    // A quarter is 480 ticks. The dotted quarter takes 720, the eighth 240 and the rest 480, which
    // puts the chord at 1440 and the bar line at 1920. The rest moves time on but yields no note,
    // and the chord yields two with the same start, hence five notes in all.
    const auto notes = sound::ReadBars({"D5/4. E5/8 r/4 D4+F4/4", "f A4/1"});
    ASSERT_EQ(notes.size(), 5u);
    EXPECT_EQ(notes[0].Key, 74);
    EXPECT_EQ(notes[0].Start, 0);
    EXPECT_EQ(notes[0].Length, 720);
    EXPECT_EQ(notes[1].Start, 720);
    EXPECT_EQ(notes[1].Length, 240);
    EXPECT_EQ(notes[2].Start, 1440);  // the chord, after the rest
    EXPECT_EQ(notes[3].Start, 1440);
    EXPECT_EQ(notes[3].Key, 65);
    EXPECT_EQ(notes[4].Start, sound::TicksPerBar);
    EXPECT_EQ(notes[4].Length, sound::TicksPerBar);
}

TEST(ReadBars, LeansOnTheStrongBeatsAndCarriesDynamicsAcrossBars)
{
    // Indexes 0 to 4 are beat one, the eighth after it, then beats two, three and four; index 5
    // opens the second bar, which has no mark of its own.
    const auto notes = sound::ReadBars({"p C4/8 C4/8 C4/4 C4/4 C4/4", "C4/1"});
    ASSERT_EQ(notes.size(), 6u);
    EXPECT_GT(notes[0].Velocity, notes[2].Velocity);  // first beat over the second
    EXPECT_LT(notes[1].Velocity, notes[2].Velocity);  // off the beat under on it
    EXPECT_GT(notes[3].Velocity, notes[2].Velocity);  // third beat over the second
    EXPECT_EQ(notes[5].Velocity, notes[0].Velocity);  // still piano in the next bar
    // With no mark at all the same note on the same beat must come out louder than under p, which
    // shows that the mark has an effect.
    EXPECT_LT(notes[0].Velocity, sound::ReadBars({"C4/1"})[0].Velocity);
}

TEST(ReadBars, RejectsBadTokensAndBarsOfTheWrongLength)
{
    // The first two bars are a quarter short and a quarter long. Where C4/2. follows a bad token,
    // it fills three quarters, so a reader that took the bad token for a quarter would find a full
    // bar and wrongly accept it.
    for (std::string_view bar : {"C4/4 C4/4 C4/4", "C4/4 C4/4 C4/4 C4/4 C4/4", "C4/3 C4/2.", "C4 C4/2.", "/4 C4/2.",
                                 "C4/4 C4/4 C4/4 C4/x", "loud C4/1", "C4+/1"})
        EXPECT_THROW(sound::ReadBars({bar}), std::invalid_argument) << bar;
}

TEST(ReadDrumRow, ReadsSixteenStepsWithThreeStrengths)
{
    // Dots are silent steps and give no hit; the three letters stand at steps 0, 4 and 8, from
    // strongest to weakest.
    const auto hits = sound::ReadDrumRow("X...x...o.......");
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[1].Step, 4);
    EXPECT_GT(hits[0].Velocity, hits[1].Velocity);
    EXPECT_GT(hits[1].Velocity, hits[2].Velocity);
    EXPECT_THROW(sound::ReadDrumRow("x..."), std::invalid_argument);
    EXPECT_THROW(sound::ReadDrumRow("x.......-......."), std::invalid_argument);
}

TEST(SmfWriter, EncodesVariableLengthQuantities)
{
    // Seven bits go in each byte, high group first, with the top bit set on every byte but the
    // last. The values sit on both sides of a length change: 0x7F fits one byte, while 0x80 splits
    // into 1 and 0 and becomes 81 00.
    const struct {
        std::uint32_t Value;
        sound::smf::TBytes Bytes;
    } cases[] = {
        {0, {0x00}},
        {0x7F, {0x7F}},
        {0x80, {0x81, 0x00}},
        {0x2000, {0xC0, 0x00}},
        {0x3FFF, {0xFF, 0x7F}},
        {0x4000, {0x81, 0x80, 0x00}},
        {0x0FFFFFFF, {0xFF, 0xFF, 0xFF, 0x7F}},
    };
    for (const auto& c : cases) {
        sound::smf::TBytes out;
        sound::smf::AppendVarLen(out, c.Value);
        EXPECT_EQ(out, c.Bytes) << c.Value;
    }
    sound::smf::TBytes out;
    // Four bytes hold 28 bits, and this value is the first to need a 29th.
    EXPECT_THROW(sound::smf::AppendVarLen(out, 0x10000000), std::out_of_range);
}

TEST(SmfWriter, WritesDeltasInTimeOrderWithNoteOffsBeforeNoteOnsOfTheSameTick)
{
    // The events are handed over out of order on purpose. At tick 96 the same key ends and starts
    // again: were the note-on written first, the note-off after it would silence the new note.
    const sound::smf::TBytes chunk = sound::smf::TrackChunk(
        {sound::smf::NoteOn(96, 0, 60, 80), sound::smf::NoteOff(96, 0, 60), sound::smf::NoteOn(0, 0, 60, 80)}, 200);
    // The deltas are 0, 0x60 (96), 0 and 0x68, the 104 ticks left from 96 to the end at 200. Four
    // events of four bytes each make the chunk length 16.
    const sound::smf::TBytes expected = {
        'M',  'T',  'r', 'k', 0,    0,    0,  16, 0x00, 0x90, 60,   80,
        0x60, 0x80, 60,  64,  0x00, 0x90, 60, 80, 0x68, 0xFF, 0x2F, 0x00,
    };
    EXPECT_EQ(chunk, expected);
    // An event after the given end has no place before End of Track, so it is refused rather than
    // moved or dropped.
    EXPECT_THROW(sound::smf::TrackChunk({sound::smf::NoteOn(300, 0, 60, 80)}, 200), std::logic_error);
}

TEST(SmfWriter, WritesAMarkerAsATextMetaEventAtItsTick)
{
    const sound::smf::TBytes chunk = sound::smf::TrackChunk({sound::smf::Marker(96, "B2")}, 96);
    const sound::smf::TBytes expected = {
        'M', 'T', 'r', 'k', 0, 0, 0, 10, 0x60, 0xFF, 0x06, 2, 'B', '2', 0x00, 0xFF, 0x2F, 0x00,
    };
    EXPECT_EQ(chunk, expected);
}

// The form plays A, B, A: the conductor track names each where it starts.
TEST(Arrange, MarksEverySectionOfTheFormWhereItStarts)
{
    const sound::TTune tune{
        .Title = "t",
        .Sections = {{"A", 1}, {"B", 2}},
        .Form = {"A", "B", "A"},
        .Voices = {{.Name = "v", .Channel = 0, .Sections = {{"A", {"C4/1"}}, {"B", {"D4/1", "E4/1"}}}}},
        .Drums = {},
    };
    const auto tracks = sound::Arrange(tune);
    ASSERT_FALSE(tracks.empty());
    std::vector<std::pair<std::uint32_t, std::string>> markers;
    // The text starts at the fourth byte because FF, 06 and a one-byte length precede it; that
    // holds for names under 128 characters.
    for (const sound::smf::TEvent& event : tracks.front())
        if (event.Data.size() >= 3 && event.Data[0] == 0xFF && event.Data[1] == 0x06)
            markers.push_back({event.Tick, std::string(event.Data.begin() + 3, event.Data.end())});
    // A lasts one bar and B two, so the second A starts at bar offset 3. It must be marked again
    // although its name has appeared before.
    const std::vector<std::pair<std::uint32_t, std::string>> expected = {
        {0, "A"}, {sound::TicksPerBar, "B"}, {3 * sound::TicksPerBar, "A"}};
    EXPECT_EQ(markers, expected);
}

}  // namespace

}  // namespace tavrix::assets
