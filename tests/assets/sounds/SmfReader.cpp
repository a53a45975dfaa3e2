// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SmfReader.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace tavrix::assets {
namespace {

// Being noreturn lets functions with a result, such as VarLen and ReadTrack, end in a call to it
// without a return statement.
[[noreturn]] void Fail(const std::string& what)
{
    throw std::runtime_error("SMF: " + what);
}

// Walks the bytes of one chunk, failing on any read past its end.
class TCursor {
public:
    // The range runs from begin up to but not including end. Reads are checked against End alone,
    // so the caller must make sure that end lies within bytes, and bytes must outlive the cursor,
    // which keeps only a reference.
    TCursor(const TBytes& bytes, std::size_t begin, std::size_t end) : Bytes(bytes), At(begin), End(end) {}

    bool Done() const { return At >= End; }

    std::uint8_t Byte()
    {
        if (At >= End)
            Fail("a track ends inside an event");
        return Bytes[At++];
    }

    // Looks without moving on, so that ReadTrack can leave a data byte in place when running
    // status applies.
    std::uint8_t Peek() const
    {
        if (At >= End)
            Fail("a track ends inside an event");
        return Bytes[At];
    }

    // Adds seven bits per byte until one has its top bit clear: 81 40 gives 1 * 128 + 64 = 192.
    // Four bytes give at most 28 bits, so the value cannot overflow.
    std::uint32_t VarLen()
    {
        std::uint32_t value = 0;
        for (int i = 0; i < 4; ++i) {
            const std::uint8_t b = Byte();
            value = value << 7 | (b & 0x7F);
            if ((b & 0x80) == 0)
                return value;
        }
        Fail("variable-length quantity longer than four bytes");
    }

    // The bytes are taken one at a time, so a false length fails at the end of the chunk instead
    // of first reserving up to 256 MB.
    TBytes Take(std::uint32_t count)
    {
        TBytes out;
        for (std::uint32_t i = 0; i < count; ++i)
            out.push_back(Byte());
        return out;
    }

private:
    const TBytes& Bytes;
    std::size_t At;
    std::size_t End;
};

// The size may be at most 4, or the high bytes would be shifted out of the result.
std::uint32_t BigEndian(const TBytes& bytes, std::size_t at, int size)
{
    if (at + static_cast<std::size_t>(size) > bytes.size())
        Fail("file ends inside a chunk header");
    std::uint32_t value = 0;
    for (int i = 0; i < size; ++i)
        value = value << 8 | bytes[at + static_cast<std::size_t>(i)];
    return value;
}

// Too few bytes left counts as no match, not as an error. The tag must have four characters, since
// the bounds check assumes that.
bool TagAt(const TBytes& bytes, std::size_t at, std::string_view tag)
{
    return at + 4 <= bytes.size() && std::equal(tag.begin(), tag.end(), bytes.begin() + static_cast<long>(at));
}

// Meant for channel messages only, 0x80 to 0xEF: program change and channel pressure carry one
// data byte, the rest two.
int ChannelDataBytes(std::uint8_t status)
{
    const int kind = status & 0xF0;
    return kind == 0xC0 || kind == 0xD0 ? 1 : 2;
}

// Turns the deltas of one track into events with absolute ticks. The only normal way out is an End
// of Track event that is also the last thing in the chunk, so a returned track is never empty.
std::vector<TMidiEvent> ReadTrack(TCursor cursor)
{
    std::vector<TMidiEvent> events;
    std::uint32_t tick = 0;
    std::uint8_t running = 0;
    while (!cursor.Done()) {
        tick += cursor.VarLen();
        // The status is provisional: if the peeked byte proves to be data, running status replaces
        // it below and the byte stays unread as the first data byte. After 99 24 64, the bytes 81
        // 40 26 5A thus mean another 0x99 event 192 ticks later.
        TMidiEvent event{tick, cursor.Peek(), 0, {}};
        if (event.Status & 0x80) {
            cursor.Byte();
        } else if (running != 0) {
            event.Status = running;
        } else {
            Fail("a data byte where a status byte belongs");
        }
        if (event.Status == 0xFF) {
            running = 0;  // meta and sysex events cancel running status
            event.MetaType = cursor.Byte();
            event.Data = cursor.Take(cursor.VarLen());
        } else if (event.Status == 0xF0 || event.Status == 0xF7) {
            running = 0;
            event.Data = cursor.Take(cursor.VarLen());
        } else if (event.Status > 0xF0) {
            Fail("a system message inside a track");
        } else {
            running = event.Status;
            event.Data = cursor.Take(static_cast<std::uint32_t>(ChannelDataBytes(event.Status)));
            for (std::uint8_t b : event.Data)
                if (b & 0x80)
                    Fail("a channel message with a byte above 127");
        }
        events.push_back(std::move(event));
        // The check goes through back() because event has been moved from.
        if (events.back().IsMeta(MetaEndOfTrack)) {
            if (!cursor.Done())
                Fail("events after End of Track");
            return events;
        }
    }
    Fail("a track without End of Track");
}

}  // namespace

