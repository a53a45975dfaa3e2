// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Plays a recorded game again, one command at a time, on a game of its own, and tells whether it
// goes as recorded: every checkpoint on the way, then the result and the commands the game took.
// Whoever steps it takes the game's events after each step, as after any command.

#include <cstdint>
#include <optional>

#include "core/Game.h"
#include "core/Replay.h"
#include "core/ReplaySteps.h"

namespace tavrix::core {

// Why a replay did not go as recorded.
enum class TReplayFault {
    None,
    StateDiffers,   // a checkpoint found the game elsewhere than the recording
    EndedEarly,     // the game was over before the recording's commands were
    DidNotEnd,      // the commands ran out with the game still on
    ResultDiffers,  // it ended, but not with the recorded result or not by the recorded commands
};

class TReplayPlayer {
public:
    explicit TReplayPlayer(TReplay replay);
    TReplayPlayer(const TReplayPlayer&) = delete;
    TReplayPlayer& operator=(const TReplayPlayer&) = delete;

    const TReplay& Replay() const { return Recorded; }
    // The game replayed; its events are the caller's to take.
    const TGame& Game() const { return Replayed; }
    TGame& Game() { return Replayed; }

    // The command the next step gives, or nothing once the replay is over.
    std::optional<TCommand> Next() const;
    // Gives the game the next command: one tick of a run of ticks.
    void Step();

    bool IsOver() const { return Over; }
    TReplayFault Fault() const { return FaultFound; }
    bool Matched() const { return Over && FaultFound == TReplayFault::None; }
    // Ticks played so far; where a fault was found.
    uint64_t Ticks() const { return TicksPlayed; }
    // What the game has reached so far: its own result once it has ended.
    TReplayResult Reached() const;

private:
    void Apply(const TReplayStep& step);
    // The step after the one applied: checkpoints are checked on the way, and the end judged.
    void MoveOn();
    void Judge();
    void Stop(TReplayFault fault);

    TReplay Recorded;
    TGame Replayed;
    TStepReader Reader;
    std::optional<TReplayStep> Current;
    uint64_t TicksLeft = 0;  // of the current run
    uint64_t TicksPlayed = 0;
    bool Over = false;
    TReplayFault FaultFound = TReplayFault::None;
};

// Replays `replay` to its end without a screen: the fault, if any, and the result the game reached.
struct TReplayCheck {
    TReplayFault Fault = TReplayFault::None;
    TReplayResult Reached;
    uint64_t Ticks = 0;
};
TReplayCheck CheckReplay(const TReplay& replay);

}  // namespace tavrix::core
