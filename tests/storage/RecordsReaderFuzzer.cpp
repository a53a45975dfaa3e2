// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// libFuzzer target for the records reader and the merge of a game's result. Whatever the bytes,
// reading stays inside them, and the table read survives a round trip: written and read again it
// is the same table, and written again the same bytes. A game's result, taken from the same bytes,
// merged into that table never lowers a record, and merging it again changes nothing more: not
// in memory, and not in the file that a second copy of the game reads back and merges into.

#include "storage/RecordName.h"
#include "storage/RecordRule.h"
#include "storage/RecordsFile.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace tavrix::storage {

namespace {

TRecordTable CheckRoundTrip(const uint8_t* data, size_t size)
{
    TRecordTable read;
    RecordsFromBytes(read, QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size)));
    if (EncodeName(read.LevelHolder).size() > MaxNameBytes || EncodeName(read.ScoreHolder).size() > MaxNameBytes)
        std::abort();

    const QByteArray written = RecordsToBytes(read);
    if (written.size() > MaxRecordsFileSize)
        std::abort();
    TRecordTable again;
    if (RecordsFromBytes(again, written) != TRecordsShape::Whole)
        std::abort();
    if (!(again == read) || RecordsToBytes(again) != written)
        std::abort();
    return read;
}

void CheckMerge(const TRecordTable& before, const uint8_t* data, size_t size)
{
    FuzzedDataProvider input(data, size);
    const int32_t levelsPassed = input.ConsumeIntegral<int32_t>();
    const int32_t score = input.ConsumeIntegral<int32_t>();
    const std::string nameBytes = input.ConsumeRandomLengthString(2 * NameBufferSize);
    const QString name = DecodeName(QByteArrayView(nameBytes.data(), qsizetype(nameBytes.size())));

    TRecordTable once = before;
    TakeRecord(once, name, levelsPassed, score);
    if (once.BestLevel < before.BestLevel || once.BestScore < before.BestScore)
        std::abort();
    const bool levelKept = once.LevelHolder == before.LevelHolder && once.BestLevel == before.BestLevel &&
                           once.BestLevelScore == before.BestLevelScore;
    const bool scoreKept = once.ScoreHolder == before.ScoreHolder && once.BestScore == before.BestScore &&
                           once.BestScoreLevel == before.BestScoreLevel;
    if ((!levelKept && once.LevelHolder != name) ||
        (!scoreKept && (once.ScoreHolder != name || once.BestScore != score)))
        std::abort();

    TRecordTable twice = once;
    TakeRecord(twice, name, levelsPassed, score);
    if (!(twice == once))
        std::abort();

    const QByteArray saved = RecordsToBytes(once);
    TRecordTable readBack;
    RecordsFromBytes(readBack, saved);
    TakeRecord(readBack, name, levelsPassed, score);
    if (RecordsToBytes(readBack) != saved)
        std::abort();
}

}  // namespace

}  // namespace tavrix::storage

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const tavrix::storage::TRecordTable read = tavrix::storage::CheckRoundTrip(data, size);
    tavrix::storage::CheckMerge(read, data, size);
    return 0;
}
