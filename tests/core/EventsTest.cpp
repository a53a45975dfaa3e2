// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "tests/core/GameFixture.h"

namespace tavrix::core {

namespace {

using TEvents = std::vector<TGameEvent>;

// Takes events until the game has none left, in the order in which they were sent. Taking removes
// them, so a second call would return only what came later.
TEvents Sent(TGame& game)
{
    TEvents events;
    while (std::optional<TGameEvent> event = game.TakeEvent())
        events.push_back(*event);
    return events;
}

// Names the label event, so the lists of expected events read in the game's own terms.
TShowLabel Label(TGameLabel label, const char* text)
{
    return {label, text};
}

TSwitchTimer Timer(TGameTimer timer, bool on)
{
    return {timer, on};
}

}  // namespace

// What reaches the screen and the speakers, in one stream: the effects that hold the game come
// before the picture of their tick, the level-start effect after the first picture of a level.
TEST(Events, ATickSendsWhatHappensInTheOrderItHappens)
{
    // Each row arranges the state after the game has started, then compares everything one tick
    // sends. In the second row the bonus counter goes from 999 to 1000 with the coin under the
    // player, which adds a life to the three at the start.
    const struct {
        const char* What;
        std::function<void(TGameFixture&)> Arrange;
        TEvents Expected;
    } cases[] = {
        {"the first tick of a game",
         [](TGameFixture&) {},
         {EffectMoney, Label(TGameLabel::Score, "1"), TPresentFrame{}, EffectNewLevel}},
        {"a coin that gives an extra life",
         [](TGameFixture& f) { f.S.BonusCounter = 999; },
         {EffectMoney, Label(TGameLabel::Score, "1"), Label(TGameLabel::Lives, "4"), EffectLive, TPresentFrame{},
          EffectNewLevel}},
        {"the last coin of a level",
         [](TGameFixture& f) { f.LeaveOnlyPlayersCoin(); },
         {EffectMoney, Label(TGameLabel::Score, "1"), Label(TGameLabel::Level, "2"), EffectOkLevel,
          Timer(TGameTimer::Tick, false), Timer(TGameTimer::Tick, true)}},
        {"a guard's touch",
         [](TGameFixture& f) {
             // Without the pending level start, the tick does not send the new-level effect after
             // its picture, so the touch is followed directly by the two timer switches.
             f.S.LevelStartPending = false;
             f.GuardOnPlayer(f.S.Guards[0]);
         },
         {EffectMoney, Label(TGameLabel::Score, "1"), TPresentFrame{}, Timer(TGameTimer::Tick, false),
          Timer(TGameTimer::Death, true)}},
    };
    for (const auto& c : cases) {
        TGameFixture f;
        f.StartGame();
        c.Arrange(f);
        // The tick is called on the game itself, so its events stay queued for Sent to collect and
        // are not handed to the recorder.
        f.Game.Tick();
        EXPECT_EQ(Sent(f.Game), c.Expected) << c.What;
    }
}

TEST(Events, TheLastLifeLostEndsWithTheGameOverCarryingLevelsAndScore)
{
    TGameFixture f;
    f.StartGame();
    // The next death takes the count to -1, so the label shows that number first and is then
    // overwritten by the word.
    f.S.Lives = 0;
    f.S.LevelsPassed = 4;
    f.S.Score = 321;
    f.Game.OnPlayerDeath();
    // The order matters here: both effects come before the tick is switched off, and the game-over
    // event is last, carrying the levels passed and then the score.
    const TEvents expected = {Timer(TGameTimer::Death, false),
                              Label(TGameLabel::Lives, "-1"),
                              Label(TGameLabel::Lives, "хана"),
                              EffectHana,
                              EffectHana1,
                              Timer(TGameTimer::Tick, false),
                              TGameOver{4, 321}};
    EXPECT_EQ(Sent(f.Game), expected);
}

// The pause reads the game's own tick: what the game last switched, whatever stopped it.
TEST(Events, ThePauseKeyStartsATickThatAnythingStopped)
{
    const struct {
        const char* What;
        // Null means that no command comes before the pause key.
        void (TGame::*Before)();
        TEvents Expected;
    } cases[] = {
        {"running", nullptr, {Timer(TGameTimer::Tick, false), TShowPauseBanner{true}}},
        {"paused", &TGame::TogglePause, {Timer(TGameTimer::Tick, true), TShowPauseBanner{false}}},
        {"life given up", &TGame::GiveUpLife, {Timer(TGameTimer::Tick, true), TShowPauseBanner{false}}},
    };
    for (const auto& c : cases) {
        TGameFixture f;
        f.StartGame();
        if (c.Before)
            f.Do(c.Before);
        // The command before it went through f.Do, so its events are gone and the list holds only
        // those of this key press.
        f.Game.TogglePause();
        EXPECT_EQ(Sent(f.Game), c.Expected) << c.What;
        // Every expected list must begin with a timer switch, because std::get throws on any other
        // kind of event. The game's own view of its tick has to agree with the switch it sent.
        EXPECT_EQ(f.Game.TickRuns(), std::get<TSwitchTimer>(c.Expected.front()).On) << c.What;
    }
}

}  // namespace tavrix::core
