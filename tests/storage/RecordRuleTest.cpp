// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "storage/RecordRule.h"
#include "storage/RecordsFile.h"

#include "RecordsTestSupport.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace tavrix::storage {

namespace {

const QString NewName = "Новичок";

TRecordTable Held(int32_t bestLevel, int32_t bestScore)
{
    return {"Уровень", bestLevel, 111, "Счёт", 2, bestScore};
}

// The end of a game as the game window plays it: the panel opens only for a new record.
struct TOutcome {
    TRecordTable Table;
    bool Panel = false;
    int Taken = 0;
};

TOutcome FinishAndConfirm(TRecordTable table, int32_t levelsPassed, int32_t score)
{
    TOutcome out;
    out.Panel = IsNewRecord(table, levelsPassed, score);
    if (out.Panel)
        out.Taken = TakeRecord(table, NewName, levelsPassed, score);
    out.Table = table;
    return out;
}

TEST(RecordRule, TakesTheRecordsTheGameReached)
{
    const struct {
        const char* What;
        TRecordTable Start;
        int32_t LevelsPassed, Score;
        bool Panel, TakesLevel, TakesScore;
    } cases[] = {
        {"level record 5, shown level 6, score below", Held(5, 500), 5, 499, true, true, false},
        {"level record 5, shown level 6, score equal", Held(5, 500), 5, 500, true, true, true},
        {"level record 5, shown level 6, score above", Held(5, 500), 5, 501, true, true, true},
        {"level record 5, shown level 5, score above", Held(5, 500), 4, 501, true, false, true},
        {"level record 5, shown level 5, score equal", Held(5, 500), 4, 500, false, false, false},
        {"level record 5, shown level 5, score below", Held(5, 500), 4, 499, false, false, false},
        {"level record 5, shown level 4, score above", Held(5, 500), 3, 501, true, false, true},
        {"level record 5, shown level 4, score below", Held(5, 500), 3, 0, false, false, false},
        {"level record 5, shown level 7, score equal", Held(5, 500), 6, 500, true, true, true},
        {"start-up table, first level, no points", {}, 0, 0, true, true, true},
        {"negative score record from a damaged file", Held(5, -5), 0, 0, true, false, true},
        {"negative level record from a damaged file", Held(-3, 500), 0, 0, true, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        TRecordTable taken = c.Start;
        if (c.TakesLevel) {
            taken.LevelHolder = NewName;
            taken.BestLevel = c.LevelsPassed + 1;
            taken.BestLevelScore = c.Score;
        }
        if (c.TakesScore) {
            taken.ScoreHolder = NewName;
            taken.BestScoreLevel = c.LevelsPassed + 1;
            taken.BestScore = c.Score;
        }

        const TOutcome out = FinishAndConfirm(c.Start, c.LevelsPassed, c.Score);
        EXPECT_EQ(out.Panel, c.Panel);
        EXPECT_EQ(out.Table, taken);
        EXPECT_EQ(out.Taken, int(c.TakesLevel) + int(c.TakesScore));
    }
}

// Both records of one game reach the file in one save, with the bytes of both.
TEST(RecordRule, BothRecordsOfAGameAreSavedTogether)
{
    TRecordTable table = Held(5, 500);
    ASSERT_EQ(TakeRecord(table, NewName, 5, 501), 2);
    QTemporaryDir dir;
    const QString path = dir.filePath("rec.dat");
    ASSERT_TRUE(SaveRecords(table, path).IsSaved());
    EXPECT_EQ(ReadBytes(path), QByteArray::fromHex("08000000 cdeee2e8f7eeea00 06000000 f5010000"
                                                   "08000000 cdeee2e8f7eeea00 06000000 f5010000"));
}

TEST(RecordRule, AnOpenedPanelAlwaysTakesARecord)
{
    for (int32_t bestLevel = -2; bestLevel <= 3; ++bestLevel)
        for (int32_t bestScore = -2; bestScore <= 3; ++bestScore)
            for (int32_t levelsPassed = -3; levelsPassed <= 4; ++levelsPassed)
                for (int32_t score = -3; score <= 4; ++score) {
                    const TOutcome out = FinishAndConfirm(Held(bestLevel, bestScore), levelsPassed, score);
                    EXPECT_EQ(out.Panel, out.Taken >= 1)
                        << bestLevel << ' ' << bestScore << ' ' << levelsPassed << ' ' << score;
                }
}

TEST(RecordRule, TheLastLevelCountDoesNotWrapAround)
{
    const TOutcome top = FinishAndConfirm(Held(INT32_MAX - 1, 500), INT32_MAX, 0);
    EXPECT_TRUE(top.Panel);
    EXPECT_EQ(top.Taken, 1);
    EXPECT_EQ(top.Table.BestLevel, INT32_MAX);
}

}  // namespace

}  // namespace tavrix::storage
