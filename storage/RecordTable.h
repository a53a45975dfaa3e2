// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The best level and the best score, each with its holder and the other value of that game.

#include <QString>
#include <cstdint>

namespace tavrix::storage {

struct TRecordTable {
    QString LevelHolder;
    // Counted as the game screen shows it: levels passed + 1.
    int32_t BestLevel = 0;
    int32_t BestLevelScore = 0;
    QString ScoreHolder;
    int32_t BestScoreLevel = 0;
    int32_t BestScore = 0;

    bool operator==(const TRecordTable&) const = default;
};

}  // namespace tavrix::storage
