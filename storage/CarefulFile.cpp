// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "storage/CarefulFile.h"

#include <QFile>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace tavrix::storage {

namespace {

// Opens regular files up to a size limit, reads them, and turns each failure into a kind, a code
// and a text. Both constructors go through Open, and failures end in Fail, which closes the
// descriptor. The size taken at opening is only a snapshot, so ReadCarefully follows ReadExactly,
// which notices a file that shrank, with AtEnd, which notices one that grew.
std::string KindOf(mode_t mode)
{
    if (S_ISFIFO(mode))
        return "a FIFO";
    if (S_ISCHR(mode))
        return "a character device";
    if (S_ISBLK(mode))
        return "a block device";
    if (S_ISDIR(mode))
        return "a folder";
    if (S_ISSOCK(mode))
        return "a socket";
    return "of another kind";
}

}  // namespace

// The name is looked up from the folder's open descriptor, so it is still found there if the
// folder's path is renamed meanwhile.
TCarefulFile::TCarefulFile(const TOpenFolder& folder, const QString& name, TLinks links, uint64_t maxBytes)
    : Limit(maxBytes)
{
    Open(folder.Fd(), QFile::encodeName(name).constData(), links);
}

TCarefulFile::TCarefulFile(const std::string& path, TLinks links, uint64_t maxBytes) : Limit(maxBytes)
{
    Open(AT_FDCWD, path.c_str(), links);
}

TCarefulFile::~TCarefulFile()
{
    if (Fd >= 0)
        ::close(Fd);
}

void TCarefulFile::Open(int folderFd, const char* name, TLinks links)
{
    // A FIFO with no writer, or a device, would otherwise hold the open for good.
    const int noLink = links == TLinks::Refuse ? O_NOFOLLOW : 0;
    // O_NOFOLLOW refuses a link only as the last part of the path; links in the folders before it
    // are still followed. O_CLOEXEC keeps the descriptor out of programs started later.
    Fd = ::openat(folderFd, name, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | noLink);
    if (Fd < 0) {
        FailWithSystemError(TReadFailure::Open, errno);
        return;
    }
    // Asks about the open descriptor, not the name, so the file examined is the one read even if
    // the name is given to another file.
    struct stat info {};
    if (::fstat(Fd, &info) != 0) {
        FailWithSystemError(TReadFailure::Read, errno);
        return;
    }
    if (!S_ISREG(info.st_mode)) {
        Fail(TReadFailure::NotRegular, 0, "not a regular file: " + KindOf(info.st_mode));
        return;
    }
    Bytes = static_cast<uint64_t>(info.st_size);
    // The limit itself is allowed: with a limit of 10, a file of 10 bytes passes and one of 11
    // fails.
    if (Bytes > Limit) {
        Fail(TReadFailure::TooLarge, 0,
             std::to_string(Bytes) + " bytes, more than the " + std::to_string(Limit) + " this file may have");
        return;
    }
    // A regular file never blocks; reads are plain from here on.
    const int flags = ::fcntl(Fd, F_GETFL);
    if (flags < 0 || ::fcntl(Fd, F_SETFL, flags & ~O_NONBLOCK) != 0)
        FailWithSystemError(TReadFailure::Read, errno);
}

// The error code comes in as a value because close may change errno. Setting Fd to -1 keeps the
// destructor from closing the number again, when it might already belong to another file.
void TCarefulFile::Fail(TReadFailure failure, int code, std::string text)
{
    Failed = failure;
    Code = code;
    Text = std::move(text);
    if (Fd >= 0)
        ::close(Fd);
    Fd = -1;
}

void TCarefulFile::FailWithSystemError(TReadFailure failure, int code)
{
    Fail(failure, code, std::system_category().message(code));
}

// One read, repeated only when a signal interrupts it. It may give fewer bytes than asked, and 0
// means the end of the file; a negative result has already been recorded as a failure.
ssize_t TCarefulFile::ReadSome(char* out, size_t count)
{
    ssize_t n = 0;
    do
        n = ::read(Fd, out, count);
    while (n < 0 && errno == EINTR);
    if (n < 0)
        FailWithSystemError(TReadFailure::Read, errno);
    return n;
}

// Loops because reads can fall short: 100 bytes may come as 60 and then 40. An early end counts as
// a failure, and `out` may then be partly filled.
bool TCarefulFile::ReadExactly(void* out, size_t count)
{
    if (!IsOpen())
        return false;
    auto* at = static_cast<char*>(out);
    while (count > 0) {
        const ssize_t n = ReadSome(at, count);
        if (n < 0)
            return false;
        if (n == 0) {
            Fail(TReadFailure::Read, 0, "the file ended early");
            return false;
        }
        at += n;
        count -= static_cast<size_t>(n);
    }
    return true;
}

// Here an early end is no failure, and the result is cut to what was read. An error gives an empty
// array too, so only the recorded failure tells it from an empty file.
QByteArray TCarefulFile::ReadAtMost(qsizetype count)
{
    if (!IsOpen())
        return {};
    QByteArray bytes(count, '\0');
    qsizetype got = 0;
    while (got < count) {
        const ssize_t n = ReadSome(bytes.data() + got, static_cast<size_t>(count - got));
        if (n < 0)
            return {};
        if (n == 0)
            break;
        got += n;
    }
    bytes.truncate(got);
    return bytes;
}

// Tests by reading one more byte, so call it after the last read: a byte found is consumed and
// fails the file as too large.
bool TCarefulFile::AtEnd()
{
    if (!IsOpen())
        return false;
    char extra = 0;
    const ssize_t n = ReadSome(&extra, 1);
    if (n > 0)
        Fail(TReadFailure::TooLarge, 0, "the file grew while it was read");
    return n == 0;
}

TFileBytes ReadCarefully(const std::string& path, TLinks links, uint64_t maxBytes)
{
    TCarefulFile file(path, links, maxBytes);
    TFileBytes read;
    if (file.IsOpen()) {
        read.Bytes.resize(static_cast<qsizetype>(file.Size()));
        if (file.ReadExactly(read.Bytes.data(), static_cast<size_t>(read.Bytes.size())) && file.AtEnd())
            return read;
        // Bytes read before a failure are dropped, so a caller never gets part of a file.
        read.Bytes.clear();
    }
    read.Failure = file.Failure();
    read.ErrorText = file.ErrorText();
    return read;
}

}  // namespace tavrix::storage
