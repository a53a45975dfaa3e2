// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// libFuzzer target for the replay reader. The bytes are read as they come and again with their
// checksum made right, so that the fields behind it are reached too. Whatever the bytes, reading
// stays inside them, a replay read writes back to the very same bytes, and a short one replayed
// keeps to the rules: it ends matched or stopped at a fault, never anywhere else.

#include "core/ReplayPlayer.h"
#include "storage/ReplayFile.h"

#include "Resealed.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace tavrix::storage {

namespace {

// Replayed under the sanitizers, a few thousand ticks and a generator brought forward by a million
// draws keep every input well within the time limit.
constexpr uint64_t MostReplayedTicks = 3000;
constexpr uint64_t MostSkippedDraws = 1'000'000;

void Check(const QByteArray& bytes)
{
    const TReplayRead read = ReplayFromBytes(bytes);
    if (!read.File) {
        if (read.Error == TReplayFileError::None)
            std::abort();
        return;
    }
    if (read.Error != TReplayFileError::None || ReplayToBytes(*read.File) != bytes)
        std::abort();
    const core::TReplay& replay = read.File->Replay;
    if (replay.Result.Ticks > MostReplayedTicks || replay.Start.Random.Draws > MostSkippedDraws)
        return;
    const core::TReplayCheck check = core::CheckReplay(replay);
    if (check.Ticks > replay.Result.Ticks ||
        (check.Fault == core::TReplayFault::None && check.Reached != replay.Result))
        std::abort();
}

}  // namespace

}  // namespace tavrix::storage

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    tavrix::storage::Check(bytes);
    if (size >= 4)
        tavrix::storage::Check(tavrix::storage::Resealed(QByteArray(bytes.constData(), bytes.size())));
    return 0;
}
