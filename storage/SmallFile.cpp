/*
 * Opens a name relative to the folder's descriptor, checks what was opened, and reads it up to a
 * byte limit. The check and the read use the same descriptor, so swapping the name in between
 * changes nothing. When the open fails, its errno and, if need be, a look at the name itself
 * decide the state. A file longer than the limit is cut and still reported as Read, so a caller
 * that must notice this has to ask for a byte more than it accepts.
 */
#include "storage/SmallFile.h"

#include <QFile>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tavrix::storage {

namespace {

QByteArray ReadAtMost(int fd, qsizetype limit, int& error)
{
    QByteArray bytes(limit, '\0');
    qsizetype got = 0;
    while (got < limit) {
        const ssize_t read = ::read(fd, bytes.data() + got, size_t(limit - got));
        if (read < 0 && errno == EINTR)
            continue;
        if (read < 0) {
            error = errno;
            return {};
        }
        // Only 0 means the end of the file. A short read does not: with a limit of 100, a read of
        // 60 is followed by one for the remaining 40.
        if (read == 0)
            break;
        got += read;
    }
    bytes.truncate(got);
    return bytes;
}

// What stands at the name when it cannot be opened: a regular file that cannot be read is unreadable.
TSmallFileState StateOfUnopened(const TOpenFolder& folder, const QByteArray& name, int code)
{
    if (code == ENOENT)
        return TSmallFileState::Missing;
    struct stat status {};
    // The link itself is examined, not its target. If this look fails as well, the name counts as
    // Unreadable.
    if (::fstatat(folder.Fd(), name.constData(), &status, AT_SYMLINK_NOFOLLOW) == 0 && !S_ISREG(status.st_mode))
        return TSmallFileState::NotARegularFile;
    return TSmallFileState::Unreadable;
}

}  // namespace

TSmallFile ReadSmallFile(const TOpenFolder& folder, const QString& fileName, qsizetype most)
{
    TSmallFile file;
    const QByteArray name = QFile::encodeName(fileName);
    // Never blocking: a pipe put in its place opens at once, and is then refused.
    const int fd = ::openat(folder.Fd(), name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        file.Error = errno;
        // O_NOFOLLOW makes the open of a link fail with ELOOP, which settles the state without
        // another look.
        file.State = file.Error == ELOOP ? TSmallFileState::NotARegularFile : StateOfUnopened(folder, name, file.Error);
        return file;
    }
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        file.State = TSmallFileState::NotARegularFile;
        return file;
    }
    file.Bytes = ReadAtMost(fd, most, file.Error);
    ::close(fd);
    file.State = file.Error != 0 ? TSmallFileState::Unreadable : TSmallFileState::Read;
    return file;
}

}  // namespace tavrix::storage
