// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The notes and the marked sections of a MIDI file, as a musician reads them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "SmfReader.h"

namespace tavrix::assets {

constexpr int PercussionChannel = 9;  // channel 10 to musicians

struct TSoundingNote {
    int Channel = 0;
    int Key = 0;
    int Velocity = 0;
    std::uint32_t Start = 0;
    std::uint32_t End = 0;
};

// A stretch of the piece from one marker to the next (the last to the end).
struct TMarkedSection {
    std::string Name;
    std::uint32_t Start = 0;
    std::uint32_t End = 0;
};

// Every note of every track, each note-on paired with the first note-off of
// its channel and key after it, in order of their starts. A note-on left
// unpaired ends at the end of its track.
std::vector<TSoundingNote> NotesOf(const TMidiFile& file);

// The sections that the marker events of the file name.
std::vector<TMarkedSection> SectionsOf(const TMidiFile& file);

}  // namespace tavrix::assets
