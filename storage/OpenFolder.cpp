// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "storage/OpenFolder.h"

#include <QDir>
#include <QFile>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace tavrix::storage {

namespace {

// Makes each missing folder of the absolute `path` with `mode`; 0, or the errno of the one that
// could not be made. (The standard library's own way knows no mode.)
int MakeFolders(const QByteArray& path, mode_t mode)
{
    for (qsizetype end = path.indexOf('/', 1);; end = path.indexOf('/', end + 1)) {
        const QByteArray part = end < 0 ? path : path.left(end);
        if (::mkdir(part.constData(), mode) != 0 && errno != EEXIST)
            return errno;
        if (end < 0)
            return 0;
    }
}

}  // namespace

TOpenFolder TOpenFolder::Open(const QString& path, bool make, mode_t mode)
{
    const QString absolute = QDir::cleanPath(QDir(path).absolutePath());
    const QByteArray native = QFile::encodeName(absolute);
    if (make)
        if (const int error = MakeFolders(native, mode); error != 0)
            return {absolute, -1, error};
    const int fd = ::open(native.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    return {absolute, fd, fd < 0 ? errno : 0};
}

TOpenFolder::TOpenFolder(TOpenFolder&& other) noexcept
    : FolderPath(std::move(other.FolderPath)), Descriptor(std::exchange(other.Descriptor, -1)),
      OpenError(other.OpenError)
{}

TOpenFolder& TOpenFolder::operator=(TOpenFolder&& other) noexcept
{
    if (this != &other) {
        if (Descriptor >= 0)
            ::close(Descriptor);
        FolderPath = std::move(other.FolderPath);
        Descriptor = std::exchange(other.Descriptor, -1);
        OpenError = other.OpenError;
    }
    return *this;
}

TOpenFolder::~TOpenFolder()
{
    if (Descriptor >= 0)
        ::close(Descriptor);
}

QString TOpenFolder::FilePath(const QString& name) const
{
    return FolderPath.endsWith(QLatin1Char('/')) ? FolderPath + name : FolderPath + QLatin1Char('/') + name;
}

}  // namespace tavrix::storage
