// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A file of a folder replaced whole or not at all, never through a link. The work is done in
// the folder by its descriptor: the new bytes go to a temporary made in the folder itself,
// reach the disk, and only then take the file's name with one rename, which replaces whatever
// stands at the name itself and never what a link there points to. Not a byte is written
// outside the folder. What stands at the name beforehand, and how a failure is told, is for
// each kind of file to say (FileSave.h for the records folder, the tune's cache in audio).

#include "storage/OpenFolder.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QRegularExpression>
#include <QString>
#include <chrono>
#include <cstddef>
#include <functional>
#include <unistd.h>

namespace tavrix::storage {

// The two steps that bring a new file onto the disk, called with the open file and then with
// its folder; each returns 0, or -1 with errno set. Tests put failing ones in.
struct TDiskSync {
    std::function<int(int fd)> SyncFile = ::fdatasync;
    std::function<int(int fd)> SyncFolder = ::fsync;
};

// A file of a folder that is only ever replaced whole: its name, and the names of its
// temporaries, ".<name>.<process id>.<random>". Those are hidden names that no file of the
// player's fits by chance, so that the leftover of an interrupted replacement is always known
// again and nothing else ever is. The random part is `length` characters of `letters`.
class TWholeFile {
public:
    TWholeFile(const QString& name, const QString& letters, int length);

    const QString& Name() const { return FileName; }
    QString NewTemporaryName() const;
    bool IsTemporaryName(const QString& name) const;

private:
    QString FileName;
    QString Letters;
    int Length;
    QRegularExpression TemporaryPattern;
};

// The open temporary that the new content is written into, in as many pieces as it takes.
class TFileOutput {
public:
    explicit TFileOutput(int fd) : Descriptor(fd) {}

    // Writes all of `bytes`; false, with Error() set, where the system takes no more.
    bool Write(QByteArrayView bytes);
    // The errno of the write that failed; 0 while none has.
    int Error() const { return Code; }

private:
    int Descriptor;
    int Code = 0;
};

// Writes the whole new content into the output; false stops the replacement.
using TWriteContent = std::function<bool(TFileOutput& out)>;

// The step at which a replacement stopped.
enum class TReplaceStep { None, Create, Write, SyncFile, Rename, SyncFolder };

struct TReplaceResult {
    TReplaceStep Failed = TReplaceStep::None;
    // The system's error code at that step.
    int Error = 0;
    // The temporary's name, the last one tried where none could be made.
    QString Temporary;

    bool IsDone() const { return Failed == TReplaceStep::None; }
};

// Makes a new temporary of `file` in `folder`, lets `write` fill it piece by piece, brings it
// onto the disk and only then lets it take the file's name, then brings the folder onto the
// disk. Whatever stands at the name by then is replaced itself. On any failure the temporary is
// removed and the old file stays as it was.
TReplaceResult ReplaceFile(const TOpenFolder& folder, const TWholeFile& file, const TWriteContent& write,
                           const TDiskSync& sync = {});
// The same with the whole content in hand, for small files.
TReplaceResult ReplaceFile(const TOpenFolder& folder, const TWholeFile& file, const QByteArray& bytes,
                           const TDiskSync& sync = {});

// Removes the plain files of `folder` with a temporary's name of `file` (those last changed
// more than `olderThan` ago, when that is given): the leftovers of replacements that were cut
// short. A link or a folder of such a name is someone else's and stays.
void RemoveLeftovers(const TOpenFolder& folder, const TWholeFile& file,
                     std::chrono::seconds olderThan = std::chrono::seconds::zero());

}  // namespace tavrix::storage
