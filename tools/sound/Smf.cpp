// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Smf.h"

#include <algorithm>
#include <stdexcept>

namespace tavrix::sound {

namespace smf {
namespace {

// Builds the bytes of a Standard MIDI File in memory. The event functions pack status and data
// bytes into a TEvent with an absolute tick and one of these ranks. TrackChunk sorts a track's
// events by tick and then rank, so they may be handed over in any order, and writes each with its
// distance from the one before. FormatOneFile puts the header chunk ahead of the tracks, which all
// end on the same tick.
enum TRank { RankMeta = 0, RankSetting = 1, RankNoteOff = 2, RankNoteOn = 3 };

// A set high bit marks a status byte in MIDI, so a value over 127 throws here instead of
// corrupting the stream.
std::uint8_t DataByte(int value)
{
    if (value < 0 || value > 127)
        throw std::out_of_range("MIDI data byte out of range");
    return static_cast<std::uint8_t>(value);
}

// The callers' kinds leave the low four bits free for the channel: 0x90 on channel 9 gives 0x99.
std::uint8_t Status(int kind, int channel)
{
    if (channel < 0 || channel > 15)
        throw std::out_of_range("MIDI channel out of range");
    return static_cast<std::uint8_t>(kind | channel);
}

TEvent Meta(std::uint8_t type, TBytes payload)
{
    // Tick 0 unless the caller moves it, as Marker does.
    TEvent e{0, RankMeta, {0xFF, type}};
    AppendVarLen(e.Data, static_cast<std::uint32_t>(payload.size()));
    e.Data.insert(e.Data.end(), payload.begin(), payload.end());
    return e;
}

// Writes the lowest given number of bytes, highest first: 500000 in three bytes is 07 A1 20.
void AppendBigEndian(TBytes& out, std::uint32_t value, int bytes)
{
    for (int shift = 8 * (bytes - 1); shift >= 0; shift -= 8)
        out.push_back(static_cast<std::uint8_t>(value >> shift));
}

void AppendChunk(TBytes& out, const char (&id)[5], const TBytes& body)
{
    // The array holds four letters and a closing null, which must not reach the file.
    out.insert(out.end(), id, id + 4);
    AppendBigEndian(out, static_cast<std::uint32_t>(body.size()), 4);
    out.insert(out.end(), body.begin(), body.end());
}

}  // namespace

TEvent TrackName(std::string_view name)
{
    return Meta(0x03, TBytes(name.begin(), name.end()));
}

TEvent Tempo(std::uint32_t microsPerQuarter)
{
    TBytes payload;
    AppendBigEndian(payload, microsPerQuarter, 3);
    return Meta(0x51, payload);
}

// The beat unit goes in as a power of two: 6/8 is beats 6 and power 3.
TEvent TimeSignature(int beats, int beatUnitPower)
{
    // 24 clocks per metronome click, 8 thirty-seconds per quarter.
    return Meta(0x58, {DataByte(beats), DataByte(beatUnitPower), 24, 8});
}

TEvent KeySignature(int sharps, bool minor)
{
    // Flats are stored in two's complement: two flats, -2, become 0xFE.
    return Meta(
        0x59, {static_cast<std::uint8_t>(static_cast<std::int8_t>(sharps)), static_cast<std::uint8_t>(minor ? 1 : 0)});
}

TEvent Marker(std::uint32_t tick, std::string_view text)
{
    TEvent marker = Meta(0x06, TBytes(text.begin(), text.end()));
    marker.Tick = tick;
    return marker;
}

TEvent ProgramChange(std::uint32_t tick, int channel, int program)
{
    return {tick, RankSetting, {Status(0xC0, channel), DataByte(program)}};
}

TEvent ControlChange(std::uint32_t tick, int channel, int controller, int value)
{
    return {tick, RankSetting, {Status(0xB0, channel), DataByte(controller), DataByte(value)}};
}

TEvent NoteOn(std::uint32_t tick, int channel, int key, int velocity)
{
    // MIDI reads a note-on with velocity 0 as a note-off.
    if (velocity < 1)
        throw std::out_of_range("a note-on needs a velocity of at least 1");
    return {tick, RankNoteOn, {Status(0x90, channel), DataByte(key), DataByte(velocity)}};
}

TEvent NoteOff(std::uint32_t tick, int channel, int key)
{
    return {tick, RankNoteOff, {Status(0x80, channel), DataByte(key), 64}};
}

void AppendVarLen(TBytes& out, std::uint32_t value)
{
    // Four groups of seven bits hold 28 bits, which also bounds the array below.
    if (value > 0x0FFFFFFF)
        throw std::out_of_range("variable-length quantity too large");
    std::uint8_t groups[4];
    int count = 0;
    do {
        groups[count++] = static_cast<std::uint8_t>(value & 0x7F);
        value >>= 7;
    } while (value != 0);
    // The groups were taken lowest first, so they are written backwards: 480 gives 83 60. Zero
    // still gives one byte.
    while (count > 1)
        out.push_back(static_cast<std::uint8_t>(groups[--count] | 0x80));
    out.push_back(groups[0]);
}

TBytes TrackChunk(std::vector<TEvent> events, std::uint32_t endTick)
{
    // Stable, so events equal in tick and rank, such as several controller changes, keep the
    // caller's order.
    std::stable_sort(events.begin(), events.end(), [](const TEvent& a, const TEvent& b) {
        return a.Tick != b.Tick ? a.Tick < b.Tick : a.Rank < b.Rank;
    });
    // After the sort the last event has the highest tick, so one test covers all. Without it, the
    // unsigned endTick - now below would wrap round.
    if (!events.empty() && events.back().Tick > endTick)
        throw std::logic_error("an event lies after the end of its track");

    TBytes body;
    std::uint32_t now = 0;
    for (const TEvent& e : events) {
        AppendVarLen(body, e.Tick - now);
        body.insert(body.end(), e.Data.begin(), e.Data.end());
        now = e.Tick;
    }
    AppendVarLen(body, endTick - now);
    body.insert(body.end(), {0xFF, 0x2F, 0x00});

    TBytes chunk;
    AppendChunk(chunk, "MTrk", body);
    return chunk;
}

TBytes FormatOneFile(const std::vector<std::vector<TEvent>>& tracks, std::uint32_t endTick, int ticksPerQuarter)
{
    // The header has 16 bits for each number, and a division with its top bit set would mean
    // time-code units, not ticks per quarter.
    if (tracks.empty() || tracks.size() > 0xFFFF || ticksPerQuarter < 1 || ticksPerQuarter > 0x7FFF)
        throw std::out_of_range("no tracks, too many tracks or a bad division");
    TBytes header;
    AppendBigEndian(header, 1, 2);
    AppendBigEndian(header, static_cast<std::uint32_t>(tracks.size()), 2);
    AppendBigEndian(header, static_cast<std::uint32_t>(ticksPerQuarter), 2);

    TBytes file;
    AppendChunk(file, "MThd", header);
    for (const auto& track : tracks) {
        const TBytes chunk = TrackChunk(track, endTick);
        file.insert(file.end(), chunk.begin(), chunk.end());
    }
    return file;
}

}  // namespace smf

}  // namespace tavrix::sound
