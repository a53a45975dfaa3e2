// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// "Milodiy", the music of the tombs: D minor, 125 beats a minute, 44 bars.
//
//   A   the theme on the harpsichord over a bass that climbs the chords
//   A2  the theme again, ornamented, the bass driving in octaves, the organ under it
//   B   a horn song in the relative keys, the harpsichord breaking the chords, drums in half time
//   B2  the song varied on strings, louder, the bass pushing, a full fill at its end
//   C   four bars on the dominant: drums drop out, the bass holds A, a build into
//   A3  the theme forte with a square-wave lead and a horn counter-line; its last bar
//       runs up to the leading note, so the loop falls back onto the first bar.
//
// Chords, one a bar (two where marked):
//   A, A3  Dm  C   | Bb  A   | Dm  F/C | Gm/Bb A7
//   A2     Dm  C   | Bb  A   | Dm  Gm  | A7    Dm
//   B, B2  Bb  F/A | Gm  Dm  | Eb  Bb  | Gm    A
//   C      A   Bb/A | A  A7
#include <initializer_list>

#include "Tune.h"

namespace tavrix::sound {
namespace {

// General MIDI programs, 0-based: the ones the game's SoundFont voices well.
constexpr int ProgramHarpsichord = 6;
constexpr int ProgramTubularBells = 14;
constexpr int ProgramChurchOrgan = 19;
constexpr int ProgramAcousticBass = 32;
constexpr int ProgramTremoloStrings = 44;
constexpr int ProgramSlowStrings = 49;
constexpr int ProgramFrenchHorns = 60;
constexpr int ProgramOboe = 68;
constexpr int ProgramSquareLead = 80;

// General MIDI percussion keys.
constexpr int Kick = 36;
constexpr int SideStick = 37;
constexpr int Snare = 38;
constexpr int FloorTom = 41;
constexpr int ClosedHat = 42;
constexpr int PedalHat = 44;
constexpr int LowTom = 45;
constexpr int OpenHat = 46;
constexpr int MidTom = 47;
constexpr int HighTom = 50;
constexpr int Crash = 49;
constexpr int Ride = 51;

// The theme's first four bars, shared by A and A3.
TBars ThemeWith(std::initializer_list<std::string_view> answer)
{
    TBars bars = {
        "D5/4 A4/8 D5/8 F5/4. E5/8",
        "E5/8 D5/8 C5/8 E5/8 G5/4 r/8 G5/8",
        "F5/8. E5/16 D5/8 F5/8 Bb5/4 A5/8 G5/8",
        "A5/2 C#5/4 E5/4",
    };
    bars.insert(bars.end(), answer);
    return bars;
}

TVoice Harpsichord()
{
    return {
        .Name = "Harpsichord",
        .Channel = 0,
        .Program = ProgramHarpsichord,
        .Volume = 118,
        .Pan = 50,
        .Reverb = 50,
        .GatePercent = 90,
        .Sections =
            {
                {"A", ThemeWith({
                          "D6/4 C6/8 A5/8 F5/4 D5/8 F5/8",
                          "E5/8 F5/8 G5/8 A5/8 C6/4. A5/8",
                          "Bb5/8 A5/8 G5/8 F5/8 E5/8. D5/16 E5/8 G5/8",
                          "A5/4 G5/16 F5/16 E5/16 D5/16 C#5/4 A4/4",
                      })},
                {"A2",
                 {
                     "D5/16 E5/16 F5/16 E5/16 D5/8 A4/8 D5/8 F5/8 A5/8 G5/8",
                     "G5/8. F5/16 E5/8 C5/8 G5/4 E5/8 C5/8",
                     "F5/8. E5/16 D5/8 F5/8 Bb5/8 D6/8 C6/8 Bb5/8",
                     "A5/4. G5/8 A5/4 r/4",
                     "F5/8 A5/8 D6/4 C6/8 Bb5/8 A5/4",
                     "G5/8 Bb5/8 D6/4 C6/8 Bb5/8 A5/8 G5/8",
                     "E5/8 G5/8 Bb5/8 A5/8 G5/8 F5/8 E5/8 C#5/8",
                     "D5/2. r/4",
                 }},
                // Broken chords under the horn.
                {"B",
                 {
                     "p Bb3/16 D4/16 F4/16 D4/16 Bb3/16 D4/16 F4/16 D4/16 Bb3/16 D4/16 F4/16 D4/16 Bb3/16 D4/16 F4/16 "
                     "Bb4/16",
                     "A3/16 C4/16 F4/16 C4/16 A3/16 C4/16 F4/16 C4/16 A3/16 C4/16 F4/16 C4/16 A3/16 C4/16 F4/16 A4/16",
                     "G3/16 Bb3/16 D4/16 Bb3/16 G3/16 Bb3/16 D4/16 Bb3/16 G3/16 Bb3/16 D4/16 Bb3/16 G3/16 Bb3/16 D4/16 "
                     "G4/16",
                     "F3/16 A3/16 D4/16 A3/16 F3/16 A3/16 D4/16 A3/16 F3/16 A3/16 D4/16 A3/16 F3/16 A3/16 D4/16 F4/16",
                     "G3/16 Bb3/16 Eb4/16 Bb3/16 G3/16 Bb3/16 Eb4/16 Bb3/16 G3/16 Bb3/16 Eb4/16 Bb3/16 G3/16 Bb3/16 "
                     "Eb4/16 G4/16",
                     "F3/16 Bb3/16 D4/16 Bb3/16 F3/16 Bb3/16 D4/16 Bb3/16 F3/16 Bb3/16 D4/16 Bb3/16 F3/16 Bb3/16 D4/16 "
                     "F4/16",
                     "G3/16 Bb3/16 E4/16 Bb3/16 G3/16 Bb3/16 E4/16 Bb3/16 G3/16 Bb3/16 E4/16 Bb3/16 G3/16 Bb3/16 E4/16 "
                     "G4/16",
                     "E3/16 A3/16 C#4/16 A3/16 E3/16 A3/16 C#4/16 A3/16 E3/8 A3/8 C#4/8 E4/8",
                 }},
                {"B2",
                 {
                     "mp Bb3/8 F4/8 D4/8 F4/8 Bb3/8 F4/8 D4/8 F4/8",
                     "A3/8 F4/8 C4/8 F4/8 A3/8 F4/8 C4/8 F4/8",
                     "G3/8 D4/8 Bb3/8 D4/8 G3/8 D4/8 Bb3/8 D4/8",
                     "F3/8 D4/8 A3/8 D4/8 F3/8 D4/8 A3/8 D4/8",
                     "mf G3/8 Eb4/8 Bb3/8 Eb4/8 G3/8 Eb4/8 Bb3/8 Eb4/8",
                     "F3/8 D4/8 Bb3/8 D4/8 F3/8 D4/8 Bb3/8 D4/8",
                     "G3/8 E4/8 Bb3/8 E4/8 G3/8 E4/8 Bb3/8 E4/8",
                     "f A3/4 C#4/4 E4/4 r/4",
                 }},
                // The dominant, creeping up by semitones, then a run into the theme.
                {"C",
                 {
                     "p A4/8 Bb4/8 A4/8 G#4/8 A4/4 r/4",
                     "Bb4/8 C5/8 Bb4/8 A4/8 Bb4/4 r/4",
                     "mp C#5/8 D5/8 E5/8 F5/8 G5/8 F5/8 E5/8 D5/8",
                     "mf C#5/16 D5/16 E5/16 F5/16 G5/16 A5/16 Bb5/16 A5/16 G5/16 F5/16 E5/16 D5/16 f C#5/8 E5/8",
                 }},
                {"A3", ThemeWith({
                           "D6/4 C6/8 A5/8 F5/4 D5/8 F5/8",
                           "E5/8 F5/8 G5/8 A5/8 C6/4. A5/8",
                           "Bb5/8 A5/8 G5/8 F5/8 E5/8. D5/16 E5/8 G5/8",
                           "A5/4 E5/8 G5/8 F5/16 E5/16 D5/16 C#5/16 A4/8 C#5/8",
                       })},
            },
    };
}

// The song of B, and its variation in B2.
TVoice Horns()
{
    return {
        .Name = "French horns",
        .Channel = 1,
        .Program = ProgramFrenchHorns,
        .Volume = 64,
        .Pan = 76,
        .Reverb = 70,
        .GatePercent = 96,
        .Sections =
            {
                {"B",
                 {
                     "mp D5/2. F5/4",
                     "C5/4. A4/8 C5/2",
                     "Bb4/4. A4/8 G4/4 D5/4",
                     "A4/1",
                     "mf G4/4. Bb4/8 Eb5/4 G5/4",
                     "F5/2 D5/4. Bb4/8",
                     "G4/4 Bb4/4 D5/4 E5/4",
                     "C#5/2. r/4",
                 }},
                // Long notes under the strings' song.
                {"B2",
                 {
                     "p F4/1",
                     "F4/1",
                     "D4/1",
                     "F4/1",
                     "Eb4/1",
                     "F4/1",
                     "E4/1",
                     "mp E4/2. r/4",
                 }},
                {"A3",
                 {
                     "p F4/2 A4/2",
                     "G4/2 E4/2",
                     "F4/2 D4/2",
                     "E4/1",
                     "F4/2 A4/2",
                     "A4/2 C5/2",
                     "Bb4/2 D5/4 Bb4/4",
                     "C#5/1",
                 }},
            },
    };
}

// Soft chords under the theme's answer and under the song.
TVoice Strings()
{
    return {
        .Name = "Strings",
        .Channel = 2,
        .Program = ProgramSlowStrings,
        .Volume = 96,
        .Pan = 36,
        .Reverb = 80,
        .GatePercent = 100,
        .Sections =
            {
                {"A",
                 {
                     "r/1",
                     "r/1",
                     "r/1",
                     "r/1",
                     "pp D4+A4/1",
                     "C4+F4/1",
                     "Bb3+G4/1",
                     "A3+E4/2 A3+G4/2",
                 }},
                {"B",
                 {
                     "pp Bb3+F4/1",
                     "A3+F4/1",
                     "Bb3+G4/1",
                     "A3+F4/1",
                     "Bb3+G4/1",
                     "Bb3+F4/1",
                     "Bb3+G4/1",
                     "A3+E4/1",
                 }},
            },
    };
}

// The song again, varied, while the horns hold long notes under it.
TVoice Oboe()
{
    return {
        .Name = "Oboe",
        .Channel = 7,
        .Program = ProgramOboe,
        .Volume = 64,
        .Pan = 44,
        .Reverb = 60,
        .GatePercent = 92,
        .Sections =
            {
                {"B2",
                 {
                     "mf D5/4. Eb5/8 F5/4 Bb5/4",
                     "A5/4. G5/8 F5/4 C5/4",
                     "D5/8. C5/16 Bb4/8 A4/8 G4/4 Bb4/8 D5/8",
                     "F5/2 A5/2",
                     "f G5/4. F5/8 Eb5/4 Bb4/4",
                     "D5/4. F5/8 Bb5/4 A5/8 G5/8",
                     "G5/8 F5/8 E5/8 D5/8 E5/4 G5/4",
                     "A5/2 r/2",
                 }},
            },
    };
}

// Trembling strings over the dominant, swelling into the theme.
TVoice Tremolo()
{
    return {
        .Name = "Tremolo strings",
        .Channel = 8,
        .Program = ProgramTremoloStrings,
        .Volume = 68,
        .Pan = 80,
        .Reverb = 70,
        .GatePercent = 100,
        .Sections = {{"C", {"pp A3+E4/1", "p Bb3+F4/1", "mp A3+E4/1", "mf A3+G4/1"}}},
    };
}

TVoice Organ()
{
    return {
        .Name = "Church organ",
        .Channel = 3,
        .Program = ProgramChurchOrgan,
        .Volume = 72,
        .Pan = 84,
        .Reverb = 70,
        .GatePercent = 96,
        .Sections =
            {
                {"A2",
                 {
                     "pp D4+F4+A4/1",
                     "C4+E4+G4/1",
                     "D4+F4+Bb4/1",
                     "C#4+E4+A4/1",
                     "D4+F4+A4/1",
                     "D4+G4+Bb4/1",
                     "C#4+E4+G4/1",
                     "D4+F4+A4/2. r/4",
                 }},
                {"A3",
                 {
                     "p D4+F4+A4/1",
                     "C4+E4+G4/1",
                     "D4+F4+Bb4/1",
                     "C#4+E4+A4/1",
                     "D4+F4+A4/1",
                     "C4+F4+A4/1",
                     "D4+G4+Bb4/1",
                     "C#4+E4+G4/1",
                 }},
            },
    };
}

// A square wave an octave under the harpsichord when the theme comes back loud.
TVoice SquareLead()
{
    return {
        .Name = "Square lead",
        .Channel = 4,
        .Program = ProgramSquareLead,
        .Volume = 66,
        .Pan = 64,
        .Reverb = 40,
        .GatePercent = 80,
        .Sections =
            {
                {"A3",
                 {
                     "mp D4/4 A3/8 D4/8 F4/4. E4/8",
                     "E4/8 D4/8 C4/8 E4/8 G4/4 r/8 G4/8",
                     "F4/8. E4/16 D4/8 F4/8 Bb4/4 A4/8 G4/8",
                     "A4/2 C#4/4 E4/4",
                     "D5/4 C5/8 A4/8 F4/4 D4/8 F4/8",
                     "E4/8 F4/8 G4/8 A4/8 C5/4. A4/8",
                     "Bb4/8 A4/8 G4/8 F4/8 E4/8. D4/16 E4/8 G4/8",
                     "A4/4 E4/8 G4/8 F4/16 E4/16 D4/16 C#4/16 A3/8 C#4/8",
                 }},
            },
    };
}

TVoice Bass()
{
    // Climbing the chords, with a push on the last eighth of the first beat.
    const TBars climb = {
        "mf D2/4. D2/8 A2/8 D3/8 C3/8 A2/8",
        "C2/4. C2/8 G2/8 C3/8 Bb2/8 G2/8",
        "Bb1/4. Bb1/8 F2/8 Bb2/8 A2/8 F2/8",
        "A1/4 A2/4 E2/4 C#2/4",
        "D2/8 D2/8 r/8 D2/8 F2/8 A2/8 D3/4",
        "C2/4. C2/8 F2/8 A2/8 C3/4",
        "Bb1/4. Bb1/8 G2/4 E2/4",
        "A1/8 A1/8 C#2/8 E2/8 G2/8 E2/8 C#2/8 A1/8",
    };
    return {
        .Name = "Bass",
        .Channel = 5,
        .Program = ProgramAcousticBass,
        .Volume = 82,
        .Pan = 64,
        .Reverb = 30,
        .GatePercent = 85,
        .Sections =
            {
                {"A", climb},
                {"A2",
                 {
                     "D2/8 D3/8 D2/8 D3/8 C3/8 A2/8 F2/8 A2/8",
                     "C2/8 C3/8 C2/8 C3/8 Bb2/8 G2/8 E2/8 G2/8",
                     "Bb1/8 Bb2/8 Bb1/8 Bb2/8 A2/8 F2/8 D2/8 F2/8",
                     "A1/8 A2/8 A1/8 A2/8 G2/8 E2/8 C#2/8 E2/8",
                     "D2/4. A2/8 D3/4 C3/4",
                     "G1/4. D2/8 G2/4 Bb2/4",
                     "A1/4. E2/8 A2/4 C#2/4",
                     "D2/4 A1/4 D2/8 F2/8 G2/8 A2/8",
                 }},
                {"B",
                 {
                     "mp Bb1/2 Bb1/4. C2/8",
                     "A1/2 F1/4. G1/8",
                     "G1/2 Bb1/4. C2/8",
                     "D2/2 A1/4 C2/4",
                     "Eb2/2 Eb2/4. F2/8",
                     "D2/2 Bb1/4 D2/4",
                     "G1/4. A1/8 Bb1/4 G#1/4",
                     "A1/2 A1/8 A1/8 E2/8 G2/8",
                 }},
                {"B2",
                 {
                     "mf Bb1/4. F2/8 Bb2/4 F2/4",
                     "A1/4. C2/8 F2/4 C2/4",
                     "G1/4. D2/8 G2/4 D2/4",
                     "D2/4. A2/8 D3/4 A2/4",
                     "f Eb2/4. Bb1/8 Eb2/4 G2/4",
                     "D2/4. F2/8 Bb2/4 F2/4",
                     "G1/8 G1/8 Bb1/8 D2/8 E2/4 G2/4",
                     "A1/4 r/8 A1/8 A1/16 A1/16 A1/8 A1/4",
                 }},
                {"C",
                 {
                     "p A1/8 A2/8 A1/8 A2/8 A1/8 A2/8 A1/8 A2/8",
                     "A1/8 A2/8 A1/8 A2/8 A1/8 A2/8 A1/8 A2/8",
                     "mp A1/8 A2/8 A1/8 A2/8 A1/8 A2/8 A1/8 A2/8",
                     "mf A1/8 A1/8 A1/8 A1/8 A1/16 A1/16 A1/16 A1/16 f A1/8 A1/8",
                 }},
                {"A3", climb},
            },
    };
}

// A toll at the head of the theme and of the song, and on each bar of the build.
TVoice Bells()
{
    const TBars themeToll = {"mp D5/1", "r/1", "r/1", "r/1", "r/1", "r/1", "r/1", "r/1"};
    return {
        .Name = "Bells",
        .Channel = 6,
        .Program = ProgramTubularBells,
        .Volume = 76,
        .Pan = 96,
        .Reverb = 90,
        .GatePercent = 100,
        .Sections =
            {
                {"A", themeToll},
                {"B", {"mp F5/1", "r/1", "r/1", "r/1", "r/1", "r/1", "r/1", "r/1"}},
                {"C", {"pp A4/1", "p A4/1", "mp A4/1", "mf A4/2 A4/2"}},
                {"A3", {"f D5/1", "r/1", "r/1", "r/1", "r/1", "r/1", "r/1", "r/1"}},
            },
    };
}

TDrums Drums()
{
    using TRows = std::vector<TDrumRow>;
    const auto with = [](TRows rows, TDrumRow extra) {
        rows.push_back(extra);
        return rows;
    };
    // One row a line, the steps under each other.
    // clang-format off
    // The theme's beat: kick on one, the and of two and three, backbeat snare.
    const TRows drive = {
        {Kick,      "X.....x.X......."},
        {Snare,     "....X.......X..o"},
        {ClosedHat, "x.o.x.o.x.o.x.o."},
    };
    // Busier: sixteenth hats and an open hat into the next bar.
    const TRows drive16 = {
        {Kick,      "X.....x.X.x....."},
        {Snare,     "....X..o....X..."},
        {ClosedHat, "xoxoxoxoxoxoxo.."},
        {OpenHat,   "..............x."},
    };
    // Half time under the song: snare on three only, the ride keeping time.
    const TRows half = {
        {Kick,      "X.........x....."},
        {SideStick, "........x......."},
        {Ride,      "x...x...x...x..."},
        {PedalHat,  "..x...x...x...x."},
    };
    const TRows halfPush = {
        {Kick,      "X.....x...x....."},
        {Snare,     "........X.....o."},
        {Ride,      "x.x.x.x.x.x.x.x."},
    };
    // The build: soft kicks only, then a snare roll that swells.
    const TRows pulse = {
        {Kick,      "x...o...x...o..."},
        {PedalHat,  "..o...o...o...o."},
    };
    const TRows roll = {
        {Kick,      "x...x...x...X..."},
        {Snare,     "oooooooxxxxxXXXX"},
    };
    // Fills at the ends of phrases.
    const TRows fillShort = {
        {Kick,      "X.....x.X......."},
        {Snare,     "....X..........."},
        {ClosedHat, "x.o.x.o.x.o....."},
        {HighTom,   "............xo.."},
        {LowTom,    "..............xX"},
    };
    const TRows fillSnare = {
        {Kick,      "X.......X......."},
        {Snare,     "....X.......oxxX"},
        {ClosedHat, "x.o.x.o.x.o....."},
    };
    const TRows fillSong = {
        {Kick,      "X.........x....."},
        {SideStick, "........x......."},
        {Ride,      "x...x...x......."},
        {MidTom,    "............x.x."},
        {FloorTom,  ".............x.X"},
    };
    const TRows fillBig = {
        {Kick,      "X...x...X...x..."},
        {Snare,     "..xoxo.........."},
        {HighTom,   "........xoxo...."},
        {MidTom,    "............xo.."},
        {FloorTom,  "..............xX"},
    };
    // clang-format on
    return {
        .Name = "Drums",
        .Volume = 76,
        .Reverb = 45,
        .Patterns =
            {
                {"drive", drive},
                {"driveCrash", with(drive, {Crash, "X..............."})},
                {"drive16", drive16},
                {"drive16Crash", with(drive16, {Crash, "X..............."})},
                {"half", half},
                {"halfCrash", with(half, {Crash, "x..............."})},
                {"halfPush", halfPush},
                {"halfPushCrash", with(halfPush, {Crash, "X..............."})},
                {"pulse", pulse},
                {"roll", roll},
                {"fillShort", fillShort},
                {"fillSnare", fillSnare},
                {"fillSong", fillSong},
                {"fillBig", fillBig},
            },
        .Sections =
            {
                {"A", {"driveCrash", "drive", "drive", "fillShort", "drive", "drive", "drive", "fillSnare"}},
                {"A2",
                 {"drive16Crash", "drive16", "drive16", "fillShort", "drive16", "drive16", "drive16", "fillSnare"}},
                {"B", {"halfCrash", "half", "half", "fillSong", "half", "half", "half", "fillSong"}},
                {"B2",
                 {"halfPushCrash", "halfPush", "halfPush", "fillSong", "halfPush", "halfPush", "halfPush", "fillBig"}},
                {"C", {"pulse", "pulse", "pulse", "roll"}},
                {"A3", {"drive16Crash", "drive16", "drive16", "fillShort", "drive16", "drive16", "drive16", "fillBig"}},
            },
    };
}

}  // namespace

TTune Milodiy()
{
    return {
        .Title = "Milodiy",
        .BeatsPerMinute = 125,
        .KeySharps = -1,
        .Minor = true,
        .Sections = {{"A", 8}, {"A2", 8}, {"B", 8}, {"B2", 8}, {"C", 4}, {"A3", 8}},
        .Form = {"A", "A2", "B", "B2", "C", "A3"},
        .Voices = {Harpsichord(), Horns(), Strings(), Oboe(), Tremolo(), Organ(), SquareLead(), Bass(), Bells()},
        .Drums = Drums(),
    };
}

}  // namespace tavrix::sound
