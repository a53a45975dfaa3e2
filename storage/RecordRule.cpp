// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "storage/RecordRule.h"

#include <algorithm>
#include <limits>

namespace tavrix::storage {

namespace {

// Wide enough that the last possible level still counts one more.
int64_t ShownLevel(int32_t levelsPassed)
{
    return int64_t{levelsPassed} + 1;
}

int32_t StoredLevel(int32_t levelsPassed)
{
    return int32_t(std::min<int64_t>(ShownLevel(levelsPassed), std::numeric_limits<int32_t>::max()));
}

}  // namespace

bool IsNewRecord(const TRecordTable& table, int32_t levelsPassed, int32_t score)
{
    return ShownLevel(levelsPassed) > table.BestLevel || score > table.BestScore;
}

int TakeRecord(TRecordTable& table, const QString& name, int32_t levelsPassed, int32_t score)
{
    int taken = 0;
    if (ShownLevel(levelsPassed) > table.BestLevel) {
        table.LevelHolder = name;
        table.BestLevel = StoredLevel(levelsPassed);
        table.BestLevelScore = score;
        ++taken;
    }
    // An equalled score is taken too once the name has been asked for.
    if (score >= table.BestScore) {
        table.ScoreHolder = name;
        table.BestScoreLevel = StoredLevel(levelsPassed);
        table.BestScore = score;
        ++taken;
    }
    return taken;
}

}  // namespace tavrix::storage
