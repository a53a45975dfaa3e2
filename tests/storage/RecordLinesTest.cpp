// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "storage/RecordLines.h"

#include "RecordsTestSupport.h"

#include <gtest/gtest.h>

namespace tavrix::storage {

namespace {

TEST(RecordLines, ComposeEachRecordFromItsOwnFields)
{
    const struct {
        const char* What;
        TRecordTable Table;
        const char* LevelLine;
        const char* ScoreLine;
    } cases[] = {
        {"start-up table", {}, "Имя:      Уровень 0     Счет 0", "Имя:      Уровень 0     Счет 0"},
        {"each line its own record",
         {"А", 1, 2, "Б", 3, 4},
         "Имя: А     Уровень 1     Счет 2",
         "Имя: Б     Уровень 3     Счет 4"},
        {"names as stored",
         {"???", 3, 250, "  Вася ", 1234567, 0},
         "Имя: ???     Уровень 3     Счет 250",
         "Имя:   Вася      Уровень 1234567     Счет 0"},
        {"signed numbers",
         {"x", -1, INT32_MIN, "y", INT32_MAX, -250},
         "Имя: x     Уровень -1     Счет -2147483648",
         "Имя: y     Уровень 2147483647     Счет -250"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        EXPECT_EQ(LevelRecordLine(c.Table), QString(c.LevelLine));
        EXPECT_EQ(ScoreRecordLine(c.Table), QString(c.ScoreLine));
    }
}

}  // namespace

}  // namespace tavrix::storage
