// A small writer of Standard MIDI Files: events with absolute ticks in,
// file bytes out.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace tavrix::sound {

namespace smf {

using Bytes = std::vector<std::uint8_t>;

// One event of a track. Events of the same tick are written in the order of
// their rank (names and settings first, note-offs before note-ons), so a note
// struck again on the tick where it ends is not cut off at once.
struct Event {
    std::uint32_t tick = 0;
    int rank = 0;
    Bytes data;  // status byte and data, without the delta time
};

Event trackName(std::string_view name);
Event tempo(std::uint32_t microsPerQuarter);
Event timeSignature(int beats, int beatUnitPower);
Event keySignature(int sharps, bool minor);
Event programChange(std::uint32_t tick, int channel, int program);
Event controlChange(std::uint32_t tick, int channel, int controller, int value);
Event noteOn(std::uint32_t tick, int channel, int key, int velocity);
Event noteOff(std::uint32_t tick, int channel, int key);

// Appends a variable-length quantity (7 bits a byte, high bit on all but the last).
void appendVarLen(Bytes& out, std::uint32_t value);

// The MTrk chunk of the events, closed by End of Track at endTick.
Bytes trackChunk(std::vector<Event> events, std::uint32_t endTick);

// A format 1 file: the header chunk, then one MTrk chunk per track.
Bytes formatOneFile(const std::vector<std::vector<Event>>& tracks,
                    std::uint32_t endTick, int ticksPerQuarter);

}  // namespace smf

} // namespace tavrix::sound
