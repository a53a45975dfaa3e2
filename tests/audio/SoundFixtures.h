// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Small sound files made by the tests, and measures of what SDL's disk driver wrote.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace tavrix::audio {

// A mono 16-bit WAV holding a sine tone at half of full scale.
void WriteSineWav(const std::filesystem::path& path, double seconds, double pitch, int rate = 22050);
// A mono 16-bit WAV holding a square wave at full scale.
void WriteSquareWav(const std::filesystem::path& path, double seconds, double pitch, int rate = 44100);

// A one-track MIDI file: `notes` organ notes one after another, each `noteSeconds` long.
void WriteTinyTune(const std::filesystem::path& path, int notes, double noteSeconds);
// A MIDI file of loud organ chords on eight channels, `seconds` long.
void WriteLoudTune(const std::filesystem::path& path, double seconds);
// A MIDI file cut short: its track claims more bytes than the file holds.
void WriteDamagedTune(const std::filesystem::path& path);
void WriteBytes(const std::filesystem::path& path, const std::string& bytes);

// The whole output file of the disk driver, as the device's interleaved 16-bit samples.
std::vector<int16_t> ReadSamples(const std::filesystem::path& path);

double Rms(const std::vector<int16_t>& samples);

struct TSpan {
    double Start;
    double Length;
};

// The stretches of the output that sound above `level` (RMS over 10 ms windows), in
// seconds of audio; gaps shorter than `joinGap` do not split a stretch.
std::vector<TSpan> SoundingSpans(const std::vector<int16_t>& samples, int rate, int channels, double level,
                                 double joinGap = 0.1);

double TotalLength(const std::vector<TSpan>& spans);

// The longest stretch below `level` (RMS over 10 ms windows) between the first and the last
// window above it, in seconds.
double LongestQuiet(const std::vector<int16_t>& samples, int rate, int channels, double level);

// Samples at either end of the 16-bit range: where a mix has clipped.
int FullScaleSamples(const std::vector<int16_t>& samples);
int Peak(const std::vector<int16_t>& samples);

}  // namespace tavrix::audio
