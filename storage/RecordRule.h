// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Whether a finished game set a record, and taking it once the holder has given a name.

#include "storage/RecordTable.h"

#include <QString>
#include <cstdint>

namespace tavrix::storage {

// A higher shown level (levels passed + 1) than the level record, or more points
// than the score record.
bool IsNewRecord(const TRecordTable& table, int32_t levelsPassed, int32_t score);

// Gives `name` every record the game reached or equalled and returns how many it took. The
// caller saves the table once afterwards, so the file never holds one record taken without the other.
int TakeRecord(TRecordTable& table, const QString& name, int32_t levelsPassed, int32_t score);

}  // namespace tavrix::storage
