// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <algorithm>
#include <stdexcept>
#include <string>

#include "Notation.h"
#include "Tune.h"

namespace tavrix::sound {
namespace {

// Turns a tune, written as named sections, a form and bars for each voice, into lists of MIDI
// events, one list a track. Arrange builds the conductor track, then the voices, then the drums.
// Each builder walks the same form and times its events in ticks from the start of the tune, which
// keeps the tracks aligned. Unknown section names and wrong bar counts throw
// std::invalid_argument.
constexpr int DrumChannel = 9;
constexpr int ControllerVolume = 7;
constexpr int ControllerPan = 10;
constexpr int ControllerReverb = 91;

// The first section with a matching name wins. The reference points into tune.Sections, so it is
// good only while the tune lives and that list is unchanged.
const TSection& SectionNamed(const TTune& tune, std::string_view name)
{
    for (const TSection& section : tune.Sections)
        if (section.Name == name)
            return section;
    throw std::invalid_argument("the form names an unknown section " + std::string(name));
}

// The voice's bars through the whole form, rests where it has no part.
TBars VoiceBars(const TTune& tune, const TVoice& voice)
{
    TBars all;
    for (std::string_view name : tune.Form) {
        const TSection& section = SectionNamed(tune, name);
        const auto own = voice.Sections.find(name);
        if (own == voice.Sections.end()) {
            // One whole-bar rest for each bar keeps later sections in place: a voice silent for
            // two sections of 8 bars gets 16 rests before its first entry.
            all.insert(all.end(), section.Bars, "r/1");
            continue;
        }
        // A part one bar short would pull everything after it a bar early.
        if (static_cast<int>(own->second.size()) != section.Bars)
            throw std::invalid_argument(std::string(voice.Name) + " has the wrong number of bars in " +
                                        std::string(name));
        all.insert(all.end(), own->second.begin(), own->second.end());
    }
    return all;
}

std::vector<smf::TEvent> ChannelSetup(int channel, int program, int volume, int pan, int reverb)
{
    std::vector<smf::TEvent> events;
    // Program 0 is a real instrument, so only a negative number means that no program change is
    // sent.
    if (program >= 0)
        events.push_back(smf::ProgramChange(0, channel, program));
    events.push_back(smf::ControlChange(0, channel, ControllerVolume, volume));
    events.push_back(smf::ControlChange(0, channel, ControllerPan, pan));
    events.push_back(smf::ControlChange(0, channel, ControllerReverb, reverb));
    return events;
}

// The title, tempo, metre and key, and a marker at the head of each section.
std::vector<smf::TEvent> ConductorTrack(const TTune& tune)
{
    // MIDI tempo is in microseconds a quarter note: 125 beats a minute gives 60,000,000 / 125 =
    // 480,000.
    std::vector<smf::TEvent> events{
        smf::TrackName(tune.Title),
        smf::TimeSignature(4, 2),
        smf::KeySignature(tune.KeySharps, tune.Minor),
        smf::Tempo(static_cast<std::uint32_t>(60'000'000 / tune.BeatsPerMinute)),
    };
    std::uint32_t sectionStart = 0;
    for (std::string_view name : tune.Form) {
        events.push_back(smf::Marker(sectionStart, name));
        // Added after the marker, so the first marker falls on tick 0 and the next on the first
        // section's length.
        sectionStart += static_cast<std::uint32_t>(SectionNamed(tune, name).Bars * TicksPerBar);
    }
    return events;
}

std::vector<smf::TEvent> VoiceTrack(const TTune& tune, const TVoice& voice)
{
    // Notes on this channel would sound as percussion and share the kit's volume and reverb.
    if (voice.Channel == DrumChannel)
        throw std::invalid_argument(std::string(voice.Name) + " is on the drum channel");
    std::vector<smf::TEvent> events{smf::TrackName(voice.Name)};
    const auto setup = ChannelSetup(voice.Channel, voice.Program, voice.Volume, voice.Pan, voice.Reverb);
    events.insert(events.end(), setup.begin(), setup.end());

    for (const TNote& note : ReadBars(VoiceBars(tune, voice))) {
        // The gate shortens the sound but not the spacing of notes: 120 ticks at 90 percent sound
        // for 108. Division rounds down, so the minimum of 1 keeps the note-off after its note-on.
        const int sounding = std::max(1, note.Length * voice.GatePercent / 100);
        events.push_back(smf::NoteOn(note.Start, voice.Channel, note.Key, note.Velocity));
        events.push_back(smf::NoteOff(note.Start + sounding, voice.Channel, note.Key));
    }
    return events;
}

// The hits of one bar of drums, starting at barStart.
void AppendDrumBar(std::vector<smf::TEvent>& events, const std::vector<TDrumRow>& rows, int barStart)
{
    for (const TDrumRow& row : rows)
        for (const THit& hit : ReadDrumRow(row.Steps)) {
            // A hit on step 6 ends where step 7 begins, so a repeat on the next step starts on the
            // tick of the previous note-off.
            const int at = barStart + hit.Step * TicksPerStep;
            events.push_back(smf::NoteOn(at, DrumChannel, row.Key, hit.Velocity));
            events.push_back(smf::NoteOff(at + TicksPerStep, DrumChannel, row.Key));
        }
}

std::vector<smf::TEvent> DrumTrack(const TTune& tune)
{
    const TDrums& drums = tune.Drums;
    // The drum channel has no program: the kit is the channel.
    std::vector<smf::TEvent> events{smf::TrackName(drums.Name)};
    // The -1 leaves out the program change, and 64 is the centre of the pan range.
    const auto setup = ChannelSetup(DrumChannel, -1, drums.Volume, 64, drums.Reverb);
    events.insert(events.end(), setup.begin(), setup.end());

    int barStart = 0;
    for (std::string_view name : tune.Form) {
        const TSection& section = SectionNamed(tune, name);
        const auto bars = drums.Sections.find(name);
        if (bars != drums.Sections.end() && static_cast<int>(bars->second.size()) != section.Bars)
            throw std::invalid_argument("the drums have the wrong number of bars in " + std::string(name));
        // barStart advances in the loop header, so bars without drums still move time on when the
        // body continues early.
        for (int bar = 0; bar < section.Bars; ++bar, barStart += TicksPerBar) {
            if (bars == drums.Sections.end())
                continue;
            // The size check above keeps this index within the section's list of pattern names.
            const auto pattern = drums.Patterns.find(bars->second[bar]);
            if (pattern == drums.Patterns.end())
                throw std::invalid_argument("unknown drum pattern " + std::string(bars->second[bar]));
            AppendDrumBar(events, pattern->second, barStart);
        }
    }
    return events;
}

}  // namespace

// A section counts each time the form names it, so repeats lengthen the result.
int FormTicks(const TTune& tune)
{
    int bars = 0;
    for (std::string_view name : tune.Form)
        bars += SectionNamed(tune, name).Bars;
    return bars * TicksPerBar;
}

std::vector<std::vector<smf::TEvent>> Arrange(const TTune& tune)
{
    // A format 1 MIDI file keeps its tempo map in the first track, so this one must stay at the
    // front.
    std::vector<std::vector<smf::TEvent>> tracks{ConductorTrack(tune)};
    for (const TVoice& voice : tune.Voices)
        tracks.push_back(VoiceTrack(tune, voice));
    tracks.push_back(DrumTrack(tune));
    return tracks;
}

}  // namespace tavrix::sound
