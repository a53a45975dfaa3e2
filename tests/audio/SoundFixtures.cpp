// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SoundFixtures.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <limits>
#include <numbers>
#include <stdexcept>
#include <string>

namespace tavrix::audio {

namespace {
void PutLittle(std::string& out, uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

void PutBig(std::string& out, uint32_t value, int bytes)
{
    for (int i = bytes - 1; i >= 0; --i)
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

void PutVariableLength(std::string& out, uint32_t value)
{
    std::string groups(1, static_cast<char>(value & 0x7F));
    while ((value >>= 7) != 0)
        groups.insert(groups.begin(), static_cast<char>(0x80 | (value & 0x7F)));
    out += groups;
}

void WriteFile(const std::filesystem::path& path, const std::string& bytes)
{
    std::ofstream file(path, std::ios::binary);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!file)
        throw std::runtime_error("cannot write " + path.string());
}

void WriteMonoWav(const std::filesystem::path& path, const std::vector<int16_t>& samples, int rate)
{
    std::string data;
    for (int16_t sample : samples)
        PutLittle(data, static_cast<uint16_t>(sample), 2);
    std::string wav = "RIFF";
    PutLittle(wav, 36 + static_cast<uint32_t>(data.size()), 4);
    wav += "WAVEfmt ";
    PutLittle(wav, 16, 4);
    PutLittle(wav, 1, 2);  // PCM
    PutLittle(wav, 1, 2);  // mono
    PutLittle(wav, static_cast<uint32_t>(rate), 4);
    PutLittle(wav, static_cast<uint32_t>(rate) * 2, 4);
    PutLittle(wav, 2, 2);
    PutLittle(wav, 16, 2);
    wav += "data";
    PutLittle(wav, static_cast<uint32_t>(data.size()), 4);
    WriteFile(path, wav + data);
}
}  // namespace

void WriteSineWav(const std::filesystem::path& path, double seconds, double pitch, int rate)
{
    std::vector<int16_t> samples(static_cast<size_t>(seconds * rate));
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<int16_t>(
            std::lround(0.5 * 32767.0 * std::sin(2.0 * std::numbers::pi * pitch * static_cast<double>(i) / rate)));
    WriteMonoWav(path, samples, rate);
}

void WriteSquareWav(const std::filesystem::path& path, double seconds, double pitch, int rate)
{
    std::vector<int16_t> samples(static_cast<size_t>(seconds * rate));
    const auto halfPeriod = static_cast<size_t>(rate / pitch / 2);
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = (i / halfPeriod) % 2 == 0 ? int16_t{32767} : int16_t{-32768};
    WriteMonoWav(path, samples, rate);
}

namespace {
constexpr uint32_t TicksPerQuarter = 480;

class TTrack {
public:
    void Event(uint32_t delta, std::initializer_list<uint8_t> bytes)
    {
        PutVariableLength(Bytes, delta);
        for (uint8_t b : bytes)
            Bytes.push_back(static_cast<char>(b));
    }

    void Tempo(double quarterSeconds)
    {
        const auto micros = static_cast<uint32_t>(std::lround(quarterSeconds * 1e6));
        Event(0, {0xFF, 0x51, 0x03, static_cast<uint8_t>(micros >> 16), static_cast<uint8_t>(micros >> 8),
                  static_cast<uint8_t>(micros)});
    }

    // A one-track file holding the track with its end marked.
    std::string File()
    {
        Event(0, {0xFF, 0x2F, 0x00});
        return Header(static_cast<uint32_t>(Bytes.size())) + Bytes;
    }

    // The track as a file cut short: no end, and a length that claims more than is there.
    std::string CutShort() { return Header(static_cast<uint32_t>(Bytes.size()) + 1000) + Bytes; }

private:
    static std::string Header(uint32_t trackLength)
    {
        std::string smf = "MThd";
        PutBig(smf, 6, 4);
        PutBig(smf, 0, 2);  // one track
        PutBig(smf, 1, 2);
        PutBig(smf, TicksPerQuarter, 2);
        smf += "MTrk";
        PutBig(smf, trackLength, 4);
        return smf;
    }

