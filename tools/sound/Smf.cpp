#include "Smf.h"

#include <algorithm>
#include <stdexcept>

namespace tavrix::sound {

namespace smf {
namespace {

enum TRank { RankMeta = 0, RankSetting = 1, RankNoteOff = 2, RankNoteOn = 3 };

std::uint8_t dataByte(int value)
{
    if (value < 0 || value > 127)
        throw std::out_of_range("MIDI data byte out of range");
    return static_cast<std::uint8_t>(value);
}

std::uint8_t status(int kind, int channel)
{
    if (channel < 0 || channel > 15)
        throw std::out_of_range("MIDI channel out of range");
    return static_cast<std::uint8_t>(kind | channel);
}

TEvent meta(std::uint8_t type, TBytes payload)
{
    TEvent e{0, RankMeta, {0xFF, type}};
    appendVarLen(e.data, static_cast<std::uint32_t>(payload.size()));
    e.data.insert(e.data.end(), payload.begin(), payload.end());
    return e;
}

void appendBigEndian(TBytes& out, std::uint32_t value, int bytes)
{
    for (int shift = 8 * (bytes - 1); shift >= 0; shift -= 8)
        out.push_back(static_cast<std::uint8_t>(value >> shift));
}

void appendChunk(TBytes& out, const char (&id)[5], const TBytes& body)
{
    out.insert(out.end(), id, id + 4);
    appendBigEndian(out, static_cast<std::uint32_t>(body.size()), 4);
    out.insert(out.end(), body.begin(), body.end());
}

}  // namespace

TEvent trackName(std::string_view name)
{
    return meta(0x03, TBytes(name.begin(), name.end()));
}

TEvent tempo(std::uint32_t microsPerQuarter)
{
    TBytes payload;
    appendBigEndian(payload, microsPerQuarter, 3);
    return meta(0x51, payload);
}

TEvent timeSignature(int beats, int beatUnitPower)
{
    // 24 clocks per metronome click, 8 thirty-seconds per quarter.
    return meta(0x58, {dataByte(beats), dataByte(beatUnitPower), 24, 8});
}

TEvent keySignature(int sharps, bool minor)
{
    return meta(0x59, {static_cast<std::uint8_t>(static_cast<std::int8_t>(sharps)),
                       static_cast<std::uint8_t>(minor ? 1 : 0)});
}

TEvent programChange(std::uint32_t tick, int channel, int program)
{
    return {tick, RankSetting, {status(0xC0, channel), dataByte(program)}};
}

TEvent controlChange(std::uint32_t tick, int channel, int controller, int value)
{
    return {tick, RankSetting, {status(0xB0, channel), dataByte(controller), dataByte(value)}};
}

TEvent noteOn(std::uint32_t tick, int channel, int key, int velocity)
{
    if (velocity < 1)
        throw std::out_of_range("a note-on needs a velocity of at least 1");
    return {tick, RankNoteOn, {status(0x90, channel), dataByte(key), dataByte(velocity)}};
}

TEvent noteOff(std::uint32_t tick, int channel, int key)
{
    return {tick, RankNoteOff, {status(0x80, channel), dataByte(key), 64}};
}

void appendVarLen(TBytes& out, std::uint32_t value)
{
    if (value > 0x0FFFFFFF)
        throw std::out_of_range("variable-length quantity too large");
    std::uint8_t groups[4];
    int count = 0;
    do {
        groups[count++] = static_cast<std::uint8_t>(value & 0x7F);
        value >>= 7;
    } while (value != 0);
    while (count > 1)
        out.push_back(static_cast<std::uint8_t>(groups[--count] | 0x80));
    out.push_back(groups[0]);
}

TBytes trackChunk(std::vector<TEvent> events, std::uint32_t endTick)
{
    std::stable_sort(events.begin(), events.end(), [](const TEvent& a, const TEvent& b) {
        return a.tick != b.tick ? a.tick < b.tick : a.rank < b.rank;
    });
    if (!events.empty() && events.back().tick > endTick)
        throw std::logic_error("an event lies after the end of its track");

    TBytes body;
    std::uint32_t now = 0;
    for (const TEvent& e : events) {
        appendVarLen(body, e.tick - now);
        body.insert(body.end(), e.data.begin(), e.data.end());
        now = e.tick;
    }
    appendVarLen(body, endTick - now);
    body.insert(body.end(), {0xFF, 0x2F, 0x00});

    TBytes chunk;
    appendChunk(chunk, "MTrk", body);
    return chunk;
}

TBytes formatOneFile(const std::vector<std::vector<TEvent>>& tracks,
                    std::uint32_t endTick, int ticksPerQuarter)
{
    if (tracks.empty() || tracks.size() > 0xFFFF || ticksPerQuarter < 1 || ticksPerQuarter > 0x7FFF)
        throw std::out_of_range("no tracks, too many tracks or a bad division");
    TBytes header;
    appendBigEndian(header, 1, 2);
    appendBigEndian(header, static_cast<std::uint32_t>(tracks.size()), 2);
    appendBigEndian(header, static_cast<std::uint32_t>(ticksPerQuarter), 2);

    TBytes file;
    appendChunk(file, "MThd", header);
    for (const auto& track : tracks) {
        const TBytes chunk = trackChunk(track, endTick);
        file.insert(file.end(), chunk.begin(), chunk.end());
    }
    return file;
}

}  // namespace smf

} // namespace tavrix::sound
