// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The recording of the game being played, from the menu's start to its end: TGame gives it every
// command it acts on, in order, and its result at the end. The last recording finished stays until
// the menu starts the next game.

#include "core/Replay.h"
#include "core/ReplaySteps.h"

namespace tavrix::core {

class TRecording {
public:
    // The menu's start: what came before is forgotten.
    void Begin(const TReplayStart& start);
    // The game was changed outside its commands and can no longer be replayed: nothing is kept.
    void Drop();

    // A command the game acts on; a run of ticks is counted as one.
    void Add(TReplayStep step);
    void AddNewGame(const TGameSettings& settings);
    // A tick; true when a checkpoint is due once it has run.
    bool AddTick();
    // The game is over or left. One left before it began is no game: nothing is kept.
    void Finish(TGameEnd end, const TGameState& state);

    // Between the menu's start and the game's end.
    bool IsOn() const { return Phase == TPhase::On; }
    bool IsFinished() const { return Phase == TPhase::Finished; }
    // The game recorded; whole once IsFinished().
    const TReplay& Replay() const { return Recorded; }

private:
    void FlushTicks();

    enum class TPhase { Off, On, Finished };
    TPhase Phase = TPhase::Off;
    bool Begun = false;  // NewGame has run
    TReplay Recorded;
    uint64_t PendingTicks = 0;
};

}  // namespace tavrix::core
