#pragma once
// A small file of a folder read whole, through the folder's descriptor: never through a link at
// its name, never waiting on a pipe put there, and never further than the file may reach.

#include "storage/OpenFolder.h"

#include <QByteArray>
#include <QString>

namespace tavrix::storage {

enum class TSmallFileState {
    Missing,
    // A link, a folder, a pipe or a device: not read.
    NotARegularFile,
    // A regular file that cannot be opened or read.
    Unreadable,
    Read,
};

struct TSmallFile {
    TSmallFileState State = TSmallFileState::Missing;
    // What was read, at most the number of bytes asked for.
    QByteArray Bytes;
    // The errno of a file that could not be opened or read.
    int Error = 0;
};

// Reads at most `most` bytes of `fileName` in `folder`.
TSmallFile ReadSmallFile(const TOpenFolder& folder, const QString& fileName, qsizetype most);

}  // namespace tavrix::storage
