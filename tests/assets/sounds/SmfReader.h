// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Reads a Standard MIDI File into tracks of events with absolute ticks.
#pragma once

#include <cstdint>
#include <vector>

#include "WavReader.h"

namespace tavrix::assets {
struct TMidiEvent {
    std::uint32_t Tick = 0;
    std::uint8_t Status = 0;    // 0xFF for meta events, 0xF0/0xF7 for sysex
    std::uint8_t MetaType = 0;  // meta events only
    TBytes Data;                // channel data bytes, or the meta/sysex payload

    int Channel() const { return Status & 0x0F; }
    int Kind() const { return Status & 0xF0; }
    bool IsNoteOn() const { return Kind() == 0x90 && Data[1] > 0; }
    bool IsNoteOff() const { return Kind() == 0x80 || (Kind() == 0x90 && Data[1] == 0); }
    bool IsMeta(std::uint8_t type) const { return Status == 0xFF && MetaType == type; }
};

struct TMidiFile {
    int Format = 0;
    int Division = 0;  // ticks per quarter note
    std::vector<std::vector<TMidiEvent>> Tracks;
};

constexpr std::uint8_t MetaEndOfTrack = 0x2F;
constexpr std::uint8_t MetaMarker = 0x06;
constexpr std::uint8_t MetaTempo = 0x51;

// Throws std::runtime_error saying what is wrong when the bytes are not a
// well-formed SMF with a ticks-per-quarter division whose every track ends
// with End of Track. Running status is understood.
TMidiFile ParseSmf(const TBytes& bytes);

// Seconds from the start to the tick, following the tempo events of all
// tracks (120 beats a minute until the first).
double SecondsAt(const TMidiFile& file, std::uint32_t tick);

// The tick of the latest End of Track.
std::uint32_t EndTick(const TMidiFile& file);

}  // namespace tavrix::assets
