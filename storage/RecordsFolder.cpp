// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "storage/RecordsFolder.h"

#include "storage/RecordRule.h"
#include "storage/RecordsFile.h"

#include <QDebug>
#include <QDir>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>

namespace tavrix::storage {

// Merges the results of this run with the records on disk, whether or not they can be written. A
// table is built by reading rec.dat and then taking the unsaved results into it in order; a save
// does this again under the folder's lock, takes the new result last, and writes the replays
// before rec.dat. A result whose save fails joins Unsaved, so later reads show it and later saves
// carry it until one succeeds and empties the list.
QString TRecordSave::FailureText() const
{
    return Tell && !Result.IsSaved() ? SaveFailureText(Result) : QString();
}

// An empty folder must stay empty here: QDir takes an empty path for the working folder, and a run
// without a records folder would start writing there.
TRecordsFolder::TRecordsFolder(const QString& folder, const TDiskSync& sync, std::chrono::milliseconds lockPatience)
    : FolderPath(folder.isEmpty() ? QString() : QDir::cleanPath(QDir(folder).absolutePath())), Sync(sync),
      Patience(lockPatience)
{}

void TRecordsFolder::ApplyUnsaved(TRecordTable& table) const
{
    for (const TGameResult& result : Unsaved)
        TakeRecord(table, result.Name, result.LevelsPassed, result.Score);
}

TRecordTable TRecordsFolder::Read() const
{
    TRecordTable table;
    if (!FolderPath.isEmpty())
        if (const TOpenFolder folder = TOpenFolder::Open(FolderPath, false); folder.IsOpen())
            table = ReadRecordsFile(folder).Table;
    ApplyUnsaved(table);
    return table;
}

bool TRecordsFolder::IsNewRecord(int32_t levelsPassed, int32_t score) const
{
    return storage::IsNewRecord(Read(), levelsPassed, score);
}

TRecordSave TRecordsFolder::SaveRecord(const TGameResult& result, const TReplayFile* replay)
{
    if (FolderPath.isEmpty()) {
        Unsaved.push_back(result);
        const TSaveResult nowhere{TSaveError::NoUserFolder, {}, {}};
        // Read comes after the push, so the table shows this result. Tell is taken before the flag
        // is set: true for the first such save, false from the second on.
        TRecordSave kept{Read(), nowhere, !NoFolderTold, replay ? nowhere : TSaveResult{}};
        NoFolderTold = true;
        return kept;
    }
    TRecordTable merged;
    TSaveResult replaySaved;
    // Stays false when the callback never ran, as when the lock was not got; merged is then still
    // blank and must not be shown.
    bool read = false;
    const TSaveResult saved =
        WithFolderLocked(FolderPath, QLatin1String(RecordsFileName), Patience, [&](const TOpenFolder& folder) {
            read = true;
            return MergeAndWrite(folder, result, replay, merged, replaySaved);
        });
    if (saved.IsSaved()) {
        Unsaved.clear();
        return {merged, saved, false, replaySaved};
    }
    Unsaved.push_back(result);
    return {read ? merged : Read(), saved, true, replaySaved};
}

TSaveResult TRecordsFolder::MergeAndWrite(const TOpenFolder& folder, const TGameResult& result,
                                          const TReplayFile* replay, TRecordTable& merged,
                                          TSaveResult& replaySaved) const
{
    const QString fileName = QLatin1String(RecordsFileName);
    const TRecordsRead read = ReadRecordsFile(folder);
    // Filled before anything can fail, because SaveRecord shows this table even when the write is
    // refused.
    merged = read.Table;
    ApplyUnsaved(merged);
    TakeRecord(merged, result.Name, result.LevelsPassed, result.Score);
    // Asked before the replays are written, so a rec.dat that cannot be replaced leaves them
    // untouched as well.
    if (const TSaveResult refused = CheckReplaceable(folder, fileName); !refused.IsSaved())
        return refused;
    // The replay first: a rec.dat that names the game never stands without the game's replay
    // beside it, and a replay whose record did not reach rec.dat belongs to no record there.
    if (replay)
        replaySaved = WriteRecordReplays(folder, result, *replay, merged);
    // The replays are already written by now: a game that repeats a record exactly leaves rec.dat
    // alone but still renews its replay.
    const QByteArray bytes = RecordsToBytes(merged);
    // A file that already says all this stays as it is.
    if (read.State == TRecordsState::Read && read.Bytes == bytes)
        return {TSaveError::None, folder.FilePath(fileName), {}};
    if (read.IsDamaged()) {
        // Whatever the damaged file still holds is kept for the player, in place of an older one.
        if (::renameat(folder.Fd(), RecordsFileName, folder.Fd(), DamagedRecordsFileName) != 0) {
            const int code = errno;
            return FailedSave(TSaveError::DamagedNotMoved, folder.FilePath(fileName), code);
        }
        qWarning().noquote() << QStringLiteral("Файл рекордов %1 повреждён; он сохранён как %2, а рекорды "
                                               "записываются в новый файл.")
                                    .arg(QDir::toNativeSeparators(folder.FilePath(fileName)),
                                         QDir::toNativeSeparators(
                                             folder.FilePath(QLatin1String(DamagedRecordsFileName))));
    }
    return ReplaceWholeFile(folder, fileName, bytes, Sync);
}

TSaveResult TRecordsFolder::WriteRecordReplays(const TOpenFolder& folder, const TGameResult& result,
                                               const TReplayFile& replay, const TRecordTable& merged) const
{
    TReplayFile held = replay;
    // The record checks below compare name bytes, so the holder must be in its stored form before
    // they are asked.
    held.Holder = StoredName(result.Name);
    const QByteArray bytes = ReplayToBytes(held);
    TSaveResult saved{TSaveError::None, folder.FilePath(QLatin1String(LevelReplayFileName)), {}};
    const auto write = [&](const char* name) {
        // The second file is tried even when the first fails, and the first failure is the one
        // reported. A game that holds no record writes nothing and counts as saved.
        const TSaveResult written = ReplaceWholeFile(folder, QLatin1String(name), bytes, Sync);
        if (saved.IsSaved())
            saved = written;
    };
    if (IsLevelRecordReplay(held, merged))
        write(LevelReplayFileName);
    if (IsScoreRecordReplay(held, merged))
        write(ScoreReplayFileName);
    return saved;
}

TSaveResult TRecordsFolder::SaveFile(const QString& fileName, const QByteArray& bytes) const
{
    // Unlike a result in SaveRecord, these bytes are not kept for a later try.
    if (FolderPath.isEmpty())
        return {TSaveError::NoUserFolder, {}, {}};
    return WithFolderLocked(FolderPath, fileName, Patience,
                            [&](const TOpenFolder& folder) { return ReplaceWholeFile(folder, fileName, bytes, Sync); });
}

}  // namespace tavrix::storage
