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
};

struct TSaveResult {
    TSaveError Error = TSaveError::None;
    // The records file, as an absolute path.
    QString Path;
    // The system's own words for the failure; empty when it gave none.
    QString SystemText;

    bool IsSaved() const { return Error == TSaveError::None; }
};

// The text of the message box that reports a failed save: the reason, the path, what happens now.
QString SaveFailureText(const TSaveResult& result);

}  // namespace tavrix::storage
