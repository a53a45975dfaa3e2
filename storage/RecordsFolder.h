// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The records as every running copy of the game shares them: the folder that holds rec.dat.
// rec.dat is read afresh whenever the records matter (the end of a game, the records dialog), so
// a record that another copy has saved since start-up counts at once. A record is saved under
// the folder's lock by reading rec.dat again, applying this game's result to that table by the
// record rule, and writing it whole: two games at once keep the best of both, and a tie still
// goes to the newer game. A damaged rec.dat is moved aside to rec.dat.damaged before it is
// replaced. Records that could not be saved stay with this run and are saved with the next one.
// The game's replays live beside rec.dat: the last game's, written whole under the same lock,
// and each record's, written in the same save as rec.dat and just before it.

#include "storage/FileSave.h"
#include "storage/FolderLock.h"
#include "storage/RecordTable.h"
#include "storage/ReplayFile.h"
#include "storage/SaveResult.h"

#include <QByteArray>
#include <QString>
#include <chrono>
#include <cstdint>
#include <vector>

namespace tavrix::storage {

// A finished game, and the name its player gave for the record.
struct TGameResult {
    QString Name;
    int32_t LevelsPassed = 0;
    int32_t Score = 0;
};

// How saving a record went.
struct TRecordSave {
    // The records after the save, as the records dialog shows them now.
    TRecordTable Table;
    TSaveResult Result;
    // False when the player has heard of this failure already (there is no folder at all).
    bool Tell = false;
    // How the game's replay was saved as its records' replay; saved when there was none to save.
    TSaveResult ReplayResult;

    // What the message box says; empty when the player need not hear anything.
    QString FailureText() const;
};

class TRecordsFolder {
public:
    // `folder` holds rec.dat. Empty: the player has no folder for records, and they are kept for
    // this run only. A relative folder is taken from the working folder now.
    explicit TRecordsFolder(const QString& folder, const TDiskSync& sync = {},
                            std::chrono::milliseconds lockPatience = LockPatience);

    // The folder, absolute; empty when there is none.
    const QString& Folder() const { return FolderPath; }

    // rec.dat as it is now, with the records of this run that have not reached it yet. A file that
    // is missing or not a readable regular file reads as empty names and zeros, a damaged one as
    // far as it makes sense.
    TRecordTable Read() const;

    // Whether a finished game beats the records as they are now.
    bool IsNewRecord(int32_t levelsPassed, int32_t score) const;

    // Gives the result every record it reaches or equals in rec.dat as it is under the lock, and
    // writes rec.dat when that changes it. A record another copy has raised meanwhile stays.
    // `replay`, the recording of that very game when given, is first written whole as the replay of each
    // record the game holds once merged (rec-level.tvr, rec-score.tvr), with the holder's name as
    // rec.dat stores it; the replay of a record the game does not hold is left as it was.
    TRecordSave SaveRecord(const TGameResult& result, const TReplayFile* replay = nullptr);

    // Replaces the game's file `fileName` beside rec.dat whole, under the same lock.
    TSaveResult SaveFile(const QString& fileName, const QByteArray& bytes) const;

private:
    void ApplyUnsaved(TRecordTable& table) const;
    TSaveResult MergeAndWrite(const TOpenFolder& folder, const TGameResult& result, const TReplayFile* replay,
                              TRecordTable& merged, TSaveResult& replaySaved) const;
    // The replay of each record of `merged` that the game of `result` holds.
    TSaveResult WriteRecordReplays(const TOpenFolder& folder, const TGameResult& result, const TReplayFile& replay,
                                   const TRecordTable& merged) const;

    QString FolderPath;
    TDiskSync Sync;
    std::chrono::milliseconds Patience;
    // Results whose save failed, in the order they were taken.
    std::vector<TGameResult> Unsaved;
    bool NoFolderTold = false;
};

}  // namespace tavrix::storage
