// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A folder opened once and then worked in through its descriptor: a name inside it is looked up
// in that very folder, and a link standing at the name is never followed to somewhere else. The
// folder's own path is trusted, as are its parents.

#include <QString>
#include <sys/types.h>

namespace tavrix::storage {

class TOpenFolder {
public:
    // Opens `path`, an absolute one or one of the working folder, making it and the folders above
    // it first when `make` is set and it is missing, with `mode` as their permissions before the
    // umask. Error() tells why it did not open.
    static TOpenFolder Open(const QString& path, bool make, mode_t mode = 0777);

    TOpenFolder(TOpenFolder&& other) noexcept;
    TOpenFolder& operator=(TOpenFolder&& other) noexcept;
    TOpenFolder(const TOpenFolder&) = delete;
    TOpenFolder& operator=(const TOpenFolder&) = delete;
    ~TOpenFolder();

    bool IsOpen() const { return Descriptor >= 0; }
    int Fd() const { return Descriptor; }
    // The errno of a failed open or make; 0 when open.
    int Error() const { return OpenError; }
    // Absolute and clean.
    const QString& Path() const { return FolderPath; }
    QString FilePath(const QString& name) const;

private:
    TOpenFolder(QString path, int fd, int error) : FolderPath(std::move(path)), Descriptor(fd), OpenError(error) {}

    QString FolderPath;
    int Descriptor = -1;
    int OpenError = 0;
};

}  // namespace tavrix::storage
