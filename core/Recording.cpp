// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/Recording.h"

#include "core/StateHash.h"

namespace tavrix::core {

// Builds the replay of one game. Ticks gather in PendingTicks and become a single step only when
// another command or the end comes, so Add and Finish flush them first to keep the order. Nothing
// is taken in outside the On phase, which Drop and Finish leave and Begin can enter again.
void TRecording::Begin(const TReplayStart& start)
{
    Recorded = TReplay{start, {}, {}};
    Begun = false;
    PendingTicks = 0;
    // A run that has drawn more than a replay may skip cannot be recorded.
    Phase = start.Random.Draws <= MaxRestoredDraws ? TPhase::On : TPhase::Off;
}

void TRecording::Drop()
{
    Phase = TPhase::Off;
    Recorded = TReplay{};
}

void TRecording::FlushTicks()
{
    if (PendingTicks == 0)
        return;
    AppendStep(Recorded.Steps, {TCommand::Ticks, PendingTicks});
    PendingTicks = 0;
}

void TRecording::Add(TReplayStep step)
{
    if (!IsOn())
        return;
    FlushTicks();
    AppendStep(Recorded.Steps, step);
}

void TRecording::AddNewGame(const TGameSettings& settings)
{
    if (!IsOn())
        return;
    // A file holds the settings of one game.
    if (Begun && settings != Recorded.Start.Settings) {
        Drop();
        return;
    }
    Begun = true;
    // Replaces the settings given to Begin, as these are the ones the game really starts with.
    Recorded.Start.Settings = settings;
    Add({TCommand::NewGame});
}

bool TRecording::AddTick()
{
    if (!IsOn())
        return false;
    ++PendingTicks;
    ++Recorded.Result.Ticks;
    // The tick counted here has not run yet, so the state must be hashed after it.
    return Recorded.Result.Ticks % CheckpointTicks == 0;
}

void TRecording::Finish(TGameEnd end, const TGameState& state)
{
    if (!IsOn())
        return;
    if (!Begun) {
        Drop();
        return;
    }
    FlushTicks();
    TReplayResult& result = Recorded.Result;
    result.LevelsPassed = state.LevelsPassed;
    result.Score = state.Score;
    result.Lives = state.Lives;
    result.StateHash = HashGameState(state);
    result.End = end;
    Phase = TPhase::Finished;
}

}  // namespace tavrix::core
