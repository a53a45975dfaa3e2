#pragma once
// Small sound files made by the tests, and measures of what SDL's disk driver wrote.

#include <cstdint>
#include <filesystem>
#include <vector>

namespace tavrix::audio {

// A mono 16-bit WAV holding a sine tone.
void WriteSineWav(const std::filesystem::path& path, double seconds, double pitch, int rate = 22050);

// A one-track MIDI file: `notes` organ notes one after another, each `noteSeconds` long.
void WriteTinyTune(const std::filesystem::path& path, int notes, double noteSeconds);

// The whole output file of the disk driver, as the device's interleaved 16-bit samples.
std::vector<int16_t> ReadSamples(const std::filesystem::path& path);

double Rms(const std::vector<int16_t>& samples);

struct TSpan {
    double Start;
    double Length;
};

// The stretches of the output that sound above `level` (RMS over short windows), in
// seconds of audio; gaps shorter than a tenth of a second do not split a stretch.
std::vector<TSpan> SoundingSpans(const std::vector<int16_t>& samples, int rate, int channels, double level);

double TotalLength(const std::vector<TSpan>& spans);

}  // namespace tavrix::audio
