// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The score's shorthand, read into timed notes.
//
// A bar of a pitched part is a line of tokens, each a note, chord or rest
// with its length: "D5/8" an eighth-note D5, "Bb3+D4+F4/1" a whole-note
// chord, "r/4" a quarter rest, "A4/4." a dotted quarter. A dynamic mark
// (pp p mp mf f ff) sets the loudness of the notes after it; the first and
// third beats are leant on a little and notes off the beat played lighter,
// so a line of even eighths keeps a pulse. Every bar holds exactly four
// quarters.
//
// A row of a drum pattern is sixteen sixteenth steps: 'X' an accented hit,
// 'x' a hit, 'o' a ghost hit, '.' nothing.
#pragma once

#include <string_view>
#include <vector>

namespace tavrix::sound {
constexpr int TicksPerQuarter = 480;
constexpr int TicksPerBar = 4 * TicksPerQuarter;
constexpr int StepsPerBar = 16;
constexpr int TicksPerStep = TicksPerBar / StepsPerBar;

struct TNote {
    int Key = 0;       // MIDI key number, C4 = 60
    int Start = 0;     // ticks from the start of the part
    int Length = 0;    // ticks
    int Velocity = 0;  // 1..127
};

struct THit {
    int Step = 0;  // 0..15
    int Velocity = 0;
};

// "C4" is 60, "A4" 69, "Bb1" 34, "C#5" 73; throws std::invalid_argument.
int KeyNumber(std::string_view name);

// The notes of consecutive bars, the first bar starting at tick 0. The
// loudness starts at mf and carries over from bar to bar. Throws
// std::invalid_argument, naming the bar, on a bad token or a bar that does
// not hold four quarters.
std::vector<TNote> ReadBars(const std::vector<std::string_view>& bars);

// The hits of one drum row; throws std::invalid_argument.
std::vector<THit> ReadDrumRow(std::string_view steps);

}  // namespace tavrix::sound
