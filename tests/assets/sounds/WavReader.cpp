// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WavReader.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <string_view>

namespace tavrix::assets {
namespace {

constexpr int FormatPcm = 1;

[[noreturn]] void Fail(const std::string& what)
{
    throw std::runtime_error("WAVE: " + what);
}

std::uint32_t LittleEndian(const TBytes& bytes, std::size_t at, int size)
{
    if (at + static_cast<std::size_t>(size) > bytes.size())
        Fail("file ends inside a field");
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = value << 8 | bytes[at + static_cast<std::size_t>(i)];
    return value;
}

bool TagAt(const TBytes& bytes, std::size_t at, std::string_view tag)
{
    return at + 4 <= bytes.size() && std::equal(tag.begin(), tag.end(), bytes.begin() + static_cast<long>(at));
}

struct TFormat {
    int Channels = 0;
    int SampleRate = 0;
    int BitsPerSample = 0;
};

TFormat ReadFormat(const TBytes& bytes, std::size_t at, std::uint32_t size)
{
    if (size < 16)
        Fail("fmt chunk too short");
    if (LittleEndian(bytes, at, 2) != FormatPcm)
        Fail("not uncompressed PCM");
    TFormat format{static_cast<int>(LittleEndian(bytes, at + 2, 2)), static_cast<int>(LittleEndian(bytes, at + 4, 4)),
                   static_cast<int>(LittleEndian(bytes, at + 14, 2))};
    const std::uint32_t byteRate = LittleEndian(bytes, at + 8, 4);
    const std::uint32_t blockAlign = LittleEndian(bytes, at + 12, 2);
    if (format.Channels < 1 || format.SampleRate < 1 || format.BitsPerSample != 16)
        Fail("not 16-bit samples on at least one channel");
    if (blockAlign != static_cast<std::uint32_t>(format.Channels * 2) ||
        byteRate != blockAlign * static_cast<std::uint32_t>(format.SampleRate))
        Fail("block align or byte rate does not match the format");
    return format;
}

}  // namespace

TBytes ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot open " + path);
    return TBytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TWav ParseWav(const TBytes& bytes)
{
    if (!TagAt(bytes, 0, "RIFF") || !TagAt(bytes, 8, "WAVE"))
        Fail("no RIFF WAVE header");
    if (LittleEndian(bytes, 4, 4) != bytes.size() - 8)
        Fail("RIFF size does not match the file size");

    std::optional<TFormat> format;
    std::optional<TWav> wav;
    std::size_t at = 12;
    while (at < bytes.size()) {
        const std::uint32_t size = LittleEndian(bytes, at + 4, 4);
        const std::size_t body = at + 8;
        if (body + size > bytes.size())
            Fail("a chunk runs past the end of the file");
        if (TagAt(bytes, at, "fmt ")) {
            format = ReadFormat(bytes, body, size);
        } else if (TagAt(bytes, at, "data")) {
            if (!format)
                Fail("data before fmt");
            if (size % static_cast<std::uint32_t>(2 * format->Channels) != 0)
                Fail("data does not hold whole frames");
            wav = TWav{format->Channels, format->SampleRate, format->BitsPerSample, {}};
            for (std::size_t i = 0; i < size; i += 2)
                wav->Samples.push_back(static_cast<std::int16_t>(LittleEndian(bytes, body + i, 2)));
        }
        at = body + size + (size & 1);
    }
    if (!wav)
        Fail("no data chunk");
    return *wav;
}

}  // namespace tavrix::assets
