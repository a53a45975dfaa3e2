// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// What recording a game costs: the same whole game played from its commands with the recording
// on (begun from the menu's start, as every game is) and off (begun by the new-game timer alone,
// which records nothing), per tick; and the bytes the recording takes per minute of play.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <optional>
#include <vector>

#include "core/Game.h"
#include "core/ReplaySteps.h"
#include "tools/sim/AutoGame.h"

namespace tavrix::bench {

namespace {

constexpr double TicksPerMinute = 64.0 * 60.0;

// A long game of the autopilot at the quickest pace, easy: it turns at nearly every crossing, far
// more often than a player does, and goes on for hundreds of levels.
const core::TReplay& LongGame()
{
    static const core::TReplay Played = [] {
        sim::TAutoGameOptions options;
        options.Seed = 3;
        options.Settings = {8, 4, true};
        return sim::PlayAutoGames(options).Replay;
    }();
    return Played;
}

std::vector<core::TReplayStep> StepsOf(const core::TReplay& replay)
{
    std::vector<core::TReplayStep> steps;
    core::TStepReader reader(replay.Steps);
    while (const std::optional<core::TReplayStep> step = reader.Next()) {
        if (step->Command != core::TCommand::Checkpoint)
            steps.push_back(*step);
    }
    return steps;
}

// The game's commands given again, one benchmark iteration per tick; from the start again at the end.
class TCommandsAgain {
public:
    TCommandsAgain(const core::TReplay& replay, bool recorded)
        : Replay(replay), Steps(StepsOf(replay)), Recorded(recorded)
    {
        Restart();
    }

    void Tick()
    {
        while (TicksLeft == 0) {
            if (++At == Steps.size())
                Restart();
            Give(Steps[At]);
        }
        Game->Tick();
        --TicksLeft;
        while (Game->TakeEvent()) {
        }
    }

    const core::TGame& Played() const { return *Game; }

private:
    void Restart()
    {
        Game.emplace(Replay.Start);
        At = 0;
        Give(Steps[0]);
    }

    void Give(const core::TReplayStep& step)
    {
        TicksLeft = 0;
        switch (step.Command) {
        case core::TCommand::Ticks: TicksLeft = step.Value; break;
        case core::TCommand::RequestNewGame:
            if (Recorded)
                Game->RequestNewGame();
            break;
        case core::TCommand::NewGame: Game->NewGame(Replay.Start.Settings); break;
        case core::TCommand::OnPlayerDeath: Game->OnPlayerDeath(); break;
        case core::TCommand::RequestTurn: Game->RequestTurn(static_cast<core::TDirection>(step.Value)); break;
        case core::TCommand::TogglePause: Game->TogglePause(); break;
        case core::TCommand::PauseGame: Game->PauseGame(); break;
        case core::TCommand::GiveUpLife: Game->GiveUpLife(); break;
        case core::TCommand::AbandonGame: Game->AbandonGame(); break;
        case core::TCommand::Checkpoint: break;
        }
        while (Game->TakeEvent()) {
        }
    }

    const core::TReplay& Replay;
    std::vector<core::TReplayStep> Steps;
    bool Recorded;
    std::optional<core::TGame> Game;
    size_t At = 0;
    uint64_t TicksLeft = 0;
};

void PlayTicks(benchmark::State& state, bool recorded)
{
    TCommandsAgain game(LongGame(), recorded);
    for (auto _ : state) {
        game.Tick();
        benchmark::DoNotOptimize(game.Played().State().Player.X);
    }
}

// The game as the window plays it: recorded.
void RecordedTick(benchmark::State& state)
{
    PlayTicks(state, true);
    const core::TReplay& replay = LongGame();
    const double minutes = static_cast<double>(replay.Result.Ticks) / TicksPerMinute;
    state.counters["bytes_per_minute"] = static_cast<double>(replay.Steps.size()) / minutes;
    state.counters["minutes_played"] = minutes;
}

void UnrecordedTick(benchmark::State& state)
{
    PlayTicks(state, false);
}

BENCHMARK(RecordedTick);
BENCHMARK(UnrecordedTick);

}  // namespace

// The figures the benchmarks above give, in the README's words: printed once both have run.
void PrintRecordingCost(double recordedNs, double unrecordedNs)
{
    const core::TReplay& replay = LongGame();
    const double minutes = static_cast<double>(replay.Result.Ticks) / TicksPerMinute;
    const double perMinute = static_cast<double>(replay.Steps.size()) / minutes;
    std::printf("recording_ns_per_tick=%.1f recorded_tick_ns=%.0f unrecorded_tick_ns=%.0f bytes_per_minute=%.0f "
                "kb_per_hour=%.1f minutes_played=%.0f\n",
                recordedNs - unrecordedNs, recordedNs, unrecordedNs, perMinute, perMinute * 60 / 1024, minutes);
}

}  // namespace tavrix::bench
