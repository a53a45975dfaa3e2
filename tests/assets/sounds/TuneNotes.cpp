// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TuneNotes.h"

#include <algorithm>
#include <map>
#include <utility>

namespace tavrix::assets {

std::vector<TSoundingNote> NotesOf(const TMidiFile& file)
{
    std::vector<TSoundingNote> notes;
    for (const auto& track : file.Tracks) {
        std::map<std::pair<int, int>, std::vector<std::size_t>> open;  // (channel, key) -> notes
        for (const TMidiEvent& event : track) {
            if (event.IsNoteOn()) {
                open[{event.Channel(), event.Data[0]}].push_back(notes.size());
                notes.push_back({event.Channel(), event.Data[0], event.Data[1], event.Tick, event.Tick});
            } else if (event.IsNoteOff()) {
                auto& waiting = open[{event.Channel(), event.Data[0]}];
                if (!waiting.empty()) {
                    notes[waiting.front()].End = event.Tick;
                    waiting.erase(waiting.begin());
                }
            }
        }
        const std::uint32_t trackEnd = track.empty() ? 0 : track.back().Tick;
        for (const auto& [note, waiting] : open)
            for (std::size_t index : waiting)
                notes[index].End = trackEnd;
    }
    std::stable_sort(notes.begin(), notes.end(),
                     [](const TSoundingNote& a, const TSoundingNote& b) { return a.Start < b.Start; });
    return notes;
}

std::vector<TMarkedSection> SectionsOf(const TMidiFile& file)
{
    std::vector<TMarkedSection> sections;
    for (const auto& track : file.Tracks)
        for (const TMidiEvent& event : track)
            if (event.IsMeta(MetaMarker))
                sections.push_back({std::string(event.Data.begin(), event.Data.end()), event.Tick, 0});
    std::stable_sort(sections.begin(), sections.end(),
                     [](const TMarkedSection& a, const TMarkedSection& b) { return a.Start < b.Start; });
    for (std::size_t i = 0; i < sections.size(); ++i)
        sections[i].End = i + 1 < sections.size() ? sections[i + 1].Start : EndTick(file);
    return sections;
}

}  // namespace tavrix::assets
