// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Reads a RIFF WAVE file of 16-bit PCM samples, checking its structure.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tavrix::assets {
using TBytes = std::vector<std::uint8_t>;

struct TWav {
    int Channels = 0;
    int SampleRate = 0;
    int BitsPerSample = 0;
    std::vector<std::int16_t> Samples;  // interleaved frames

    std::size_t Frames() const { return Samples.size() / static_cast<std::size_t>(Channels); }
    double Seconds() const { return static_cast<double>(Frames()) / SampleRate; }
};

// The whole file; throws std::runtime_error if it cannot be read.
TBytes ReadFile(const std::string& path);

// Throws std::runtime_error saying what is wrong when the bytes are not a
// well-formed WAVE file of uncompressed 16-bit PCM.
TWav ParseWav(const TBytes& bytes);

}  // namespace tavrix::assets
