// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/sim/Recorder.h"

#include <type_traits>
#include <variant>

namespace tavrix::sim {

void TRecorder::Take(core::TGame& game)
{
    // Events are taken until none is left, and a picture is drawn from the game's state at that
    // moment. Take after each command, before the next one changes the state.
    while (const std::optional<core::TGameEvent> event = game.TakeEvent()) {
        std::visit(
            [this, &game](const auto& e) {
                // Chosen at compile time: a picture goes to the virtual Present, so a derived
                // recorder can draw it. Another event type needs a Record overload that accepts
                // it.
                if constexpr (std::is_same_v<std::decay_t<decltype(e)>, core::TPresentFrame>)
                    Present(game.State());
                else
                    Record(e);
            },
            *event);
    }
}

void TRecorder::Record(const core::TShowLabel& label)
{
    Labels[static_cast<int>(label.Label)] = label.Text;
    Note(1, static_cast<int64_t>(label.Label));
    if (Digesting)
        Stream.Add(label.Text);
}

void TRecorder::Record(const core::TSwitchTimer& timer)
{
    Timers[static_cast<int>(timer.Timer)] = timer.On;
    Note(2, static_cast<int64_t>(timer.Timer), timer.On);
}

void TRecorder::Record(const core::TShowPauseBanner& banner)
{
    PauseBanner = banner.Shown;
    Note(3, banner.Shown);
}

void TRecorder::Record(const core::TEffect& effect)
{
    Effects.push_back(effect);
    Note(4, effect.Blocking);
    if (Digesting)
        Stream.Add(effect.Stem);
}

void TRecorder::Present(const core::TGameState&)
{
    ++Presents;
    Note(5);
}

void TRecorder::Record(const core::TGameOver& over)
{
    Note(8, over.LevelsPassed, over.Score);
    // With the answer false, 3 levels and 500 points note 8,3,500 and then 7,0,0, and a menu
    // return is counted.
    if (RecordRuleAnswer) {
        ++RecordEntries;
        Note(6);
    } else {
        Record(core::TReturnToMenu{});
    }
}

void TRecorder::Record(const core::TReturnToMenu&)
{
    ++MenuReturns;
    Note(7);
}

// Arguments left out go in as 0, so hiding the banner adds 3,0,0. Renumbering a kind changes the
// fingerprint.
void TRecorder::Note(int64_t kind, int64_t a, int64_t b)
{
    if (!Digesting)
        return;
    Stream.Add(kind);
    Stream.Add(a);
    Stream.Add(b);
}

}  // namespace tavrix::sim
