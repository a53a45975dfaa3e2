// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A file read with care: whoever can write where it lies may put a pipe, a device or a huge
// file in its place, and at worst the file does not read. It is opened without waiting for a
// writer or a device, kept only when the open descriptor is a regular file, and never read past
// a bound. Whether a link may lead to it is each file's own rule: the records are never written
// through a link, so they are not read through one either, while a sound file may be a link to
// a regular file, as packages link shared data.

#include "storage/OpenFolder.h"

#include <QByteArray>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>

namespace tavrix::storage {

enum class TLinks { Refuse, Follow };

enum class TReadFailure { None, Open, NotRegular, TooLarge, Read };

// No bound on the size of the file, only on what is read of it.
inline constexpr uint64_t AnySize = std::numeric_limits<uint64_t>::max();

class TCarefulFile {
public:
    // `name` in `folder`; a file larger than `maxBytes` is refused.
    TCarefulFile(const TOpenFolder& folder, const QString& name, TLinks links, uint64_t maxBytes);
    // The file at `path`, an absolute one or one of the working folder.
    TCarefulFile(const std::string& path, TLinks links, uint64_t maxBytes);
    ~TCarefulFile();
    TCarefulFile(const TCarefulFile&) = delete;
    TCarefulFile& operator=(const TCarefulFile&) = delete;

    bool IsOpen() const { return Failed == TReadFailure::None; }
    TReadFailure Failure() const { return Failed; }
    // The system's error code for the failure; 0 where the system gave none.
    int Error() const { return Code; }
    // The system's words for the failure, or the reader's own, in English as the libraries give theirs.
    const std::string& ErrorText() const { return Text; }
    // The size of the file when it was opened.
    uint64_t Size() const { return Bytes; }

    // Reads exactly `count` bytes; false, with the failure set, at an error or an early end.
    bool ReadExactly(void* out, size_t count);
    // Reads `count` bytes, or fewer where the file ends first; nothing, with the failure set, at an error.
    QByteArray ReadAtMost(qsizetype count);
    // After the whole file has been read: false, with the failure set, if it has grown since.
    bool AtEnd();

private:
    void Open(int folderFd, const char* name, TLinks links);
    void Fail(TReadFailure failure, int code, std::string text);
    void FailWithSystemError(TReadFailure failure, int code);
    // Reads what the next call gives: 0 at the end, -1 with the failure set at an error.
    ssize_t ReadSome(char* out, size_t count);

    int Fd = -1;
    uint64_t Bytes = 0;
    uint64_t Limit;
    TReadFailure Failed = TReadFailure::None;
    int Code = 0;
    std::string Text;
};

struct TFileBytes {
    QByteArray Bytes;
    TReadFailure Failure = TReadFailure::None;
    std::string ErrorText;

    bool IsRead() const { return Failure == TReadFailure::None; }
};

// The whole file at `path`, if it is a regular file of at most `maxBytes`.
TFileBytes ReadCarefully(const std::string& path, TLinks links, uint64_t maxBytes);

}  // namespace tavrix::storage
