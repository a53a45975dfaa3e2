#include "storage/OpenFolder.h"

#include <QDir>
#include <QFile>
#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <system_error>
#include <unistd.h>
#include <utility>

namespace tavrix::storage {

TOpenFolder TOpenFolder::Open(const QString& path, bool make)
{
    const QString absolute = QDir::cleanPath(QDir(path).absolutePath());
    const QByteArray native = QFile::encodeName(absolute);
    if (make) {
        std::error_code made;
        std::filesystem::create_directories(std::filesystem::path(native.toStdString()), made);
        if (made)
            return {absolute, -1, made.value()};
    }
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
