// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A small writer of Standard MIDI Files: events with absolute ticks in,
// file bytes out.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace tavrix::sound {

namespace smf {

using TBytes = std::vector<std::uint8_t>;

// One event of a track. Events of the same tick are written in the order of
// their rank (names and settings first, note-offs before note-ons), so a note
// struck again on the tick where it ends is not cut off at once.
struct TEvent {
    std::uint32_t Tick = 0;
    int Rank = 0;
    TBytes Data;  // status byte and data, without the delta time
};

TEvent TrackName(std::string_view name);
TEvent Tempo(std::uint32_t microsPerQuarter);
TEvent TimeSignature(int beats, int beatUnitPower);
TEvent KeySignature(int sharps, bool minor);
// A marker naming the part of the piece that starts at the tick.
TEvent Marker(std::uint32_t tick, std::string_view text);
TEvent ProgramChange(std::uint32_t tick, int channel, int program);
TEvent ControlChange(std::uint32_t tick, int channel, int controller, int value);
TEvent NoteOn(std::uint32_t tick, int channel, int key, int velocity);
TEvent NoteOff(std::uint32_t tick, int channel, int key);

// Appends a variable-length quantity (7 bits a byte, high bit on all but the last).
void AppendVarLen(TBytes& out, std::uint32_t value);

// The MTrk chunk of the events, closed by End of Track at endTick.
TBytes TrackChunk(std::vector<TEvent> events, std::uint32_t endTick);

// A format 1 file: the header chunk, then one MTrk chunk per track.
TBytes FormatOneFile(const std::vector<std::vector<TEvent>>& tracks, std::uint32_t endTick, int ticksPerQuarter);

}  // namespace smf

}  // namespace tavrix::sound
