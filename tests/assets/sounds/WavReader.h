// Reads a RIFF WAVE file of 16-bit PCM samples, checking its structure.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tavrix::assets {
using TBytes = std::vector<std::uint8_t>;

struct TWav {
    int channels = 0;
    int sampleRate = 0;
    int bitsPerSample = 0;
    std::vector<std::int16_t> samples;  // interleaved frames

    std::size_t frames() const { return samples.size() / static_cast<std::size_t>(channels); }
    double seconds() const { return static_cast<double>(frames()) / sampleRate; }
};

// The whole file; throws std::runtime_error if it cannot be read.
TBytes readFile(const std::string& path);

// Throws std::runtime_error saying what is wrong when the bytes are not a
// well-formed WAVE file of uncompressed 16-bit PCM.
TWav parseWav(const TBytes& bytes);

} // namespace tavrix::assets
