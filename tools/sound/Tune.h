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
    std::string_view name;
    int channel = 0;        // 0..15, not 9
    int program = 0;        // General MIDI program, 0-based
    int volume = 100;       // controller 7
    int pan = 64;           // controller 10, 0 left .. 127 right
    int reverb = 40;        // controller 91
    int gatePercent = 100;  // how much of its written length a note sounds
    std::map<std::string_view, TBars> sections;
};

struct TDrumRow {
    int key = 0;  // General MIDI percussion key
    std::string_view steps;
};

// The drums on channel 10: named one-bar patterns, and for each section the
// pattern of each bar.
struct TDrums {
    std::string_view name;
    int volume = 100;
    int reverb = 40;
    std::map<std::string_view, std::vector<TDrumRow>> patterns;
    std::map<std::string_view, std::vector<std::string_view>> sections;
};

struct TSection {
    std::string_view name;
    int bars = 0;
};

struct TTune {
    std::string_view title;
    int beatsPerMinute = 120;
    int keySharps = 0;  // negative for flats
    bool minor = false;
    std::vector<TSection> sections;
    std::vector<std::string_view> form;  // section names in playing order
    std::vector<TVoice> voices;
    TDrums drums;
};

// The game's music.
TTune milodiy();

// Length of the whole form in ticks.
int formTicks(const TTune& tune);

// The tune as SMF tracks: a conductor track with the title, tempo, metre and
// key, then one track per voice and one for the drums. Throws
// std::invalid_argument when a section's bars do not match its length.
std::vector<std::vector<smf::TEvent>> arrange(const TTune& tune);

} // namespace tavrix::sound
