// "Milodiy", the music of the tombs: D minor, 125 beats a minute, 48 bars.
//
// A harpsichord theme over a walking bass (A1, A2), a church-organ song with
// a choir behind it while the harpsichord breaks the chords (B1, B2), the
// theme again with the organ under it (A3), and a last eight bars that end on
// the dominant, so the loop falls back onto the first bar.
//
// Chords, one a bar:
//   A1, A3  Dm  Dm  | Gm  A7  | Dm  Bb  | Em7b5 A7
//   A2      Dm  Dm  | Gm  A7  | Bb  Gm  | A7    Dm
//   B1, B2  Bb  F/A | Gm  Dm  | Eb  Bb  | Em7b5 A7
//   A4      Dm  Dm  | Gm  A7  | Bb  Gm  | Em7b5 A7
#include <initializer_list>
#include <iterator>

#include "Tune.h"

namespace tavrix::sound {
namespace {

// General MIDI programs, 0-based.
constexpr int ProgramHarpsichord = 6;
constexpr int TubularBells = 14;
constexpr int ProgramChurchOrgan = 19;
constexpr int ProgramAcousticBass = 32;
constexpr int ProgramChoirAahs = 52;

// General MIDI percussion keys.
constexpr int Kick = 36;
constexpr int SideStick = 37;
constexpr int Snare = 38;
constexpr int FloorTom = 41;
constexpr int ClosedHat = 42;
constexpr int PedalHat = 44;
constexpr int LowTom = 45;
constexpr int MidTom = 47;
constexpr int HighTom = 50;
constexpr int Crash = 49;
constexpr int Ride = 51;

// The theme's question, shared by all four A sections.
constexpr std::string_view ThemeOpening[] = {
    "D5/8 A4/8 D5/8 F5/8 E5/8 D5/8 C#5/8 D5/8",
    "A5/4 F5/8 D5/8 A4/4 r/4",
    "G4/8 Bb4/8 D5/8 G5/8 F5/8 E5/8 D5/8 Bb4/8",
    "A4/8 C#5/8 E5/8 G5/8 F5/8 E5/8 C#5/4",
};

TBars Theme(std::initializer_list<std::string_view> answer)
{
    TBars bars(std::begin(ThemeOpening), std::end(ThemeOpening));
    bars.insert(bars.end(), answer);
    return bars;
}

TVoice Harpsichord()
{
    const TBars themeA = Theme({
        "D5/8 F5/8 A5/8 D6/8 C6/8 A5/8 F5/8 A5/8",
        "Bb5/4 A5/8 G5/8 F5/4 D5/4",
        "E5/8 G5/8 Bb5/8 G5/8 E5/8 C#5/8 Bb4/8 G4/8",
        "A4/4 E5/4 C#5/4 A4/4",
    });
    const TBars brokenChords = {
        "p Bb3/8 D4/8 F4/8 D4/8 Bb3/8 D4/8 F4/8 D4/8",   "A3/8 C4/8 F4/8 C4/8 A3/8 C4/8 F4/8 C4/8",
        "G3/8 Bb3/8 D4/8 Bb3/8 G3/8 Bb3/8 D4/8 Bb3/8",   "F3/8 A3/8 D4/8 A3/8 F3/8 A3/8 D4/8 A3/8",
        "G3/8 Bb3/8 Eb4/8 Bb3/8 G3/8 Bb3/8 Eb4/8 Bb3/8", "F3/8 Bb3/8 D4/8 Bb3/8 F3/8 Bb3/8 D4/8 Bb3/8",
        "E3/8 G3/8 Bb3/8 G3/8 E3/8 G3/8 Bb3/8 G3/8",     "E3/8 A3/8 C#4/8 G4/8 E4/8 C#4/8 A3/8 G3/8",
    };
    return {
        .Name = "Harpsichord",
        .Channel = 0,
        .Program = ProgramHarpsichord,
        .Volume = 120,
        .Pan = 50,
        .Reverb = 50,
        .GatePercent = 90,
        .Sections =
            {
                {"A1", themeA},
                {"A2", Theme({
                           "D5/8 F5/8 Bb5/8 D6/8 C6/8 Bb5/8 A5/8 G5/8",
                           "G5/8 Bb5/8 A5/8 G5/8 F5/8 E5/8 D5/8 E5/8",
                           "C#5/8 E5/8 A5/8 G5/8 F5/8 E5/8 D5/8 C#5/8",
                           "D5/2 r/4 A4/4",
                       })},
                {"B1", brokenChords},
                {"B2",
                 {
                     "mp Bb4/8 D5/8 F5/8 D5/8 Bb4/8 D5/8 F5/8 D5/8",
                     "A4/8 C5/8 F5/8 C5/8 A4/8 C5/8 F5/8 C5/8",
                     "G4/8 Bb4/8 D5/8 Bb4/8 G4/8 Bb4/8 D5/8 Bb4/8",
                     "F4/8 A4/8 D5/8 A4/8 F4/8 A4/8 D5/8 A4/8",
                     "G4/8 Bb4/8 Eb5/8 Bb4/8 G4/8 Bb4/8 Eb5/8 Bb4/8",
                     "F4/8 Bb4/8 D5/8 Bb4/8 F4/8 Bb4/8 D5/8 Bb4/8",
                     "E4/8 G4/8 Bb4/8 G4/8 E4/8 G4/8 Bb4/8 G4/8",
                     "mf A4/16 C#5/16 E5/16 G5/16 A5/16 G5/16 E5/16 C#5/16 A4/8 Bb4/8 B4/8 C#5/8",
                 }},
                {"A3", themeA},
                {"A4", Theme({
                           "D5/8 F5/8 Bb5/8 D6/8 C6/8 Bb5/8 A5/8 G5/8",
                           "G5/8 Bb5/8 A5/8 G5/8 F5/8 E5/8 D5/8 E5/8",
                           "E5/8 G5/8 Bb5/8 G5/8 E5/8 C#5/8 Bb4/8 G4/8",
                           "A4/8 E5/8 C#5/8 E5/8 A5/8 G5/8 E5/8 C#5/8",
                       })},
            },
    };
}

TVoice Organ()
{
    const TBars song = {
        "mf F5/4. G5/8 F5/4 D5/4", "C5/2 A4/2", "Bb4/4. C5/8 D5/4 G5/4", "F5/2. r/4",
        "G5/4. F5/8 Eb5/4 Bb4/4",  "D5/2 F5/2", "E5/4 G5/4 Bb5/4 G5/4",  "A5/2. r/4",
    };
    return {
        .Name = "Church organ",
        .Channel = 1,
        .Program = ProgramChurchOrgan,
        .Volume = 78,
        .Pan = 78,
        .Reverb = 70,
        .GatePercent = 96,
        .Sections =
            {
                {"A2",
                 {
                     "pp D4+F4+A4/1",
                     "D4+F4+A4/1",
                     "D4+G4+Bb4/1",
                     "C#4+E4+G4/1",
                     "D4+F4+Bb4/1",
                     "D4+G4+Bb4/1",
                     "C#4+E4+G4/1",
                     "D4+F4+A4/1",
                 }},
                {"B1", song},
                {"B2",
                 {
                     "f F5/4. G5/8 F5/4 D5/4",
                     "C5/2 A4/2",
                     "Bb4/4. C5/8 D5/4 G5/4",
                     "F5/2. r/4",
                     "G5/4. Bb5/8 Eb6/4 D6/4",
                     "D6/4. C6/8 Bb5/4 F5/4",
                     "G5/4 Bb5/4 E5/4 G5/4",
                     "A5/2 G5/4 E5/4",
                 }},
                {"A3",
                 {
                     "p D4+F4+A4/1",
                     "D4+F4+A4/1",
                     "D4+G4+Bb4/1",
                     "C#4+E4+G4/1",
                     "D4+F4+A4/1",
                     "D4+F4+Bb4/1",
                     "E4+G4+Bb4/1",
                     "C#4+E4+A4/1",
                 }},
                {"A4",
                 {
                     "D4+F4+A4/1",
                     "D4+F4+A4/1",
                     "D4+G4+Bb4/1",
                     "C#4+E4+G4/1",
                     "D4+F4+Bb4/1",
                     "D4+G4+Bb4/1",
                     "E4+G4+Bb4/1",
                     "C#4+E4+G4/2 C#4+E4+A4/2",
                 }},
            },
    };
}

TVoice Choir()
{
    const TBars pad = {
        "p Bb3+D4+F4/1", "A3+C4+F4/1",  "G3+Bb3+D4/1", "A3+D4+F4/1",
        "G3+Bb3+Eb4/1",  "F3+Bb3+D4/1", "G3+Bb3+E4/1", "G3+C#4+E4/1",
    };
    return {
        .Name = "Choir",
        .Channel = 2,
        .Program = ProgramChoirAahs,
        .Volume = 64,
        .Pan = 40,
        .Reverb = 90,
        .GatePercent = 100,
        .Sections = {{"B1", pad}, {"B2", pad}},
    };
}

TVoice Bass()
{
    const TBars walkA = {
        "mf D2/4 F2/4 A2/4 F2/4", "D2/4 A2/4 F2/4 F#2/4", "G2/4 Bb2/4 D3/4 G#2/4", "A2/4 G2/4 E2/4 C#2/4",
        "D2/4 E2/4 F2/4 A2/4",    "Bb1/4 F2/4 D2/4 F2/4", "E2/4 G2/4 Bb2/4 G#2/4", "A2/4 E2/4 G2/4 C#2/4",
    };
    const TBars walkB = {
        "Bb1/4 F2/4 D2/4 Bb1/4", "A1/4 C2/4 F2/4 A2/4",   "G2/4 D2/4 Bb1/4 C#2/4", "D2/4 F2/4 A2/4 D2/4",
        "Eb2/4 Bb1/4 G1/4 A1/4", "Bb1/4 D2/4 F2/4 D#2/4", "E2/4 G2/4 Bb2/4 G#2/4",
    };
    auto withLastBar = [](TBars bars, std::string_view last) {
        bars.push_back(last);
        return bars;
    };
    return {
        .Name = "Bass",
        .Channel = 3,
        .Program = ProgramAcousticBass,
        .Volume = 82,
        .Pan = 64,
        .Reverb = 30,
        .GatePercent = 85,
        .Sections =
            {
                {"A1", walkA},
                {"A2",
                 {
                     "D2/4 F2/4 A2/4 F2/4",
                     "D2/4 A2/4 F2/4 F#2/4",
                     "G2/4 Bb2/4 D3/4 G#2/4",
                     "A2/4 G2/4 E2/4 A2/4",
                     "Bb1/4 D2/4 F2/4 A2/4",
                     "G2/4 D2/4 Bb1/4 G#1/4",
                     "A1/4 C#2/4 E2/4 C#2/4",
                     "D2/4 A2/4 F2/4 C2/4",
                 }},
                {"B1", withLastBar(walkB, "A2/4 E2/4 C#2/4 A1/4")},
                {"B2", withLastBar(walkB, "A2/4 G2/4 E2/4 C#2/4")},
                {"A3", walkA},
                {"A4",
                 {
                     "D2/4 F2/4 A2/4 F2/4",
                     "D2/4 A2/4 F2/4 F#2/4",
                     "G2/4 Bb2/4 D3/4 G#2/4",
                     "A2/4 G2/4 E2/4 A2/4",
                     "Bb1/4 D2/4 F2/4 A2/4",
                     "G2/4 Bb2/4 G2/4 F2/4",
                     "E2/4 G2/4 Bb2/4 G#2/4",
                     "A2/4 G2/4 E2/4 C#2/4",
                 }},
            },
    };
}

// A toll at the head of the theme and of the song.
TVoice Bells()
{
    const TBars toll = {"mp D5/1", "r/1", "r/1", "r/1", "r/1", "r/1", "r/1", "r/1"};
    const TBars songToll = {"mp F5/1", "r/1", "r/1", "r/1", "r/1", "r/1", "r/1", "r/1"};
    return {
        .Name = "Bells",
        .Channel = 4,
        .Program = TubularBells,
        .Volume = 80,
        .Pan = 90,
        .Reverb = 90,
        .GatePercent = 100,
        .Sections = {{"A1", toll}, {"B1", songToll}, {"A3", toll}},
    };
}

TDrums Drums()
{
    using TRows = std::vector<TDrumRow>;
    const TRows march = {
        {Kick, "X.......x.x....."},
        {Snare, "....x.......x..o"},
        {ClosedHat, "x.o.x.o.x.o.x.o."},
    };
    TRows marchCrash = march;
    marchCrash.push_back({Crash, "X..............."});
    const TRows creep = {
        {Kick, "X.........x....."},
        {SideStick, "....x.......x..."},
        {Ride, "x...o...x...o..."},
        {PedalHat, "..x...x...x...x."},
    };
    TRows creepCrash = creep;
    creepCrash.push_back({Crash, "x..............."});
    const TRows fill = {
        {Kick, "X.......x......."},     {Snare, "....x..........."},  {ClosedHat, "x.o.x.o........."},
        {HighTom, "........xo......"},  {MidTom, "..........xo...."}, {LowTom, "............xo.."},
        {FloorTom, "..............xX"},
    };
    const std::vector<std::string_view> theme = {"marchCrash", "march", "march", "march",
                                                 "march",      "march", "march", "fill"};
    const std::vector<std::string_view> song = {"creepCrash", "creep", "creep", "creep",
                                                "creep",      "creep", "creep", "fill"};
    return {
        .Name = "Drums",
        .Volume = 88,
        .Reverb = 50,
        .Patterns =
            {
                {"march", march},
                {"marchCrash", marchCrash},
                {"creep", creep},
                {"creepCrash", creepCrash},
                {"fill", fill},
            },
        .Sections =
            {
                {"A1", theme},
                {"A2", theme},
                {"B1", song},
                {"B2", song},
                {"A3", theme},
                {"A4", theme},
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
        .Sections = {{"A1", 8}, {"A2", 8}, {"B1", 8}, {"B2", 8}, {"A3", 8}, {"A4", 8}},
        .Form = {"A1", "A2", "B1", "B2", "A3", "A4"},
        .Voices = {Harpsichord(), Organ(), Choir(), Bass(), Bells()},
        .Drums = Drums(),
    };
}

}  // namespace tavrix::sound
