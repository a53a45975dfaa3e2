// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/sim/AutoGame.h"

#include "core/Movement.h"
#include "tools/sim/Autopilot.h"
#include "tools/sim/Recorder.h"

namespace tavrix::sim {

namespace {

// The death timer's 100 ms in ticks of the game's pace: how long the tick can run under it.
constexpr int TicksOfDeathPause = 6;

// Plays the earlier games and then the one kept on a single TGame. Each turn of PlayOne's loop
// presses the keys that are due, then takes one step: a tick, the end of the death pause, or a key
// for a game that stands still. Do hands the game to the recorder after each command it runs, and
// Run closes the report with the game's recording.
class TAutoGame {
public:
    TAutoGame(const TAutoGameOptions& options, TRecorder& recorder)
        : Options(options), Recorder(recorder), Game(options.Seed), Pilot(options.Seed ^ 0x9e3779b9u)
    {}

    TAutoGameReport Run()
    {
        // With GamesBefore 2 this plays games 0, 1 and 2, and just game 2 gets the script.
        for (int i = 0; i <= Options.GamesBefore; ++i)
            PlayOne(i == Options.GamesBefore);
        Report.Recorded = Game.Recording().IsFinished();
        Report.Replay = Game.Recording().Replay();
        return Report;
    }

private:
    void Do(void (core::TGame::*command)())
    {
        (Game.*command)();
        Recorder.Take(Game);
    }

    void PlayOne(bool scripted)
    {
        // The report tells of the game kept.
        if (scripted)
            Report = {};
        Ticks = 0;
        // Past the last key, so a game before the kept one finds none to press.
        NextKey = scripted ? 0 : Options.Keys.size();
        Do(&core::TGame::RequestNewGame);
        Game.NewGame(Options.Settings);
        Recorder.Take(Game);
        while (Game.InProgress()) {
            PressDueKeys();
            if (!Game.InProgress())
                break;
            // Asked before the death timer, since a pause toggled while dying lets the tick run
            // with that timer armed.
            if (Game.TickRuns())
                Tick(scripted);
            else if (Game.TimerRuns(core::TGameTimer::Death))
                Die(scripted);
            else
                PressInPause();
            if (Ticks >= Options.MostTicks && Game.InProgress())
                Do(&core::TGame::AbandonGame);
        }
    }

    void Press(TScriptKey key)
    {
        switch (key) {
        case TScriptKey::Pause:
            ++Report.Pauses;
            Do(&core::TGame::TogglePause);
            break;
        case TScriptKey::LoseKeyboard: Do(&core::TGame::PauseGame); break;
        case TScriptKey::GiveUp:
            ++Report.GiveUps;
            Do(&core::TGame::GiveUpLife);
            break;
        case TScriptKey::Leave: Do(&core::TGame::AbandonGame); break;
        }
    }

    void PressDueKeys()
    {
        // Stops at the first key not yet due, so an unsorted key would hold up those after it.
        while (NextKey < Options.Keys.size() && Options.Keys[NextKey].AtTick <= Ticks && Game.InProgress())
            Press(Options.Keys[NextKey++].Key);
    }

    // Nothing runs: the next key of the script is pressed now, or P when the script has none.
    void PressInPause()
    {
        // Ticks does not grow in a pause, so waiting for the key's own tick would never end.
        if (NextKey < Options.Keys.size())
            Press(Options.Keys[NextKey++].Key);
        else
            Press(TScriptKey::Pause);
    }

    void Tick(bool scripted)
    {
        const core::TGameState& s = Game.State();
        if (core::StandsOnTarget(s.Player))
            Game.RequestTurn(SteerToNearestCoin(s, Pilot));
        // s follows the game, so the lives before the tick are copied for the comparison.
        const int32_t lives = s.Lives;
        Do(&core::TGame::Tick);
        ++Ticks;
        if (s.Lives > lives)
            Report.ExtraLives += s.Lives - lives;
        // The tick may just have stopped for a death or a cleared level; a life is given up only
        // while it still runs.
        if (scripted && Options.GiveUpAfterLevels >= 0 && s.LevelsPassed >= Options.GiveUpAfterLevels &&
            Game.TickRuns())
            Press(TScriptKey::GiveUp);
    }

    void Die(bool scripted)
    {
        if (scripted && Options.PauseWhileDying) {
            Do(&core::TGame::TogglePause);
            // At most 6 ticks, fewer if the tick stops; false keeps GiveUpAfterLevels from acting
            // here.
            for (int i = 0; i < TicksOfDeathPause && Game.TickRuns(); ++i)
                Tick(false);
        }
        ++Report.Deaths;
        Do(&core::TGame::OnPlayerDeath);
    }

    const TAutoGameOptions& Options;
    TRecorder& Recorder;
    core::TGame Game;
    core::TRandom Pilot;
    TAutoGameReport Report;
    uint64_t Ticks = 0;
    size_t NextKey = 0;
};

}  // namespace

TAutoGameReport PlayAutoGames(const TAutoGameOptions& options, TRecorder& recorder)
{
    return TAutoGame(options, recorder).Run();
}

TAutoGameReport PlayAutoGames(const TAutoGameOptions& options)
{
    TRecorder recorder;
    return PlayAutoGames(options, recorder);
}

}  // namespace tavrix::sim
