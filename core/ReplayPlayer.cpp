// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/ReplayPlayer.h"

#include <utility>

#include "core/StateHash.h"

namespace tavrix::core {

// Drives a game by its recorded steps: Step applies the current one, MoveOn fetches the next, and
// Judge compares the ends. The replayed game makes a recording of its own, which shows when it has
// ended and what it took. Recorded must stay declared before Replayed and Reader, which are built
// from it. A replay without commands is already over after construction.
TReplayPlayer::TReplayPlayer(TReplay replay)
    : Recorded(std::move(replay)), Replayed(Recorded.Start), Reader(Recorded.Steps)
{
    MoveOn();
}

std::optional<TCommand> TReplayPlayer::Next() const
{
    if (Over || !Current)
        return std::nullopt;
    return Current->Command;
}

void TReplayPlayer::Step()
{
    if (Over || !Current)
        return;
    Apply(*Current);
    // A run stays the current step until its ticks are used up: for 3 ticks TicksLeft goes 2, 1,
    // 0, and only the third call moves on.
    if (Current->Command == TCommand::Ticks && --TicksLeft > 0)
        return;
    MoveOn();
}

void TReplayPlayer::Apply(const TReplayStep& step)
{
    switch (step.Command) {
    case TCommand::Ticks:
        Replayed.Tick();
        ++TicksPlayed;
        break;
    case TCommand::RequestNewGame: Replayed.RequestNewGame(); break;
    case TCommand::NewGame: Replayed.NewGame(Recorded.Start.Settings); break;
    case TCommand::OnPlayerDeath: Replayed.OnPlayerDeath(); break;
    case TCommand::RequestTurn: Replayed.RequestTurn(static_cast<TDirection>(step.Value & 3)); break;
    case TCommand::TogglePause: Replayed.TogglePause(); break;
    case TCommand::PauseGame: Replayed.PauseGame(); break;
    case TCommand::GiveUpLife: Replayed.GiveUpLife(); break;
    case TCommand::AbandonGame: Replayed.AbandonGame(); break;
    case TCommand::Checkpoint: break;
    }
}

void TReplayPlayer::MoveOn()
{
    for (Current = Reader.Next(); Current && Current->Command == TCommand::Checkpoint; Current = Reader.Next()) {
        // A checkpoint stores just the low 32 bits of the hash, so the rest is masked off.
        if ((HashGameState(Replayed.State()) & 0xffffffffu) != Current->Value) {
            Stop(TReplayFault::StateDiffers);
            return;
        }
    }
    if (Current && Current->Command == TCommand::Ticks)
        TicksLeft = Current->Value;
    // The game's own end comes with its last command: anything recorded after it is not this game.
    if (Current && Replayed.Recording().IsFinished())
        Stop(TReplayFault::EndedEarly);
    else if (!Current)
        Judge();
}

void TReplayPlayer::Judge()
{
    const TRecording& own = Replayed.Recording();
    // The reader returns nothing both at the end of the bytes and on a malformed step, so Failed
    // has to tell them apart.
    if (Reader.Failed() || !own.IsFinished())
        Stop(TReplayFault::DidNotEnd);
    else if (own.Replay().Result != Recorded.Result || own.Replay().Steps != Recorded.Steps)
        Stop(TReplayFault::ResultDiffers);
    else
        Stop(TReplayFault::None);
}

void TReplayPlayer::Stop(TReplayFault fault)
{
    Over = true;
    Current.reset();
    FaultFound = fault;
}

TReplayResult TReplayPlayer::Reached() const
{
    if (Replayed.Recording().IsFinished())
        return Replayed.Recording().Replay().Result;
    const TGameState& s = Replayed.State();
    // End needs some value while the game is still on; Over here does not mean that it has ended.
    return {s.LevelsPassed, s.Score, s.Lives, TicksPlayed, HashGameState(s), TGameEnd::Over};
}

TReplayCheck CheckReplay(const TReplay& replay)
{
    TReplayPlayer player(replay);
    while (!player.IsOver()) {
        player.Step();
        while (player.Game().TakeEvent()) {
        }
    }
    return {player.Fault(), player.Reached(), player.Ticks()};
}

}  // namespace tavrix::core
