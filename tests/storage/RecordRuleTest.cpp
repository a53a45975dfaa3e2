#include "storage/RecordRule.h"

#include "RecordsTestSupport.h"

#include <gtest/gtest.h>
#include <vector>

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
    std::vector<TRecordTable> Saved;
    bool Panel = false;
    int Saves = 0;
};

TOutcome FinishAndConfirm(TRecordTable table, int32_t levelsPassed, int32_t score)
{
    TOutcome out;
    out.Panel = IsNewRecord(table, levelsPassed, score);
    if (out.Panel)
        out.Saves =
            TakeRecord(table, NewName, levelsPassed, score, [&](const TRecordTable& t) { out.Saved.push_back(t); });
    out.Table = table;
    return out;
}

TEST(RecordRule, TakesTheRecordsTheGameReachedWithOneSaveEach)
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
        TRecordTable afterLevel = c.Start;
        if (c.TakesLevel) {
            afterLevel.LevelHolder = NewName;
            afterLevel.BestLevel = c.LevelsPassed + 1;
            afterLevel.BestLevelScore = c.Score;
        }
        TRecordTable afterBoth = afterLevel;
        if (c.TakesScore) {
            afterBoth.ScoreHolder = NewName;
            afterBoth.BestScoreLevel = c.LevelsPassed + 1;
            afterBoth.BestScore = c.Score;
        }

        const TOutcome out = FinishAndConfirm(c.Start, c.LevelsPassed, c.Score);
        EXPECT_EQ(out.Panel, c.Panel);
        EXPECT_EQ(out.Table, afterBoth);
        EXPECT_EQ(out.Saves, int(c.TakesLevel) + int(c.TakesScore));
        ASSERT_EQ(out.Saved.size(), size_t(out.Saves));
        if (out.Saves > 0) {
            EXPECT_EQ(out.Saved.back(), afterBoth);
        }
        if (out.Saves == 2) {
            EXPECT_EQ(out.Saved.front(), afterLevel);
        }
    }
}

TEST(RecordRule, AnOpenedPanelAlwaysTakesARecord)
{
    for (int32_t bestLevel = -2; bestLevel <= 3; ++bestLevel)
        for (int32_t bestScore = -2; bestScore <= 3; ++bestScore)
            for (int32_t levelsPassed = -3; levelsPassed <= 4; ++levelsPassed)
                for (int32_t score = -3; score <= 4; ++score) {
                    const TOutcome out = FinishAndConfirm(Held(bestLevel, bestScore), levelsPassed, score);
                    EXPECT_EQ(out.Panel, out.Saves >= 1)
                        << bestLevel << ' ' << bestScore << ' ' << levelsPassed << ' ' << score;
                }
}

TEST(RecordRule, TheLastLevelCountDoesNotWrapAround)
{
    const TOutcome top = FinishAndConfirm(Held(INT32_MAX - 1, 500), INT32_MAX, 0);
    EXPECT_TRUE(top.Panel);
    EXPECT_EQ(top.Saves, 1);
    EXPECT_EQ(top.Table.BestLevel, INT32_MAX);
}

}  // namespace

}  // namespace tavrix::storage
