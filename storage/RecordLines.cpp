// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "storage/RecordLines.h"

namespace tavrix::storage {

namespace {

QString RecordLine(const QString& holder, int32_t level, int32_t score)
{
    return QStringLiteral("Имя: ") + holder + QStringLiteral("     Уровень ") + QString::number(level) +
           QStringLiteral("     Счет ") + QString::number(score);
}

}  // namespace

QString LevelRecordLine(const TRecordTable& table)
{
    return RecordLine(table.LevelHolder, table.BestLevel, table.BestLevelScore);
}

QString ScoreRecordLine(const TRecordTable& table)
{
    return RecordLine(table.ScoreHolder, table.BestScoreLevel, table.BestScore);
}

}  // namespace tavrix::storage
