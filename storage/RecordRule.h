#pragma once
// Whether a finished game set a record, and taking it once the holder has given a name.

#include "storage/RecordTable.h"

#include <QString>
#include <cstdint>
#include <functional>

namespace tavrix::storage {

// A higher shown level (levels passed + 1) than the level record, or more points
// than the score record.
bool IsNewRecord(const TRecordTable& table, int32_t levelsPassed, int32_t score);

// Gives `name` every record the game reached or equalled, the level record first, and
// calls `save` after each one taken. Returns how many times `save` was called.
int TakeRecord(TRecordTable& table, const QString& name, int32_t levelsPassed, int32_t score,
               const std::function<void(const TRecordTable&)>& save);

}  // namespace tavrix::storage
