/*
 * Opens a file, keeps it only if it is a regular file within a byte limit, and reads it whole. The
 * checks look at the open descriptor, not the path, so the file that was checked is the file that
 * is read. Failures go through Fail, which closes the descriptor and keeps the reason, and later
 * reads then return false at once. The calls have an order, which ReadCarefully follows: test
 * IsOpen, read Size bytes with ReadExactly, then ask AtEnd.
 */
#include "audio/CarefulFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace tavrix::audio {

namespace {
std::string SystemText(int code)
{
    return std::system_category().message(code);
}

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

TCarefulFile::TCarefulFile(const std::string& path, uint64_t maxBytes) : Limit(maxBytes)
{
    // A FIFO with no writer, or a device, would otherwise hold the open for good.
    Fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (Fd < 0) {
        Fail(TReadFailure::Open, SystemText(errno));
        return;
    }
    struct stat info {};
    if (::fstat(Fd, &info) != 0) {
        // The error text is made before Fail runs, because the close in there may change errno.
        Fail(TReadFailure::Read, SystemText(errno));
        return;
    }
    if (!S_ISREG(info.st_mode)) {
        Fail(TReadFailure::NotRegular, "not a regular file: " + KindOf(info.st_mode));
        return;
    }
    Bytes = static_cast<uint64_t>(info.st_size);
    // The limit itself is allowed: with a limit of 1000, a file of 1000 bytes passes and one of
    // 1001 fails.
    if (Bytes > Limit) {
        Fail(TReadFailure::TooLarge,
             std::to_string(Bytes) + " bytes, more than the " + std::to_string(Limit) + " this file may have");
        return;
    }
    // A regular file never blocks; reads are plain from here on.
    const int flags = ::fcntl(Fd, F_GETFL);
    if (flags < 0 || ::fcntl(Fd, F_SETFL, flags & ~O_NONBLOCK) != 0)
        Fail(TReadFailure::Read, SystemText(errno));
}

TCarefulFile::~TCarefulFile()
{
    if (Fd >= 0)
        ::close(Fd);
}

void TCarefulFile::Fail(TReadFailure failure, std::string text)
{
    Failed = failure;
    Text = std::move(text);
    if (Fd >= 0)
        ::close(Fd);
    // Without this the destructor would close the same number again, and by then it could belong
    // to another file.
    Fd = -1;
}

bool TCarefulFile::ReadExactly(void* out, size_t count)
{
    if (!IsOpen())
        return false;
    auto* at = static_cast<char*>(out);
    while (count > 0) {
        const ssize_t n = ::read(Fd, at, count);
        // A signal interrupted the read before it got a byte, so nothing is lost by asking again.
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            Fail(TReadFailure::Read, SystemText(errno));
            return false;
        }
        if (n == 0) {
            Fail(TReadFailure::Read, "the file ended early");
            return false;
        }
        // A read may give less than asked: with 10 bytes wanted and 4 given, the next round asks
        // for 6 and puts them after those 4.
        at += n;
        count -= static_cast<size_t>(n);
    }
    return true;
}

bool TCarefulFile::AtEnd()
{
    if (!IsOpen())
        return false;
    char extra = 0;
    ssize_t n = 0;
    // Tries for one byte past the size; getting none means the end is still where it was.
    do
        n = ::read(Fd, &extra, 1);
    while (n < 0 && errno == EINTR);
    if (n < 0) {
        Fail(TReadFailure::Read, SystemText(errno));
        return false;
    }
    if (n > 0) {
        Fail(TReadFailure::TooLarge, "the file grew while it was read");
        return false;
    }
    return true;
}

TFileBytes ReadCarefully(const std::string& path, uint64_t maxBytes)
{
    TCarefulFile file(path, maxBytes);
    TFileBytes read;
    if (file.IsOpen()) {
        // The constructor has held the size to maxBytes, so this allocation is bounded too.
        read.Bytes.resize(static_cast<qsizetype>(file.Size()));
        if (file.ReadExactly(read.Bytes.data(), static_cast<size_t>(read.Bytes.size())) && file.AtEnd())
            return read;
        // A failed result carries no half-read bytes.
        read.Bytes.clear();
    }
    read.Failure = file.Failure();
    read.ErrorText = file.ErrorText();
    return read;
}

}  // namespace tavrix::audio
