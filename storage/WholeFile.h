#pragma once
// A small file of a folder replaced whole or not at all, never through a link, with every
// failure told. The work is done in the folder by its descriptor: the new bytes go to a
// temporary made in the folder itself, reach the disk, and only then take the file's name with
// one rename, which replaces whatever stands at the name itself and never what a link there
// points to. Not a byte is written outside the folder.

#include "storage/OpenFolder.h"
#include "storage/SaveResult.h"

#include <QByteArray>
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

// The temporary of a save of `fileName`: ".<fileName>.<process id>.<8 random hex digits>", a
// hidden name that no file of the player's fits by chance.
QString TemporaryName(const QString& fileName);
bool IsTemporaryName(const QString& fileName, const QString& name);

// Removes the temporaries of saves of `fileName` that were cut short (plain files with a
// temporary's name). Only for the holder of the folder's lock: no save is in flight then.
void RemoveLeftovers(const TOpenFolder& folder, const QString& fileName);

// Nothing stands at `fileName`, or a regular file that may be written: a save may replace it.
// Otherwise the refusal that ReplaceWholeFile gives.
TSaveResult CheckReplaceable(const TOpenFolder& folder, const QString& fileName);

// Writes `bytes` to a temporary in `folder`, brings it onto the disk and only then lets it take
// the place of `fileName`, then brings the folder onto the disk. Refuses a name where a link, a
// folder or anything but a regular file stands when it begins, and a regular file that may not
// be written.
TSaveResult ReplaceWholeFile(const TOpenFolder& folder, const QString& fileName, const QByteArray& bytes,
                             const TDiskSync& sync);

}  // namespace tavrix::storage
