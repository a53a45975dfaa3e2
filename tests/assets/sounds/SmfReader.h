// Reads a Standard MIDI File into tracks of events with absolute ticks.
#pragma once

#include <cstdint>
#include <vector>

#include "WavReader.h"

namespace tavrix::assets {
struct TMidiEvent {
    std::uint32_t tick = 0;
    std::uint8_t status = 0;    // 0xFF for meta events, 0xF0/0xF7 for sysex
    std::uint8_t metaType = 0;  // meta events only
    TBytes data;                 // channel data bytes, or the meta/sysex payload

    int channel() const { return status & 0x0F; }
    int kind() const { return status & 0xF0; }
    bool isNoteOn() const { return kind() == 0x90 && data[1] > 0; }
    bool isNoteOff() const { return kind() == 0x80 || (kind() == 0x90 && data[1] == 0); }
    bool isMeta(std::uint8_t type) const { return status == 0xFF && metaType == type; }
};

struct TMidiFile {
    int format = 0;
    int division = 0;  // ticks per quarter note
    std::vector<std::vector<TMidiEvent>> tracks;
};

constexpr std::uint8_t MetaEndOfTrack = 0x2F;
constexpr std::uint8_t MetaTempo = 0x51;

// Throws std::runtime_error saying what is wrong when the bytes are not a
// well-formed SMF with a ticks-per-quarter division whose every track ends
// with End of Track. Running status is understood.
TMidiFile parseSmf(const TBytes& bytes);

// Seconds from the start to the tick, following the tempo events of all
// tracks (120 beats a minute until the first).
double secondsAt(const TMidiFile& file, std::uint32_t tick);

// The tick of the latest End of Track.
std::uint32_t endTick(const TMidiFile& file);

} // namespace tavrix::assets
