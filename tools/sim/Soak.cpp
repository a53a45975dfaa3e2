// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/sim/Soak.h"

#include "core/Movement.h"
#include "tools/sim/Autopilot.h"
#include "tools/sim/Recorder.h"
#include "tools/sim/Soundness.h"

namespace tavrix::sim {

namespace {

class TSoak {
public:
    TSoak(const TSoakOptions& options, TRecorder& recorder)
        : Options(options), Recorder(recorder), Game(options.Seed), Pilot(options.Seed ^ 0x9e3779b9u)
    {
        Recorder.Digesting = options.Digest;
    }

    TSoakReport Run()
    {
        StartGame();
        while (Report.Ticks < Options.Ticks) {
            if (Recorder.TimerOn(core::TGameTimer::Tick))
                Tick();
            // The death timer fires right after the tick that armed it.
            if (Recorder.TimerOn(core::TGameTimer::Death)) {
                ++Report.Deaths;
                Game.OnPlayerDeath();
                Recorder.Take(Game);
                Check();
            }
            if (!Game.InProgress())
                StartGame();
            else if (!Recorder.TimerOn(core::TGameTimer::Tick))
                Violation("game stalled: no timer armed");
        }
        if (Options.Digest)
            Report.Digest = Recorder.Stream.Hex();
        return Report;
    }

private:
    void StartGame()
    {
        // The menu's start sequence, then the new-game timer at once.
        ++Report.Games;
        Game.RequestNewGame();
        Recorder.Take(Game);
        Game.NewGame(Options.Settings);
        Recorder.Take(Game);
        if (Options.StartLevel != 0) {
            Game.StartAtLevel(Options.StartLevel);
            Recorder.Take(Game);
        }
        Check();
    }

    void Tick()
    {
        const core::TGameState& s = Game.State();
        if (core::StandsOnTarget(s.Player))
            Game.RequestTurn(SteerToNearestCoin(s, Pilot));
        Recorder.Effects.clear();
        const int32_t lives = s.Lives;
        const int32_t passed = s.LevelsPassed;
        Game.Tick();
        Recorder.Take(Game);
        ++Report.Ticks;
        Report.ExtraLives += s.Lives - lives;
        Report.Levels += s.LevelsPassed - passed;
        Check();
    }

    void Check()
    {
        if (Options.Digest)
            Recorder.Stream.Add(Game.State());
        const std::string v = FindViolation(Game, Recorder);
        if (!v.empty())
            Violation(v);
    }

    void Violation(const std::string& what)
    {
        if (Report.Violations++ == 0)
            Report.FirstViolation = what + " at tick " + std::to_string(Report.Ticks);
        // A broken game cannot be judged further: start a fresh one.
        Game.AbandonGame();
        Recorder.Take(Game);
    }

    TSoakOptions Options;
    TRecorder& Recorder;
    core::TGame Game;
    core::TRandom Pilot;
    TSoakReport Report;
};

}  // namespace

TSoakReport RunSoak(const TSoakOptions& options, TRecorder& recorder)
{
    return TSoak(options, recorder).Run();
}

TSoakReport RunSoak(const TSoakOptions& options)
{
    TRecorder recorder;
    return RunSoak(options, recorder);
}

}  // namespace tavrix::sim
