#include <algorithm>
#include <stdexcept>
#include <string>

#include "Notation.h"
#include "Tune.h"

namespace tavrix::sound {
namespace {

constexpr int DrumChannel = 9;
constexpr int ControllerVolume = 7;
constexpr int ControllerPan = 10;
constexpr int ControllerReverb = 91;

const TSection& sectionNamed(const TTune& tune, std::string_view name)
{
    for (const TSection& section : tune.sections)
        if (section.name == name)
            return section;
    throw std::invalid_argument("the form names an unknown section " + std::string(name));
}

// The voice's bars through the whole form, rests where it has no part.
TBars voiceBars(const TTune& tune, const TVoice& voice)
{
    TBars all;
    for (std::string_view name : tune.form) {
        const TSection& section = sectionNamed(tune, name);
        const auto own = voice.sections.find(name);
        if (own == voice.sections.end()) {
            all.insert(all.end(), section.bars, "r/1");
            continue;
        }
        if (static_cast<int>(own->second.size()) != section.bars)
            throw std::invalid_argument(std::string(voice.name) + " has the wrong number of bars in "
                                        + std::string(name));
        all.insert(all.end(), own->second.begin(), own->second.end());
    }
    return all;
}

std::vector<smf::TEvent> channelSetup(int channel, int program, int volume, int pan, int reverb)
{
    std::vector<smf::TEvent> events;
    if (program >= 0)
        events.push_back(smf::programChange(0, channel, program));
    events.push_back(smf::controlChange(0, channel, ControllerVolume, volume));
    events.push_back(smf::controlChange(0, channel, ControllerPan, pan));
    events.push_back(smf::controlChange(0, channel, ControllerReverb, reverb));
    return events;
}

std::vector<smf::TEvent> conductorTrack(const TTune& tune)
{
    return {
        smf::trackName(tune.title),
        smf::timeSignature(4, 2),
        smf::keySignature(tune.keySharps, tune.minor),
        smf::tempo(static_cast<std::uint32_t>(60'000'000 / tune.beatsPerMinute)),
    };
}

std::vector<smf::TEvent> voiceTrack(const TTune& tune, const TVoice& voice)
{
    if (voice.channel == DrumChannel)
        throw std::invalid_argument(std::string(voice.name) + " is on the drum channel");
    std::vector<smf::TEvent> events{smf::trackName(voice.name)};
    const auto setup = channelSetup(voice.channel, voice.program, voice.volume, voice.pan, voice.reverb);
    events.insert(events.end(), setup.begin(), setup.end());

    for (const TNote& note : readBars(voiceBars(tune, voice))) {
        const int sounding = std::max(1, note.length * voice.gatePercent / 100);
        events.push_back(smf::noteOn(note.start, voice.channel, note.key, note.velocity));
        events.push_back(smf::noteOff(note.start + sounding, voice.channel, note.key));
    }
    return events;
}

// The hits of one bar of drums, starting at barStart.
void appendDrumBar(std::vector<smf::TEvent>& events, const std::vector<TDrumRow>& rows, int barStart)
{
    for (const TDrumRow& row : rows)
        for (const THit& hit : readDrumRow(row.steps)) {
            const int at = barStart + hit.step * TicksPerStep;
            events.push_back(smf::noteOn(at, DrumChannel, row.key, hit.velocity));
            events.push_back(smf::noteOff(at + TicksPerStep, DrumChannel, row.key));
        }
}

std::vector<smf::TEvent> drumTrack(const TTune& tune)
{
    const TDrums& drums = tune.drums;
    // The drum channel has no program: the kit is the channel.
    std::vector<smf::TEvent> events{smf::trackName(drums.name)};
    const auto setup = channelSetup(DrumChannel, -1, drums.volume, 64, drums.reverb);
    events.insert(events.end(), setup.begin(), setup.end());

    int barStart = 0;
    for (std::string_view name : tune.form) {
        const TSection& section = sectionNamed(tune, name);
        const auto bars = drums.sections.find(name);
        if (bars != drums.sections.end() && static_cast<int>(bars->second.size()) != section.bars)
            throw std::invalid_argument("the drums have the wrong number of bars in " + std::string(name));
        for (int bar = 0; bar < section.bars; ++bar, barStart += TicksPerBar) {
            if (bars == drums.sections.end())
                continue;
            const auto pattern = drums.patterns.find(bars->second[bar]);
            if (pattern == drums.patterns.end())
                throw std::invalid_argument("unknown drum pattern " + std::string(bars->second[bar]));
            appendDrumBar(events, pattern->second, barStart);
        }
    }
    return events;
}

}  // namespace

int formTicks(const TTune& tune)
{
    int bars = 0;
    for (std::string_view name : tune.form)
        bars += sectionNamed(tune, name).bars;
    return bars * TicksPerBar;
}

std::vector<std::vector<smf::TEvent>> arrange(const TTune& tune)
{
    std::vector<std::vector<smf::TEvent>> tracks{conductorTrack(tune)};
    for (const TVoice& voice : tune.voices)
        tracks.push_back(voiceTrack(tune, voice));
    tracks.push_back(drumTrack(tune));
    return tracks;
}

} // namespace tavrix::sound
