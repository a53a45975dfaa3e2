#pragma once
// A small file replaced whole or not at all, never through a link, with every failure told.

#include "storage/SaveResult.h"

#include <QByteArray>
#include <QFileInfo>
#include <QString>
#include <functional>
#include <unistd.h>

namespace tavrix::storage {

// The two steps that bring a save onto the disk, called with the open file and then with its
// folder; each returns 0, or -1 with errno set. Tests put failing ones in.
struct TDiskSync {
    std::function<int(int fd)> SyncFile = ::fdatasync;
    std::function<int(int fd)> SyncFolder = ::fsync;
};

// A link counts as not a regular file even when it leads to one.
bool IsRegularFile(const QFileInfo& info);

// Writes `bytes` to a temporary file beside `path`, brings it onto the disk and only then lets
// it take the old file's place, making the folder first when it is missing. Refuses a path
// where a link or anything but a regular file stands, and removes the temporaries that an
// interrupted save left there.
TSaveResult ReplaceWholeFile(const QString& path, const QByteArray& bytes, const TDiskSync& sync);

}  // namespace tavrix::storage