TMidiFile ParseSmf(const TBytes& bytes)
{
    if (!TagAt(bytes, 0, "MThd") || BigEndian(bytes, 4, 4) != 6)
        Fail("no MThd header of six bytes");
    TMidiFile file;
    file.Format = static_cast<int>(BigEndian(bytes, 8, 2));
    const std::uint32_t trackCount = BigEndian(bytes, 10, 2);
    file.Division = static_cast<int>(BigEndian(bytes, 12, 2));
    if (file.Format > 2)
        Fail("unknown format " + std::to_string(file.Format));
    // A set top bit means SMPTE time, which SecondsAt cannot convert, and zero would make it
    // divide by zero.
    if (file.Division == 0 || (file.Division & 0x8000))
        Fail("the division is not in ticks per quarter note");

    // The header takes 14 bytes: four of tag, four of length and six of content.
    std::size_t at = 14;
    while (at < bytes.size()) {
        // This read also proves that the whole eight-byte chunk header is there. Chunks with a tag
        // other than MTrk are stepped over and do not count as tracks.
        const std::uint32_t size = BigEndian(bytes, at + 4, 4);
        const std::size_t body = at + 8;
        if (body + size > bytes.size())
            Fail("a chunk runs past the end of the file");
        if (TagAt(bytes, at, "MTrk"))
            file.Tracks.push_back(ReadTrack(TCursor(bytes, body, body + size)));
        at = body + size;
    }
    if (file.Tracks.size() != trackCount)
        Fail("the header counts " + std::to_string(trackCount) + " tracks, the file holds " +
             std::to_string(file.Tracks.size()));
    if (file.Format == 0 && trackCount != 1)
        Fail("format 0 with more than one track");
    return file;
}

double SecondsAt(const TMidiFile& file, std::uint32_t tick)
{
    // Until the first tempo event a quarter lasts 500000 microseconds; a tempo event at tick 0
    // replaces this entry. Tempos from all tracks share the map, and at equal ticks the one read
    // last wins.
    std::map<std::uint32_t, std::uint32_t> tempoAt{{0, 500'000}};
    for (const auto& track : file.Tracks)
        for (const TMidiEvent& e : track)
            if (e.IsMeta(MetaTempo) && e.Data.size() == 3)
                tempoAt[e.Tick] = static_cast<std::uint32_t>(e.Data[0] << 16 | e.Data[1] << 8 | e.Data[2]);

    double micros = 0;
    // Each tempo counts from its own tick to the next one or to the tick asked for. At 96 ticks a
    // quarter, with 1000000 from tick 96 on, tick 240 gives 0.5 s for the first 96 ticks and 1.5 s
    // for the other 144.
    for (auto it = tempoAt.begin(); it != tempoAt.end() && it->first < tick; ++it) {
        const auto next = std::next(it);
        const std::uint32_t until = next == tempoAt.end() ? tick : std::min(tick, next->first);
        micros += static_cast<double>(until - it->first) * it->second / file.Division;
    }
    return micros / 1e6;
}

std::uint32_t EndTick(const TMidiFile& file)
{
    std::uint32_t end = 0;
    // The last event has the highest tick, since deltas are never negative. back() relies on
    // tracks not being empty, as ReadTrack ensures; a file without tracks gives 0.
    for (const auto& track : file.Tracks)
        end = std::max(end, track.back().Tick);
    return end;
}

}  // namespace tavrix::assets
