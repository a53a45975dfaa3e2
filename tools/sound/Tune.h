// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A tune as a score: sections of bars for each instrument, played in the
// order of its form.
#pragma once

#include <map>
#include <string_view>
#include <vector>

#include "Smf.h"

namespace tavrix::sound {
using TBars = std::vector<std::string_view>;

// A pitched instrument on a channel of its own. A section it has no bars for
// is silent for it.
struct TVoice {
    std::string_view Name;
    int Channel = 0;        // 0..15, not 9
    int Program = 0;        // General MIDI program, 0-based
    int Volume = 100;       // controller 7
    int Pan = 64;           // controller 10, 0 left .. 127 right
    int Reverb = 40;        // controller 91
    int GatePercent = 100;  // how much of its written length a note sounds
    std::map<std::string_view, TBars> Sections;
};

struct TDrumRow {
    int Key = 0;  // General MIDI percussion key
    std::string_view Steps;
};

// The drums on channel 10: named one-bar patterns, and for each section the
// pattern of each bar.
struct TDrums {
    std::string_view Name;
    int Volume = 100;
    int Reverb = 40;
    std::map<std::string_view, std::vector<TDrumRow>> Patterns;
    std::map<std::string_view, std::vector<std::string_view>> Sections;
};

struct TSection {
    std::string_view Name;
    int Bars = 0;
};

struct TTune {
    std::string_view Title;
    int BeatsPerMinute = 120;
    int KeySharps = 0;  // negative for flats
    bool Minor = false;
    std::vector<TSection> Sections;
    std::vector<std::string_view> Form;  // section names in playing order
    std::vector<TVoice> Voices;
    TDrums Drums;
};

// The game's music.
TTune Milodiy();

// Length of the whole form in ticks.
int FormTicks(const TTune& tune);

// The tune as SMF tracks: a conductor track with the title, tempo, metre and
// key and a marker naming each section where it starts, then one track per
// voice and one for the drums. Throws
// std::invalid_argument when a section's bars do not match its length.
std::vector<std::vector<smf::TEvent>> Arrange(const TTune& tune);

}  // namespace tavrix::sound
