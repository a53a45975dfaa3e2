// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The rendered loop as the music hook plays it, on a loop of numbered frames: the first pass
// from silence, every later pass with the tail folded into its beginning, the end of each run
// told once, and the pass past the end either taken by the next run or stopped. The head is
// short here, so most of a pass goes through FLAC and back.

#include "audio/LoopCursor.h"
#include "audio/PeakLimiter.h"
#include "audio/TuneLoop.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace tavrix::audio {

namespace {
constexpr long PassFrames = 10000;
constexpr long HeadFrames = 300;
constexpr long TailFrames = 200;
constexpr int16_t TailValue = 50;

// Frame i of the first pass holds i + 1 on the left and -(i + 1) on the right.
std::vector<float> Numbered(long from, long count)
{
    std::vector<float> samples;
    for (long i = from; i < from + count; ++i)
        samples.insert(samples.end(), {(i + 1) / 32768.0f, -(i + 1) / 32768.0f});
    return samples;
}

class TLoopCursorTest : public testing::Test {
protected:
    void Render(long from, long count) { Loop.Append(Numbered(from, count).data(), count); }

    void Finish()
    {
        TPeakLimiter limiter(1.0f, TTuneLoop::Rate);
        Loop.Finish(std::vector<float>(2 * TailFrames, TailValue / 32768.0f), limiter);
    }

    // The left samples of the next `frames` frames.
    std::vector<int16_t> Next(long frames)
    {
        std::vector<int16_t> out(static_cast<size_t>(2 * frames), 1234);
        Cursor.Fill(out.data(), frames, [this](int run) { Ended.push_back(run); });
        std::vector<int16_t> left;
        for (long i = 0; i < frames; ++i)
            left.push_back(out[2 * i]);
        return left;
    }

    TTuneLoop Loop{HeadFrames};
    TLoopCursor Cursor{Loop};
    std::vector<int> Ended;
};

// What a pass sounds like at `frame`: the first pass plain, a later one with the tail.
int16_t Expected(long frame, bool laterPass)
{
    return static_cast<int16_t>(frame + 1 + (laterPass && frame < TailFrames ? TailValue : 0));
}

TEST_F(TLoopCursorTest, EndOfThePassGoesStraightOnIntoTheNextWithTheTail)
{
    Render(0, PassFrames);
    Finish();
    Cursor.StartFromBeginning(1);
    const std::vector<int16_t> heard = Next(PassFrames + 2 * TailFrames);
    for (long i = 0; i < PassFrames; ++i)
        ASSERT_EQ(heard[i], Expected(i, false)) << "frame " << i;
    for (long i = 0; i < 2 * TailFrames; ++i)
        ASSERT_EQ(heard[PassFrames + i], Expected(i, true)) << "frame " << i << " of the second pass";
    EXPECT_EQ(Ended, std::vector<int>{1});
    EXPECT_EQ(Cursor.EndedRun(), 1);
    EXPECT_DOUBLE_EQ(Cursor.SoundedSeconds(1), static_cast<double>(PassFrames) / TTuneLoop::Rate);
}

TEST_F(TLoopCursorTest, NextRunTakesThePassAlreadySounding)
{
    Render(0, PassFrames);
    Finish();
    Cursor.StartFromBeginning(1);
    Next(PassFrames + 300);
    Cursor.StartFromBeginning(2);
    EXPECT_EQ(Next(1)[0], Expected(300, true));
    Next(PassFrames - 300);
    EXPECT_EQ(Ended, (std::vector<int>{1, 2}));
}

TEST_F(TLoopCursorTest, EndNobodyAnswersStopsThePassAndTheNextStartIsFresh)
{
    Render(0, PassFrames);
    Finish();
    Cursor.StartFromBeginning(1);
    Next(PassFrames + 100);
    Cursor.SettleEnd();
    EXPECT_FALSE(Cursor.IsSounding());
    EXPECT_EQ(Next(50), std::vector<int16_t>(50, 0));

    Cursor.StartFromBeginning(2);
    const std::vector<int16_t> heard = Next(PassFrames);
    EXPECT_EQ(heard[0], Expected(0, false)) << "from silence, no tail";
    for (long i = 0; i < PassFrames; ++i)
        ASSERT_EQ(heard[i], Expected(i, false)) << "frame " << i;
}

TEST_F(TLoopCursorTest, PausedPassPastTheEndIsNotTakenByTheNextRun)
{
    Render(0, PassFrames);
    Finish();
    Cursor.StartFromBeginning(1);
    Next(PassFrames + 100);
    Cursor.Pause();
    Cursor.StartFromBeginning(2);
    EXPECT_EQ(Next(1)[0], Expected(0, false));
}

TEST_F(TLoopCursorTest, PauseKeepsThePlaceAndResumeCountsAfresh)
{
    Render(0, PassFrames);
    Finish();
    Cursor.StartFromBeginning(1);
    Next(400);
    Cursor.Pause();
    EXPECT_EQ(Next(30), std::vector<int16_t>(30, 0));
    Cursor.Resume();
    EXPECT_EQ(Next(1)[0], Expected(400, false));
    Next(PassFrames - 400);
    EXPECT_EQ(Ended, std::vector<int>{1});
    EXPECT_DOUBLE_EQ(Cursor.SoundedSeconds(1), static_cast<double>(PassFrames - 400) / TTuneLoop::Rate);
}

TEST_F(TLoopCursorTest, WaitsInSilenceForWhatIsNotRenderedYet)
{
    Render(0, 100);
    Cursor.StartFromBeginning(1);
    const std::vector<int16_t> first = Next(300);
    EXPECT_EQ(first[99], Expected(99, false));
    EXPECT_EQ(first[100], 0);
    EXPECT_EQ(Cursor.Position(), 100);

    Render(100, PassFrames - 100);
    EXPECT_EQ(Next(1)[0], Expected(100, false)) << "nothing was skipped";
    Next(PassFrames - 101);
    EXPECT_TRUE(Ended.empty()) << "the end is not known before the rendering finishes";
    // The last compressed block is handed over when the rendering finishes.
    const long waiting = Cursor.Position();
    EXPECT_LT(waiting, PassFrames);
    Finish();
    const std::vector<int16_t> rest = Next(PassFrames - waiting + 1);
    EXPECT_EQ(rest[0], Expected(waiting, false)) << "nothing was skipped";
    EXPECT_EQ(rest[PassFrames - waiting - 1], Expected(PassFrames - 1, false));
    EXPECT_EQ(Ended, std::vector<int>{1});
}

TEST_F(TLoopCursorTest, TuneThatRenderedNothingEndsAtOnceAndStops)
{
    Loop.Fail(TTuneLoop::TFailure::Tune, "broken");
    Cursor.StartFromBeginning(1);
    EXPECT_EQ(Next(100), std::vector<int16_t>(100, 0));
    EXPECT_EQ(Ended, std::vector<int>{1});
    EXPECT_EQ(Cursor.SoundedSeconds(1), 0.0);
    EXPECT_FALSE(Cursor.IsSounding());
    Next(100);
    EXPECT_EQ(Ended, std::vector<int>{1});
}

TEST_F(TLoopCursorTest, PassRunningOnUntakenTellsNoFurtherEnds)
{
    Render(0, PassFrames);
    Finish();
    Cursor.StartFromBeginning(1);
    Next(3 * PassFrames + 10);
    EXPECT_EQ(Ended, std::vector<int>{1});
}
}  // namespace

}  // namespace tavrix::audio
