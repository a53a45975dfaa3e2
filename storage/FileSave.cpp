// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "storage/FileSave.h"

#include <QFile>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tavrix::storage {

namespace {

TSaveError WriteErrorOf(int code)
{
    return SaveErrorOf(code, TSaveError::WriteFailed);
}

TSaveError ErrorOfReplacement(const TReplaceResult& replaced)
{
    const int code = replaced.Error;
    switch (replaced.Failed) {
    case TReplaceStep::None: return TSaveError::None;
    // The folder was opened a moment ago; gone now, it is gone for this save. An error after the
    // temporary is made is never a missing folder.
    case TReplaceStep::Create: return code == ENOENT ? TSaveError::NoFolder : WriteErrorOf(code);
    // A folder put at the name since the check stays.
    case TReplaceStep::Rename:
        return code == EISDIR ? TSaveError::NotARegularFile : SaveErrorOf(code, TSaveError::ReplaceFailed);
    case TReplaceStep::Write:
    case TReplaceStep::SyncFile:
    case TReplaceStep::SyncFolder: break;
    }
    return WriteErrorOf(code);
}

}  // namespace

TWholeFile SavedFile(const QString& fileName)
{
    return TWholeFile(fileName, QStringLiteral("0123456789abcdef"), 8);
}

TSaveResult CheckReplaceable(const TOpenFolder& folder, const QString& fileName)
{
    const QByteArray name = QFile::encodeName(fileName);
    const QString path = folder.FilePath(fileName);
    struct stat status {};
    if (::fstatat(folder.Fd(), name.constData(), &status, AT_SYMLINK_NOFOLLOW) != 0)
        return errno == ENOENT ? TSaveResult{TSaveError::None, path, {}} : FailedSave(WriteErrorOf(errno), path, errno);
    if (!S_ISREG(status.st_mode))
        return FailedSave(TSaveError::NotARegularFile, path, 0);
    // A rename would replace a write-protected file as well; the player's protection holds.
    if (::faccessat(folder.Fd(), name.constData(), W_OK, AT_EACCESS | AT_SYMLINK_NOFOLLOW) != 0) {
        const int code = errno;
        if (code != EACCES && code != EPERM)
            return FailedSave(WriteErrorOf(code), path, code);
        // Where the folder cannot be written either, that is what the player must change first.
        const bool folderWritable = ::faccessat(folder.Fd(), ".", W_OK, AT_EACCESS) == 0;
        return FailedSave(folderWritable ? TSaveError::FileNotWritable : TSaveError::FolderNotWritable, path, code);
    }
    return {TSaveError::None, path, {}};
}

TSaveResult ReplaceWholeFile(const TOpenFolder& folder, const QString& fileName, const QByteArray& bytes,
                             const TDiskSync& sync)
{
    if (const TSaveResult refused = CheckReplaceable(folder, fileName); !refused.IsSaved())
        return refused;
    const TReplaceResult replaced = ReplaceFile(folder, SavedFile(fileName), bytes, sync);
    const QString path = folder.FilePath(fileName);
    return replaced.IsDone() ? TSaveResult{TSaveError::None, path, {}}
                             : FailedSave(ErrorOfReplacement(replaced), path, replaced.Error);
}

}  // namespace tavrix::storage
