// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// How a save of the records file ended, and the words that tell the player why it failed.

#include <QString>

namespace tavrix::storage {

enum class TSaveError {
    None,
    // A link, a folder, a device or anything else that is not a plain file stands at the path.
    NotARegularFile,
    // The folder for the file is missing and cannot be made, e.g. a file stands in its place.
    NoFolder,
    FolderNotWritable,
    FileNotWritable,
    ReadOnlyDisk,
    DiskFull,
    WriteFailed,
    // The new file was written whole but could not take the old one's place.
    ReplaceFailed,
    // The lock file that keeps two copies of the game from saving at once cannot be used.
    LockFailed,
    // Another copy of the game holds the lock and does not let it go.
    Busy,
    // The damaged records file could not be moved aside, so it was not replaced either.
    DamagedNotMoved,
    // The player has no home, so there is nowhere to keep the records: they last for this run.
    NoUserFolder,
};

struct TSaveResult {
    TSaveError Error = TSaveError::None;
    // The file the save was about, as an absolute path; empty when there is no folder for it.
    QString Path;
    // The system's own words for the failure; empty when it gave none.
    QString SystemText;

    bool IsSaved() const { return Error == TSaveError::None; }
};

// The reason that a system error code gives, or `otherwise` for a code that names none. A missing
// folder is not among them: only the step that opens the folder can tell one.
TSaveError SaveErrorOf(int code, TSaveError otherwise);
// A failed save with the system's words for `code` (none when 0).
TSaveResult FailedSave(TSaveError error, const QString& path, int code);

// The text of the message box that reports a failed save: the reason, the path, what happens now.
QString SaveFailureText(const TSaveResult& result);

}  // namespace tavrix::storage
