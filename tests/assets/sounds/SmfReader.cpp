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

[[noreturn]] void fail(const std::string& what)
{
    throw std::runtime_error("SMF: " + what);
}

// Walks the bytes of one chunk, failing on any read past its end.
class TCursor {
public:
    TCursor(const TBytes& bytes, std::size_t begin, std::size_t end) : bytes_(bytes), at_(begin), end_(end) {}

    bool done() const { return at_ >= end_; }

    std::uint8_t byte()
    {
        if (at_ >= end_)
            fail("a track ends inside an event");
        return bytes_[at_++];
    }

    std::uint8_t peek() const
    {
        if (at_ >= end_)
            fail("a track ends inside an event");
        return bytes_[at_];
    }

    std::uint32_t varLen()
    {
        std::uint32_t value = 0;
        for (int i = 0; i < 4; ++i) {
            const std::uint8_t b = byte();
            value = value << 7 | (b & 0x7F);
            if ((b & 0x80) == 0)
                return value;
        }
        fail("variable-length quantity longer than four bytes");
    }

    TBytes take(std::uint32_t count)
    {
        TBytes out;
        for (std::uint32_t i = 0; i < count; ++i)
            out.push_back(byte());
        return out;
    }

private:
    const TBytes& bytes_;
    std::size_t at_;
    std::size_t end_;
};

std::uint32_t bigEndian(const TBytes& bytes, std::size_t at, int size)
{
    if (at + static_cast<std::size_t>(size) > bytes.size())
        fail("file ends inside a chunk header");
    std::uint32_t value = 0;
    for (int i = 0; i < size; ++i)
        value = value << 8 | bytes[at + static_cast<std::size_t>(i)];
    return value;
}

bool tagAt(const TBytes& bytes, std::size_t at, std::string_view tag)
{
    return at + 4 <= bytes.size() && std::equal(tag.begin(), tag.end(), bytes.begin() + static_cast<long>(at));
}

int channelDataBytes(std::uint8_t status)
{
    const int kind = status & 0xF0;
    return kind == 0xC0 || kind == 0xD0 ? 1 : 2;
}

std::vector<TMidiEvent> readTrack(TCursor cursor)
{
    std::vector<TMidiEvent> events;
    std::uint32_t tick = 0;
    std::uint8_t running = 0;
    while (!cursor.done()) {
        tick += cursor.varLen();
        TMidiEvent event{tick, cursor.peek(), 0, {}};
        if (event.status & 0x80) {
            cursor.byte();
        } else if (running != 0) {
            event.status = running;
        } else {
            fail("a data byte where a status byte belongs");
        }
        if (event.status == 0xFF) {
            running = 0;  // meta and sysex events cancel running status
            event.metaType = cursor.byte();
            event.data = cursor.take(cursor.varLen());
        } else if (event.status == 0xF0 || event.status == 0xF7) {
            running = 0;
            event.data = cursor.take(cursor.varLen());
        } else if (event.status > 0xF0) {
            fail("a system message inside a track");
        } else {
            running = event.status;
            event.data = cursor.take(static_cast<std::uint32_t>(channelDataBytes(event.status)));
            for (std::uint8_t b : event.data)
                if (b & 0x80)
                    fail("a channel message with a byte above 127");
        }
        events.push_back(std::move(event));
        if (events.back().isMeta(MetaEndOfTrack)) {
            if (!cursor.done())
                fail("events after End of Track");
            return events;
        }
    }
    fail("a track without End of Track");
}

}  // namespace

TMidiFile parseSmf(const TBytes& bytes)
{
    if (!tagAt(bytes, 0, "MThd") || bigEndian(bytes, 4, 4) != 6)
        fail("no MThd header of six bytes");
    TMidiFile file;
    file.format = static_cast<int>(bigEndian(bytes, 8, 2));
    const std::uint32_t trackCount = bigEndian(bytes, 10, 2);
    file.division = static_cast<int>(bigEndian(bytes, 12, 2));
    if (file.format > 2)
        fail("unknown format " + std::to_string(file.format));
    if (file.division == 0 || (file.division & 0x8000))
        fail("the division is not in ticks per quarter note");

    std::size_t at = 14;
    while (at < bytes.size()) {
        const std::uint32_t size = bigEndian(bytes, at + 4, 4);
        const std::size_t body = at + 8;
        if (body + size > bytes.size())
            fail("a chunk runs past the end of the file");
        if (tagAt(bytes, at, "MTrk"))
            file.tracks.push_back(readTrack(TCursor(bytes, body, body + size)));
        at = body + size;
    }
    if (file.tracks.size() != trackCount)
        fail("the header counts " + std::to_string(trackCount) + " tracks, the file holds "
             + std::to_string(file.tracks.size()));
    if (file.format == 0 && trackCount != 1)
        fail("format 0 with more than one track");
    return file;
}

double secondsAt(const TMidiFile& file, std::uint32_t tick)
{
    std::map<std::uint32_t, std::uint32_t> tempoAt{{0, 500'000}};
    for (const auto& track : file.tracks)
        for (const TMidiEvent& e : track)
            if (e.isMeta(MetaTempo) && e.data.size() == 3)
                tempoAt[e.tick] = static_cast<std::uint32_t>(e.data[0] << 16 | e.data[1] << 8 | e.data[2]);

    double micros = 0;
    for (auto it = tempoAt.begin(); it != tempoAt.end() && it->first < tick; ++it) {
        const auto next = std::next(it);
        const std::uint32_t until = next == tempoAt.end() ? tick : std::min(tick, next->first);
        micros += static_cast<double>(until - it->first) * it->second / file.division;
    }
    return micros / 1e6;
}

std::uint32_t endTick(const TMidiFile& file)
{
    std::uint32_t end = 0;
    for (const auto& track : file.tracks)
        end = std::max(end, track.back().tick);
    return end;
}

} // namespace tavrix::assets
