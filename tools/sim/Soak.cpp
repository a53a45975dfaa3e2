#include "tools/sim/Soak.h"

#include "core/Movement.h"
#include "tools/sim/Autopilot.h"
#include "tools/sim/RecordingHost.h"
#include "tools/sim/Soundness.h"

namespace tavrix::sim {

namespace {

class TSoak {
public:
    TSoak(const TSoakOptions& options, TRecordingHost& host)
        : Options(options), Host(host), Game(host, options.Seed), Pilot(options.Seed ^ 0x9e3779b9u)
    {
        Host.Digesting = options.Digest;
    }

    TSoakReport Run()
    {
        StartGame();
        while (Report.Ticks < Options.Ticks) {
            if (Host.TimerOn(core::TGameTimer::Tick))
                Tick();
            // The death timer fires right after the tick that armed it.
            if (Host.TimerOn(core::TGameTimer::Death)) {
                ++Report.Deaths;
                Game.OnPlayerDeath();
                Check();
            }
            if (!Game.InProgress())
                StartGame();
            else if (!Host.TimerOn(core::TGameTimer::Tick))
                Violation("game stalled: no timer armed");
        }
        if (Options.Digest)
            Report.Digest = Host.Stream.Hex();
        return Report;
    }

private:
    void StartGame()
    {
        // The menu's start sequence, then the new-game timer at once.
        ++Report.Games;
        Game.RequestNewGame();
        Game.NewGame(Options.Settings);
        if (Options.StartLevel != 0)
            Game.StartAtLevel(Options.StartLevel);
        Check();
    }

    void Tick()
    {
        const core::TGameState& s = Game.State();
        if (core::StandsOnTarget(s.Player))
            Game.RequestTurn(SteerToNearestCoin(s, Pilot));
        Host.Effects.clear();
        const int32_t lives = s.Lives;
        const int32_t passed = s.LevelsPassed;
        Game.Tick();
        ++Report.Ticks;
        Report.ExtraLives += s.Lives - lives;
        Report.Levels += s.LevelsPassed - passed;
        Check();
    }

    void Check()
    {
        if (Options.Digest)
            Host.Stream.Add(Game.State());
        const std::string v = FindViolation(Game, Host);
        if (!v.empty())
            Violation(v);
    }

    void Violation(const std::string& what)
    {
        if (Report.Violations++ == 0)
            Report.FirstViolation = what + " at tick " + std::to_string(Report.Ticks);
        // A broken game cannot be judged further: start a fresh one.
        Game.AbandonGame();
    }

    TSoakOptions Options;
    TRecordingHost& Host;
    core::TGame Game;
    core::TRandom Pilot;
    TSoakReport Report;
};

}  // namespace

TSoakReport RunSoak(const TSoakOptions& options, TRecordingHost& host)
{
    return TSoak(options, host).Run();
}

TSoakReport RunSoak(const TSoakOptions& options)
{
    TRecordingHost host;
    return RunSoak(options, host);
}

}  // namespace tavrix::sim
