// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The replays beside rec.dat as the records dialog offers them: each record's, when its replay
// belongs to it, with whether that replay was checked to reach exactly that record, and the last
// game's.

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <map>
#include <optional>

#include "core/Replay.h"
#include "storage/RecordTable.h"

namespace tavrix::screens {

// What the records dialog can ask to watch.
enum class TReplayChoice { None, Level, Score, Last };

struct TRecordReplays {
    // The record's replay is there and belongs to it.
    bool Level = false;
    bool Score = false;
    // ...and replays to exactly the record's level and score.
    bool LevelChecked = false;
    bool ScoreChecked = false;
    // The result of the last game, when its replay reads.
    std::optional<core::TReplayResult> Last;
};

// Replays longer than this many ticks (some nine hours of play) are watched but not checked
// when the dialog opens: their check would hold the dialog for seconds.
inline constexpr uint64_t MostCheckedTicks = uint64_t{1} << 21;

class TReplayShelf {
public:
    // `folder` holds rec.dat and the replays; empty: there are none.
    explicit TReplayShelf(QString folder) : Folder(std::move(folder)) {}

    // The replays as they are now beside the records `table`.
    TRecordReplays Look(const storage::TRecordTable& table);
    // The file a choice watches.
    QString PathOf(TReplayChoice choice) const;

private:
    // Whether the replay reaches exactly its recorded result; the verdict of each file is kept
    // for the run, so that the dialog opened again does not replay it again.
    bool Checked(const core::TReplay& replay);

    QString Folder;
    std::map<QByteArray, bool> Verdicts;
};

}  // namespace tavrix::screens
