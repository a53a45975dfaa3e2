// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "core/ReplayPlayer.h"
#include "core/StateHash.h"
#include "tests/core/GameFixture.h"
#include "tools/sim/AutoGame.h"

namespace tavrix::core {

namespace {

std::vector<TReplayStep> ReadSteps(const std::vector<uint8_t>& bytes)
{
    std::vector<TReplayStep> steps;
    TStepReader reader(bytes);
    while (const std::optional<TReplayStep> step = reader.Next())
        steps.push_back(*step);
    EXPECT_FALSE(reader.Failed());
    return steps;
}

sim::TAutoGameReport Played(const sim::TAutoGameOptions& options)
{
    sim::TAutoGameReport report = sim::PlayAutoGames(options);
    EXPECT_TRUE(report.Recorded);
    return report;
}

// A whole game at paces 8 and 4 that ends within a few thousand ticks: every life given up once
// two levels are passed.
sim::TAutoGameOptions ShortGame()
{
    sim::TAutoGameOptions options;
    options.Seed = 11;
    options.Settings = {8, 4, false};
    options.GiveUpAfterLevels = 2;
    return options;
}

}  // namespace

TEST(ReplaySteps, EveryStepReadsBackAsWritten)
{
    const std::vector<TReplayStep> steps = {
        {TCommand::RequestNewGame},
        {TCommand::RequestTurn, DirUp},
        {TCommand::NewGame},
        {TCommand::Ticks, 1},
        {TCommand::RequestTurn, DirLeft},
        {TCommand::Ticks, 128},
        {TCommand::Checkpoint, 0},
        {TCommand::Ticks, 129},
        {TCommand::TogglePause},
        {TCommand::Ticks, 300},
        {TCommand::PauseGame},
        {TCommand::Ticks, uint64_t{1} << 40},
        {TCommand::GiveUpLife},
        {TCommand::Ticks, UINT64_MAX},
        {TCommand::Checkpoint, 0xdeadbeef},
        {TCommand::OnPlayerDeath},
        {TCommand::RequestTurn, DirDown},
        {TCommand::RequestTurn, DirRight},
        {TCommand::AbandonGame},
    };
    std::vector<uint8_t> bytes;
    for (const TReplayStep& step : steps)
        AppendStep(bytes, step);
    EXPECT_EQ(ReadSteps(bytes), steps);
    // A turn and a run of up to 128 ticks take a byte each.
    std::vector<uint8_t> turnAndRun;
    AppendStep(turnAndRun, {TCommand::RequestTurn, DirUp});
    AppendStep(turnAndRun, {TCommand::Ticks, 100});
    EXPECT_EQ(turnAndRun.size(), 2u);
}

TEST(ReplaySteps, BytesNotInTheOneFormAreRefused)
{
    const struct {
        const char* What;
        std::vector<uint8_t> Bytes;
    } cases[] = {
        {"two runs in a row", {0x85, 0x85}},
        {"a long run after a short one", {0x85, 0x00, 0x81, 0x01}},
        {"a short run in the long form", {0x00, 0x05}},
        {"the long form's last byte of zero", {0x00, 0x81, 0x81, 0x00}},
        {"a long run cut short", {0x00, 0x81}},
        {"a count beyond 64 bits", {0x00, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0x02}},
        {"a count of eleven bytes", {0x00, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0x81, 0x01}},
        {"a checkpoint cut short", {0x09, 1, 2, 3}},
        {"an unknown command", {0x0a}},
        {"a turn beyond the four ways", {0x14}},
        {"a code below the runs", {0x7f}},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(AreSteps(c.Bytes)) << c.What;
        // What came before the bad bytes still reads.
        std::vector<uint8_t> after = c.Bytes;
        after.insert(after.begin(), uint8_t{0x01});
        TStepReader reader(after);
        EXPECT_EQ(reader.Next(), (TReplayStep{TCommand::RequestNewGame})) << c.What;
        while (reader.Next()) {
        }
        EXPECT_TRUE(reader.Failed()) << c.What;
    }
    EXPECT_TRUE(AreSteps({}));
}

TEST(RandomPosition, ARestoredGeneratorDrawsWhatTheSavedOneWould)
{
    TRandom saved(2024);
    for (int i = 0; i < 5000; ++i)
        RandomBelow(saved, 300);
    // No draw for a choice among none.
    RandomBelow(saved, 0);
    EXPECT_EQ(saved.Position(), (TRandomStart{2024, 5000}));
    TRandom restored(1);
    restored.Restore(saved.Position());
    for (int i = 0; i < 2000; ++i)
        ASSERT_EQ(restored.Next(), saved.Next()) << "draw " << i;
    EXPECT_EQ(restored.Position(), saved.Position());
}

// Whole games of every kind, recorded by the game itself, replay to their very result.
TEST(Recording, AWholeGameReplaysToTheResultItReached)
{
    const struct {
        const char* What;
        std::function<void(sim::TAutoGameOptions&)> Change;
    } cases[] = {
        {"lives given up at paces 8 and 4", [](sim::TAutoGameOptions&) {}},
        {"to the end at paces 2 and 8, easy",
         [](sim::TAutoGameOptions& o) {
             o.Settings = {2, 8, true};
             o.GiveUpAfterLevels = -1;
         }},
        {"the third game of a run", [](sim::TAutoGameOptions& o) { o.GamesBefore = 2; }},
        {"paused, P in the death pause, the keyboard lost",
         [](sim::TAutoGameOptions& o) {
             o.PauseWhileDying = true;
             o.Keys = {{300, sim::TScriptKey::Pause},
                       {300, sim::TScriptKey::Pause},
                       {700, sim::TScriptKey::LoseKeyboard},
                       {900, sim::TScriptKey::GiveUp}};
         }},
        {"left with Home",
         [](sim::TAutoGameOptions& o) {
             o.Keys = {{1000, sim::TScriptKey::Leave}};
         }},
        {"left with Home in a pause",
         [](sim::TAutoGameOptions& o) {
             o.Keys = {{1000, sim::TScriptKey::Pause}, {1000, sim::TScriptKey::Leave}};
         }},
    };
    for (const auto& c : cases) {
        sim::TAutoGameOptions options = ShortGame();
        c.Change(options);
        const sim::TAutoGameReport played = Played(options);
        const TReplay& replay = played.Replay;
        const TReplayCheck check = CheckReplay(replay);
        EXPECT_EQ(check.Fault, TReplayFault::None) << c.What << " at tick " << check.Ticks;
        EXPECT_EQ(check.Reached, replay.Result) << c.What;
        EXPECT_GT(replay.Result.Ticks, 0u) << c.What;
        const bool left = !options.Keys.empty() && options.Keys.back().Key == sim::TScriptKey::Leave;
        EXPECT_EQ(replay.Result.End, left ? TGameEnd::Left : TGameEnd::Over) << c.What;
        EXPECT_EQ(replay.Result.Lives < 0, !left) << c.What;
        EXPECT_EQ(replay.Start.Settings, options.Settings) << c.What;
        EXPECT_EQ(replay.Start.Random.Seed, options.Seed) << c.What;
        EXPECT_EQ(replay.Start.Random.Draws > 0, options.GamesBefore > 0) << c.What;
        int checkpoints = 0;
        for (const TReplayStep& step : ReadSteps(replay.Steps))
            checkpoints += step.Command == TCommand::Checkpoint;
        EXPECT_EQ(checkpoints, replay.Result.Ticks / CheckpointTicks) << c.What;
    }
}

TEST(Recording, TheResultIsTheStateAtTheEnd)
{
    TGameFixture f(5);
    f.StartGame({4, 4, false});
    for (int i = 0; i < 200; ++i)
        f.Tick();
    f.Do(&TGame::AbandonGame);
    const TRecording& recording = f.Game.Recording();
    ASSERT_TRUE(recording.IsFinished());
    const TReplayResult& r = recording.Replay().Result;
    EXPECT_EQ(r.LevelsPassed, f.S.LevelsPassed);
    EXPECT_EQ(r.Score, f.S.Score);
    EXPECT_EQ(r.Lives, f.S.Lives);
    EXPECT_EQ(r.Ticks, 200u);
    EXPECT_EQ(r.StateHash, HashGameState(f.S));
    EXPECT_EQ(r.End, TGameEnd::Left);
}

// Only what changes a game is recorded, each command once, as given.
TEST(Recording, KeepsEachCommandThatActsOnceAndNothingElse)
{
    TGameFixture f(3);
    f.Do(&TGame::TogglePause);  // no game yet: nothing happens
    f.Do(&TGame::RequestNewGame);
    f.Do(&TGame::GiveUpLife);  // not begun yet either
    f.Do(&TGame::NewGame, TGameSettings{});
    const TDirection wish = f.S.Player.WantDir;
    const TDirection other = wish == DirLeft ? DirRight : DirLeft;
    f.Do(&TGame::RequestTurn, wish);  // what is wished already
    f.Do(&TGame::RequestTurn, other);
    f.Do(&TGame::RequestTurn, other);  // a key held down
    f.Tick();
    f.Tick();
    f.Do(&TGame::PauseGame);
    f.Do(&TGame::PauseGame);  // paused already
    f.Do(&TGame::TogglePause);
    f.Tick();
    f.Do(&TGame::GiveUpLife);
    f.Do(&TGame::OnPlayerDeath);
    f.Do(&TGame::AbandonGame);
    f.Do(&TGame::AbandonGame);  // after the end
    ASSERT_TRUE(f.Game.Recording().IsFinished());
    const std::vector<TReplayStep> expected = {
        {TCommand::RequestNewGame}, {TCommand::NewGame},     {TCommand::RequestTurn, other}, {TCommand::Ticks, 2},
        {TCommand::PauseGame},      {TCommand::TogglePause}, {TCommand::Ticks, 1},           {TCommand::GiveUpLife},
        {TCommand::OnPlayerDeath},  {TCommand::AbandonGame},
    };
    EXPECT_EQ(ReadSteps(f.Game.Recording().Replay().Steps), expected);
}

TEST(Recording, KeepsNoGameThatCannotBeReplayed)
{
    const struct {
        const char* What;
        std::function<void(TGameFixture&)> Play;
    } cases[] = {
        {"left before it began",
         [](TGameFixture& f) {
             f.Do(&TGame::RequestNewGame);
             f.Do(&TGame::AbandonGame);
         }},
        {"a scene arranged in it",
         [](TGameFixture& f) {
             f.StartGame();
             f.Game.Arrange([](TGameState& s) { s.Score = 500; });
             f.Do(&TGame::AbandonGame);
         }},
        {"begun on a later map",
         [](TGameFixture& f) {
             f.StartGame();
             f.StartFreshLevel(5);
             f.Do(&TGame::AbandonGame);
         }},
        {"the generator seeded again",
         [](TGameFixture& f) {
             f.StartGame();
             f.Game.Seed(99);
             f.Do(&TGame::AbandonGame);
         }},
        {"a second new game with other settings",
         [](TGameFixture& f) {
             f.StartGame({4, 4, false});
             f.Do(&TGame::NewGame, TGameSettings{8, 8, true});
             f.Do(&TGame::AbandonGame);
         }},
    };
    for (const auto& c : cases) {
        TGameFixture f;
        c.Play(f);
        EXPECT_FALSE(f.Game.Recording().IsFinished()) << c.What;
        EXPECT_FALSE(f.Game.Recording().IsOn()) << c.What;
    }
}

// The generator's place and the player's blinking are what a later game of a run begins with.
TEST(Recording, BeginsWhereTheRunLeftTheGame)
{
    TGameFixture f(21);
    f.StartGame();
    for (int i = 0; i < 100; ++i)
        f.Tick();
    f.Do(&TGame::AbandonGame);
    f.Game.Arrange([](TGameState& s) { s.BlinkCounter = 3; });
    f.Do(&TGame::RequestNewGame);
    const TReplayStart& start = f.Game.Recording().Replay().Start;
    EXPECT_EQ(start.Random.Seed, 21u);
    EXPECT_GT(start.Random.Draws, 0u);
    EXPECT_EQ(start.BlinkCounter, 3);
    const TGame replayed(start);
    EXPECT_EQ(replayed.State().BlinkCounter, 3);
}

// A recording that the rules no longer play alike is found out, at the first checkpoint after the
// change or at the end, and the replay stops there.
TEST(Replay, GoingAnotherWayIsFoundOut)
{
    const TReplay recorded = Played(ShortGame()).Replay;
    ASSERT_GT(recorded.Result.Ticks, 3 * CheckpointTicks);
    // The first turn after the first checkpoint, turned another way.
    const auto turnedElsewhere = [](TReplay& r) {
        TStepReader reader(r.Steps);
        size_t at = 0;
        bool pastCheckpoint = false;
        std::vector<uint8_t> prefix;
        while (const std::optional<TReplayStep> step = reader.Next()) {
            std::vector<uint8_t> bytes;
            AppendStep(bytes, *step);
            pastCheckpoint |= step->Command == TCommand::Checkpoint;
            if (pastCheckpoint && step->Command == TCommand::RequestTurn) {
                r.Steps[at] ^= 1;
                return;
            }
            at += bytes.size();
        }
        FAIL() << "no turn after a checkpoint";
    };
    const struct {
        const char* What;
        std::function<void(TReplay&)> Damage;
        TReplayFault Fault;
    } cases[] = {
        {"a turn the other way", turnedElsewhere, TReplayFault::StateDiffers},
        {"a generator one draw on", [](TReplay& r) { ++r.Start.Random.Draws; }, TReplayFault::StateDiffers},
        {"other paces", [](TReplay& r) { r.Start.Settings.GuardPace = 2; }, TReplayFault::StateDiffers},
        {"the last command cut off", [](TReplay& r) { r.Steps.pop_back(); }, TReplayFault::DidNotEnd},
        {"a tick after the end",
         [](TReplay& r) {
             AppendStep(r.Steps, {TCommand::Ticks, 1});
         },
         TReplayFault::EndedEarly},
        {"another score", [](TReplay& r) { ++r.Result.Score; }, TReplayFault::ResultDiffers},
        {"another end", [](TReplay& r) { r.Result.End = TGameEnd::Left; }, TReplayFault::ResultDiffers},
        {"a hash of another state", [](TReplay& r) { r.Result.StateHash ^= 1; }, TReplayFault::ResultDiffers},
        {"bytes that are no steps", [](TReplay& r) { r.Steps.insert(r.Steps.begin() + 3, 0x7f); },
         TReplayFault::DidNotEnd},
    };
    for (const auto& c : cases) {
        TReplay damaged = recorded;
        c.Damage(damaged);
        TReplayPlayer player(damaged);
        uint64_t steps = 0;
        while (!player.IsOver()) {
            player.Step();
            ++steps;
            while (player.Game().TakeEvent()) {
            }
        }
        EXPECT_EQ(player.Fault(), c.Fault) << c.What;
        EXPECT_FALSE(player.Matched()) << c.What;
        EXPECT_FALSE(player.Next()) << c.What;
        if (c.Fault == TReplayFault::StateDiffers) {
            EXPECT_LT(player.Ticks(), recorded.Result.Ticks) << c.What << ": stops before the end";
        }
    }
}

}  // namespace tavrix::core
