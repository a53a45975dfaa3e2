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

[[noreturn]] void fail(const std::string& what)
{
    throw std::runtime_error("WAVE: " + what);
}

std::uint32_t littleEndian(const TBytes& bytes, std::size_t at, int size)
{
    if (at + static_cast<std::size_t>(size) > bytes.size())
        fail("file ends inside a field");
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = value << 8 | bytes[at + static_cast<std::size_t>(i)];
    return value;
}

bool tagAt(const TBytes& bytes, std::size_t at, std::string_view tag)
{
    return at + 4 <= bytes.size() && std::equal(tag.begin(), tag.end(), bytes.begin() + static_cast<long>(at));
}

struct TFormat {
    int channels = 0;
    int sampleRate = 0;
    int bitsPerSample = 0;
};

TFormat readFormat(const TBytes& bytes, std::size_t at, std::uint32_t size)
{
    if (size < 16)
        fail("fmt chunk too short");
    if (littleEndian(bytes, at, 2) != FormatPcm)
        fail("not uncompressed PCM");
    TFormat format{static_cast<int>(littleEndian(bytes, at + 2, 2)),
                  static_cast<int>(littleEndian(bytes, at + 4, 4)),
                  static_cast<int>(littleEndian(bytes, at + 14, 2))};
    const std::uint32_t byteRate = littleEndian(bytes, at + 8, 4);
    const std::uint32_t blockAlign = littleEndian(bytes, at + 12, 2);
    if (format.channels < 1 || format.sampleRate < 1 || format.bitsPerSample != 16)
        fail("not 16-bit samples on at least one channel");
    if (blockAlign != static_cast<std::uint32_t>(format.channels * 2)
        || byteRate != blockAlign * static_cast<std::uint32_t>(format.sampleRate))
        fail("block align or byte rate does not match the format");
    return format;
}

}  // namespace

TBytes readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot open " + path);
    return TBytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TWav parseWav(const TBytes& bytes)
{
    if (!tagAt(bytes, 0, "RIFF") || !tagAt(bytes, 8, "WAVE"))
        fail("no RIFF WAVE header");
    if (littleEndian(bytes, 4, 4) != bytes.size() - 8)
        fail("RIFF size does not match the file size");

    std::optional<TFormat> format;
    std::optional<TWav> wav;
    std::size_t at = 12;
    while (at < bytes.size()) {
        const std::uint32_t size = littleEndian(bytes, at + 4, 4);
        const std::size_t body = at + 8;
        if (body + size > bytes.size())
            fail("a chunk runs past the end of the file");
        if (tagAt(bytes, at, "fmt ")) {
            format = readFormat(bytes, body, size);
        } else if (tagAt(bytes, at, "data")) {
            if (!format)
                fail("data before fmt");
            if (size % static_cast<std::uint32_t>(2 * format->channels) != 0)
                fail("data does not hold whole frames");
            wav = TWav{format->channels, format->sampleRate, format->bitsPerSample, {}};
            for (std::size_t i = 0; i < size; i += 2)
                wav->samples.push_back(static_cast<std::int16_t>(littleEndian(bytes, body + i, 2)));
        }
        at = body + size + (size & 1);
    }
    if (!wav)
        fail("no data chunk");
    return *wav;
}

} // namespace tavrix::assets
