#include "SoundFixtures.h"

#include <cmath>
#include <fstream>
#include <iterator>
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
}  // namespace

void WriteSineWav(const std::filesystem::path& path, double seconds, double pitch, int rate)
{
    const auto frames = static_cast<uint32_t>(seconds * rate);
    std::string data;
    for (uint32_t i = 0; i < frames; ++i) {
        const double value = 0.5 * 32767.0 * std::sin(2.0 * std::numbers::pi * pitch * i / rate);
        PutLittle(data, static_cast<uint16_t>(static_cast<int16_t>(std::lround(value))), 2);
    }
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

void WriteTinyTune(const std::filesystem::path& path, int notes, double noteSeconds)
{
    constexpr uint32_t TicksPerQuarter = 480;
    constexpr uint8_t Organ = 16;
    std::string track;
    auto event = [&track](uint32_t delta, std::initializer_list<uint8_t> bytes) {
        PutVariableLength(track, delta);
        for (uint8_t b : bytes)
            track.push_back(static_cast<char>(b));
    };
    const auto microsPerQuarter = static_cast<uint32_t>(std::lround(noteSeconds * 1e6));
    event(0, {0xFF, 0x51, 0x03, static_cast<uint8_t>(microsPerQuarter >> 16),
              static_cast<uint8_t>(microsPerQuarter >> 8), static_cast<uint8_t>(microsPerQuarter)});
    event(0, {0xC0, Organ});
    for (int i = 0; i < notes; ++i) {
        const auto key = static_cast<uint8_t>(60 + 2 * (i % 6));
        event(0, {0x90, key, 100});
        event(TicksPerQuarter, {0x80, key, 64});
    }
    event(0, {0xFF, 0x2F, 0x00});

    std::string smf = "MThd";
    PutBig(smf, 6, 4);
    PutBig(smf, 0, 2);  // one track
    PutBig(smf, 1, 2);
    PutBig(smf, TicksPerQuarter, 2);
    smf += "MTrk";
    PutBig(smf, static_cast<uint32_t>(track.size()), 4);
    WriteFile(path, smf + track);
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

std::vector<TSpan> SoundingSpans(const std::vector<int16_t>& samples, int rate, int channels, double level)
{
    const size_t window = static_cast<size_t>(rate / 100) * channels;
    const double windowSeconds = 0.01;
    constexpr double JoinGap = 0.1;
    std::vector<TSpan> spans;
    for (size_t begin = 0; begin + window <= samples.size(); begin += window) {
        const std::vector<int16_t> part(samples.begin() + begin, samples.begin() + begin + window);
        if (Rms(part) < level)
            continue;
        const double start = static_cast<double>(begin / window) * windowSeconds;
        if (!spans.empty() && start - (spans.back().Start + spans.back().Length) < JoinGap)
            spans.back().Length = start + windowSeconds - spans.back().Start;
        else
            spans.push_back({start, windowSeconds});
    }
    return spans;
}

double TotalLength(const std::vector<TSpan>& spans)
{
    double total = 0.0;
    for (const TSpan& span : spans)
        total += span.Length;
    return total;
}

}  // namespace tavrix::audio
