// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screens/RecordReplays.h"

#include <QDir>

#include "core/ReplayPlayer.h"
#include "storage/ReplayFile.h"

namespace tavrix::screens {

namespace {

// A few files a run: the verdicts kept never grow beyond a handful.
constexpr size_t MostVerdictsKept = 16;

// None breaks out to the null pointer, which PathOf turns into a null path.
const char* FileNameOf(TReplayChoice choice)
{
    switch (choice) {
    case TReplayChoice::None: break;
    case TReplayChoice::Level: return storage::LevelReplayFileName;
    case TReplayChoice::Score: return storage::ScoreReplayFileName;
    case TReplayChoice::Last: return storage::LastReplayFileName;
    }
    return nullptr;
}

}  // namespace

QString TReplayShelf::PathOf(TReplayChoice choice) const
{
    const char* name = FileNameOf(choice);
    if (Folder.isEmpty() || !name)
        return QString();
    return QDir(Folder).filePath(QLatin1String(name));
}

// Replays the whole game unless the verdict is already known.
bool TReplayShelf::Checked(const core::TReplay& replay)
{
    // The limit itself, 2097152 ticks, is still checked; one tick more counts as not checked, and
    // no verdict is stored.
    if (replay.Result.Ticks > MostCheckedTicks)
        return false;
    // The replay's own bytes are the key, with the other two fields left empty, so a changed
    // replay gets a new check even under the same file name.
    const QByteArray key = storage::ReplayToBytes({replay, {}, {}});
    if (const auto known = Verdicts.find(key); known != Verdicts.end())
        return known->second;
    // With 16 verdicts kept, the next new one empties the map first; a dropped verdict costs a
    // repeated check.
    if (Verdicts.size() >= MostVerdictsKept)
        Verdicts.clear();
    const bool matched = core::CheckReplay(replay).Fault == core::TReplayFault::None;
    Verdicts.emplace(key, matched);
    return matched;
}

// Reads the files again on every call, so a replay replaced since then is noticed.
TRecordReplays TReplayShelf::Look(const storage::TRecordTable& table)
{
    TRecordReplays replays;
    if (Folder.isEmpty())
        return replays;
    if (const storage::TReplayRead level = storage::LoadReplay(PathOf(TReplayChoice::Level));
        level.File && storage::IsLevelRecordReplay(*level.File, table)) {
        // The file must both load and belong to the record in `table`; otherwise both flags stay
        // false.
        replays.Level = true;
        replays.LevelChecked = Checked(level.File->Replay);
    }
    if (const storage::TReplayRead score = storage::LoadReplay(PathOf(TReplayChoice::Score));
        score.File && storage::IsScoreRecordReplay(*score.File, table)) {
        replays.Score = true;
        replays.ScoreChecked = Checked(score.File->Replay);
    }
    // Taken as recorded: neither compared with the table nor replayed.
    if (const storage::TReplayRead last = storage::LoadReplay(PathOf(TReplayChoice::Last)); last.File)
        replays.Last = last.File->Replay.Result;
    return replays;
}

}  // namespace tavrix::screens
