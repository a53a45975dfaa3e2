// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Notation.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <stdexcept>
#include <string>
#include <utility>

namespace tavrix::sound {
namespace {

// Parses a score's text shorthand into lists of timed notes and drum hits. ReadBars splits each
// bar into words, takes a dynamic mark as a change of loudness, and sends the length of a note
// word to LengthTicks and its pitches to KeyNumber. It keeps a running tick within the bar, which
// also picks the accent, and the tick where the bar starts. ReadDrumRow works alone, one character
// per step. Input they reject goes to Fail, which throws, so a caller gets a whole list or none.
[[noreturn]] void Fail(std::string_view what, std::string_view token)
{
    throw std::invalid_argument(std::string(what) + " \"" + std::string(token) + "\"");
}

// The parts of text between separators; runs of spaces between words count
// as one, but an empty name in a chord ("C4+") stays to be rejected.
std::vector<std::string_view> Split(std::string_view text, char separator, bool keepEmpty)
{
    std::vector<std::string_view> parts;
    std::size_t at = 0;
    // The bound is inclusive so that the empty part after a closing separator is seen: in "C4+"
    // the last round starts at 3, the text's size.
    while (at <= text.size()) {
        const std::size_t end = std::min(text.find(separator, at), text.size());
        if (keepEmpty || end > at)
            parts.push_back(text.substr(at, end - at));
        at = end + 1;
    }
    return parts;
}

// Returns the velocity of a dynamic mark, or 0 if the word is none.
int DynamicVelocity(std::string_view word)
{
    static constexpr std::array<std::pair<std::string_view, int>, 6> Marks{{
        {"pp", 40},
        {"p", 55},
        {"mp", 70},
        {"mf", 85},
        {"f", 100},
        {"ff", 115},
    }};
    for (const auto& [mark, velocity] : Marks)
        if (word == mark)
            return velocity;
    return 0;
}

// "8" is an eighth, "4." a dotted quarter.
int LengthTicks(std::string_view text)
{
    const bool dotted = !text.empty() && text.back() == '.';
    if (dotted)
        text.remove_suffix(1);
    int division = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), division);
    // from_chars stops quietly at the first character that is no digit, so "8x" reads as 8 and
    // only the end test rejects it.
    if (error != std::errc() || end != text.data() + text.size())
        Fail("bad note length", text);
    if (division != 1 && division != 2 && division != 4 && division != 8 && division != 16)
        Fail("unsupported note length", text);
    // Exact for every division let through: a sixteenth is 1920 / 16 = 120 ticks, and dotted 120 +
    // 60 = 180.
    const int ticks = TicksPerBar / division;
    return dotted ? ticks + ticks / 2 : ticks;
}

// The metric accent: the bar's first beat strongest, the third next, notes
// between the beats lightest.
int Accent(int tickInBar)
{
    if (tickInBar == 0)
        return 8;
    if (tickInBar == 2 * TicksPerQuarter)
        return 4;
    if (tickInBar % TicksPerQuarter != 0)
        return -6;
    return 0;
}

}  // namespace

// Adds the letter's semitone, the accidental and twelve per octave: "Bb3" is 11 - 1 + 12 * 4 = 58.
int KeyNumber(std::string_view name)
{
    static constexpr std::string_view Letters = "CDEFGAB";
    static constexpr std::array<int, 7> Steps{0, 2, 4, 5, 7, 9, 11};
    if (name.empty() || Letters.find(name[0]) == std::string_view::npos)
        Fail("bad note name", name);
    int key = Steps[Letters.find(name[0])];
    std::string_view rest = name.substr(1);
    if (!rest.empty() && (rest[0] == '#' || rest[0] == 'b')) {
        key += rest[0] == '#' ? 1 : -1;
        rest.remove_prefix(1);
    }
    int octave = 0;
    const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), octave);
    if (rest.empty() || error != std::errc() || end != rest.data() + rest.size())
        Fail("bad octave in note", name);
    key += 12 * (octave + 1);
    // Tested on the finished key, because an accidental can step over either edge: "G9" is 127,
    // but "G#9" would be 128.
    if (key < 0 || key > 127)
        Fail("note out of the MIDI range", name);
    return key;
}

std::vector<TNote> ReadBars(const std::vector<std::string_view>& bars)
{
    std::vector<TNote> notes;
    int velocity = DynamicVelocity("mf");
    int barStart = 0;
    for (std::size_t bar = 0; bar < bars.size(); ++bar) {
        int at = 0;
        for (std::string_view word : Split(bars[bar], ' ', false)) {
            // Works as a test because no mark has velocity 0. A mark takes no time, so the tick
            // stays where it is.
            if (const int mark = DynamicVelocity(word)) {
                velocity = mark;
                continue;
            }
            const std::size_t slash = word.rfind('/');
            if (slash == std::string_view::npos)
                Fail("note without a length", word);
            const int length = LengthTicks(word.substr(slash + 1));
            const std::string_view pitches = word.substr(0, slash);
            if (pitches.empty())
                Fail("length without a note", word);
            // A rest adds no note but still moves the tick on below.
            if (pitches != "r") {
                // Worked out once per word, so all notes of a chord share it. A first beat at mf
                // gives 85 + 8 = 93.
                const int loudness = std::clamp(velocity + Accent(at), 1, 127);
                for (std::string_view pitch : Split(pitches, '+', true))
                    notes.push_back({KeyNumber(pitch), barStart + at, length, loudness});
            }
            at += length;
        }
        // Catches short and overfull bars alike, so no note reaches over a bar line and the next
        // bar starts on its own tick.
        if (at != TicksPerBar)
            Fail("bar " + std::to_string(bar + 1) + " does not hold four quarters:", bars[bar]);
        barStart += TicksPerBar;
    }
    return notes;
}

std::vector<THit> ReadDrumRow(std::string_view steps)
{
    // Must come first: the loop below indexes all sixteen characters unchecked.
    if (steps.size() != StepsPerBar)
        Fail("a drum row needs sixteen steps:", steps);
    std::vector<THit> hits;
    for (int step = 0; step < StepsPerBar; ++step) {
        switch (steps[step]) {
        case 'X': hits.push_back({step, 112}); break;
        case 'x': hits.push_back({step, 90}); break;
        case 'o': hits.push_back({step, 55}); break;
        case '.': break;
        default: Fail("bad drum step in", steps);
        }
    }
    return hits;
}

}  // namespace tavrix::sound
