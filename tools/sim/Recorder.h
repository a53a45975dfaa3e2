// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Takes what a game sends out after each command, as the game window does, and records it instead
// of showing and sounding it. Blocking effects return at once; a picture due is counted.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/Game.h"
#include "tools/sim/Digest.h"

namespace tavrix::sim {

class TRecorder {
public:
    virtual ~TRecorder() = default;

    // Everything `game` has sent out since the last call, in order.
    void Take(core::TGame& game);

    std::array<std::string, 3> Labels;   // by TGameLabel
    std::array<bool, 3> Timers{};        // by TGameTimer, as last switched
    std::vector<core::TEffect> Effects;  // every effect started, in order
    int Presents = 0;
    int RecordEntries = 0;
    int MenuReturns = 0;
    bool RecordRuleAnswer = false;  // what the record rule says at the end of a game
    bool PauseBanner = false;
    // Everything sent out, in order, when a fingerprint of the game is asked for.
    bool Digesting = false;
    TDigest Stream;

    const std::string& Label(core::TGameLabel label) const { return Labels[static_cast<int>(label)]; }
    bool TimerOn(core::TGameTimer timer) const { return Timers[static_cast<int>(timer)]; }

protected:
    // The picture of a tick is due; `state` is the game's as the tick left it.
    virtual void Present(const core::TGameState& state);

private:
    void Record(const core::TShowLabel& label);
    void Record(const core::TSwitchTimer& timer);
    void Record(const core::TShowPauseBanner& banner);
    void Record(const core::TEffect& effect);
    void Record(const core::TGameOver& over);
    void Record(const core::TReturnToMenu&);
    // One message into the fingerprint: its kind and its arguments.
    void Note(int64_t kind, int64_t a = 0, int64_t b = 0);
};

}  // namespace tavrix::sim
