// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "storage/FolderLock.h"

#include "storage/FileSave.h"

#include <QString>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace tavrix::storage {

namespace {

constexpr std::chrono::milliseconds LockRetry{5};

// The lock file is made by the first save and stays. Where it cannot be made or written (a
// folder or a disk that cannot be written), one already there is locked as well for reading,
// so that the save goes on to the step that tells the real reason.
int OpenLockFile(const TOpenFolder& folder, int& error)
{
    const int fd = ::openat(folder.Fd(), LockFileName, O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
    if (fd >= 0)
        return fd;
    error = errno;
    if (error != EACCES && error != EROFS)
        return -1;
    return ::openat(folder.Fd(), LockFileName, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
}

}  // namespace

TFolderLock::TFolderLock(const TOpenFolder& folder, std::chrono::milliseconds patience)
{
    const QString path = folder.FilePath(QLatin1String(LockFileName));
    int error = 0;
    Fd = OpenLockFile(folder, error);
    if (Fd < 0) {
        Refusal = FailedSave(SaveErrorOf(error, TSaveError::LockFailed), path, error);
        return;
    }
    struct stat status {};
    if (::fstat(Fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        Refusal = FailedSave(TSaveError::LockFailed, path, 0);
        return;
    }
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (::flock(Fd, LOCK_EX | LOCK_NB) != 0) {
        const int code = errno;
        if (code == EINTR)
            continue;
        if (code != EWOULDBLOCK) {
            Refusal = FailedSave(TSaveError::LockFailed, path, code);
            return;
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            Refusal = FailedSave(TSaveError::Busy, path, 0);
            return;
        }
        std::this_thread::sleep_for(LockRetry);
    }
    Held = true;
}

TFolderLock::~TFolderLock()
{
    // Closing lets the lock go.
    if (Fd >= 0)
        ::close(Fd);
}

TSaveResult WithFolderLocked(const QString& folder, const QString& fileName, std::chrono::milliseconds patience,
                             const std::function<TSaveResult(const TOpenFolder& open)>& work)
{
    const TOpenFolder open = TOpenFolder::Open(folder, true);
    if (!open.IsOpen()) {
        const int code = open.Error();
        const TSaveError error = code == ENOENT || code == ENOTDIR || code == EEXIST
                                     ? TSaveError::NoFolder
                                     : SaveErrorOf(code, TSaveError::NoFolder);
        return FailedSave(error, open.FilePath(fileName), code);
    }
    const TFolderLock lock(open, patience);
    if (!lock.IsHeld())
        return lock.Failure();
    RemoveLeftovers(open, SavedFile(fileName));
    return work(open);
}

}  // namespace tavrix::storage