    std::string Bytes;
};
}  // namespace

void WriteTinyTune(const std::filesystem::path& path, int notes, double noteSeconds)
{
    constexpr uint8_t Organ = 16;
    TTrack track;
    track.Tempo(noteSeconds);
    track.Event(0, {0xC0, Organ});
    for (int i = 0; i < notes; ++i) {
        const auto key = static_cast<uint8_t>(60 + 2 * (i % 6));
        track.Event(0, {0x90, key, 100});
        track.Event(TicksPerQuarter, {0x80, key, 64});
    }
    WriteFile(path, track.File());
}

void WriteLoudTune(const std::filesystem::path& path, double seconds)
{
    TTrack track;
    track.Tempo(seconds);
    // Eight channels of loud organ chords, far louder together than the music may sound.
    for (uint8_t channel = 0; channel < 8; ++channel) {
        track.Event(0, {static_cast<uint8_t>(0xC0 | channel), 19});
        track.Event(0, {static_cast<uint8_t>(0xB0 | channel), 7, 127});
        for (uint8_t key : {48, 55, 60, 64})
            track.Event(0, {static_cast<uint8_t>(0x90 | channel), static_cast<uint8_t>(key + channel), 127});
    }
    track.Event(TicksPerQuarter, {0xB0, 123, 0});
    WriteFile(path, track.File());
}

void WriteDamagedTune(const std::filesystem::path& path)
{
    TTrack track;
    track.Event(0, {0x90, 60, 100});
    track.Event(TicksPerQuarter, {0x80, 60, 64});
    WriteFile(path, track.CutShort());
}

void WriteBytes(const std::filesystem::path& path, const std::string& bytes)
{
    WriteFile(path, bytes);
}

std::vector<int16_t> ReadSamples(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    std::vector<int16_t> samples(bytes.size() / 2);
    for (size_t i = 0; i < samples.size(); ++i) {
        const auto low = static_cast<uint8_t>(bytes[2 * i]);
        const auto high = static_cast<uint8_t>(bytes[2 * i + 1]);
        samples[i] = static_cast<int16_t>(low | (high << 8));
    }
    return samples;
}

double Rms(const std::vector<int16_t>& samples)
{
    if (samples.empty())
        return 0.0;
    double sum = 0.0;
    for (int16_t s : samples)
        sum += static_cast<double>(s) * s;
    return std::sqrt(sum / static_cast<double>(samples.size()));
}

std::vector<TSpan> SoundingSpans(const std::vector<int16_t>& samples, int rate, int channels, double level,
                                 double joinGap)
{
    const size_t window = static_cast<size_t>(rate / 100) * channels;
    const double windowSeconds = 0.01;
    std::vector<TSpan> spans;
    for (size_t begin = 0; begin + window <= samples.size(); begin += window) {
        const std::vector<int16_t> part(samples.begin() + begin, samples.begin() + begin + window);
        if (Rms(part) < level)
            continue;
        const double start = static_cast<double>(begin / window) * windowSeconds;
        if (!spans.empty() && start - (spans.back().Start + spans.back().Length) < joinGap)
            spans.back().Length = start + windowSeconds - spans.back().Start;
        else
            spans.push_back({start, windowSeconds});
    }
    return spans;
}

double LongestQuiet(const std::vector<int16_t>& samples, int rate, int channels, double level)
{
    const std::vector<TSpan> windows = SoundingSpans(samples, rate, channels, level, 0.001);
    double longest = 0.0;
    for (size_t i = 1; i < windows.size(); ++i)
        longest = std::max(longest, windows[i].Start - (windows[i - 1].Start + windows[i - 1].Length));
    return longest;
}

int FullScaleSamples(const std::vector<int16_t>& samples)
{
    return static_cast<int>(std::count_if(samples.begin(), samples.end(), [](int16_t s) {
        return s == std::numeric_limits<int16_t>::max() || s == std::numeric_limits<int16_t>::min();
    }));
}

int Peak(const std::vector<int16_t>& samples)
{
    int peak = 0;
    for (int16_t s : samples)
        peak = std::max(peak, std::abs(static_cast<int>(s)));
    return peak;
}

double TotalLength(const std::vector<TSpan>& spans)
{
    double total = 0.0;
    for (const TSpan& span : spans)
        total += span.Length;
    return total;
}

}  // namespace tavrix::audio
