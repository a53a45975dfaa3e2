#include "storage/WholeFile.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>
#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <system_error>

namespace tavrix::storage {

namespace {

bool IsAbsent(const QFileInfo& info)
{
    return !info.isSymLink() && !info.exists();
}

QString SystemText(int code)
{
    return code == 0 ? QString() : QString::fromLocal8Bit(std::system_category().message(code));
}

TSaveError ErrorOf(int code, TSaveError otherwise)
{
    switch (code) {
    case EACCES:
    case EPERM: return TSaveError::FolderNotWritable;
    case EROFS: return TSaveError::ReadOnlyDisk;
    case ENOSPC:
    case EDQUOT: return TSaveError::DiskFull;
    case ENOENT:
    case ENOTDIR: return TSaveError::NoFolder;
    default: return otherwise;
    }
}

std::filesystem::path NativePath(const QString& path)
{
    return std::filesystem::path(QFile::encodeName(path).toStdString());
}

// QSaveFile names its temporary after the file and six random letters, capitals and small ones
// mixed but for one name in 32; a name in one case alone, such as "backup", is more likely the
// player's own and is kept.
bool IsOwnTemporaryName(const QString& fileName, const QString& name)
{
    static const QRegularExpression Random(QStringLiteral("^(?=.*[a-z])(?=.*[A-Z])[A-Za-z0-9]{6}$"));
    return name.size() == fileName.size() + 7 && name.startsWith(fileName + '.') &&
           Random.match(QStringView(name).sliced(fileName.size() + 1)).hasMatch();
}

void RemoveLeftovers(const QFileInfo& file)
{
    const QFileInfoList candidates =
        file.dir().entryInfoList({file.fileName() + ".??????"}, QDir::Files | QDir::Hidden | QDir::NoSymLinks);
    for (const QFileInfo& candidate : candidates)
        if (IsOwnTemporaryName(file.fileName(), candidate.fileName()))
            QFile::remove(candidate.filePath());
}

class TReplacement {
public:
    TReplacement(const QString& path, const TDiskSync& sync) : File(QFileInfo(path).absoluteFilePath()), Sync(sync) {}

    TSaveResult Run(const QByteArray& bytes)
    {
        std::error_code made;
        std::filesystem::create_directories(NativePath(File.absolutePath()), made);
        if (made)
            return FailedWith(made.value(), TSaveError::NoFolder);
        if (const TSaveResult refused = CheckTarget(); !refused.IsSaved())
            return refused;
        RemoveLeftovers(File);

        // The bytes go to a temporary file that takes the old file's place only once it is
        // on the disk whole; returning before commit() removes it and leaves the old file as it was.
        QSaveFile out(File.filePath());
        if (!out.open(QIODevice::WriteOnly))
            return FailedToOpen(errno);
        // commit() misses a failed flush (QTBUG-75077) and a failed sync, so both are checked here.
        if (out.write(bytes) != bytes.size() || !out.flush())
            return FailedWith(errno, TSaveError::WriteFailed);
        if (Sync.SyncFile(out.handle()) != 0)
            return FailedWith(errno, TSaveError::WriteFailed);
        // QSaveFile follows a link that was put in place since the check above.
        if (const TSaveResult refused = CheckTarget(); !refused.IsSaved())
            return refused;
        if (!out.commit())
            return FailedWith(errno, TSaveError::ReplaceFailed);
        return SyncFolder();
    }

private:
    TSaveResult Failed(TSaveError error, int code) const { return {error, File.filePath(), SystemText(code)}; }
    // The reason told by the system's error code, or `otherwise` for a code that names none.
    TSaveResult FailedWith(int code, TSaveError otherwise) const { return Failed(ErrorOf(code, otherwise), code); }

    TSaveResult CheckTarget() const
    {
        const QFileInfo target(File.filePath());
        if (!IsAbsent(target) && !IsRegularFile(target))
            return Failed(TSaveError::NotARegularFile, 0);
        return Saved();
    }

    // QSaveFile refuses a file that the player has write-protected with the same EACCES as a
    // folder that cannot be written; the folder's own permission tells the two apart.
    TSaveResult FailedToOpen(int code) const
    {
        if (ErrorOf(code, TSaveError::WriteFailed) == TSaveError::FolderNotWritable &&
            QFileInfo(File.absolutePath()).isWritable())
            return Failed(TSaveError::FileNotWritable, code);
        return FailedWith(code, TSaveError::WriteFailed);
    }

    // The new name in the folder must reach the disk too, or a crash could bring the old file back.
    TSaveResult SyncFolder() const
    {
        const int folder =
            ::open(QFile::encodeName(File.absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (folder < 0)
            return Failed(TSaveError::WriteFailed, errno);
        const int synced = Sync.SyncFolder(folder);
        const int code = errno;
        ::close(folder);
        // Some file systems cannot sync a folder at all; there is nothing more to do then.
        if (synced != 0 && code != EINVAL)
            return Failed(TSaveError::WriteFailed, code);
        return Saved();
    }

    TSaveResult Saved() const { return {TSaveError::None, File.filePath(), {}}; }

    QFileInfo File;
    const TDiskSync& Sync;
};

}  // namespace

// Whatever a link points to is none of the game's business.
bool IsRegularFile(const QFileInfo& info)
{
    return !info.isSymLink() && info.isFile();
}

TSaveResult ReplaceWholeFile(const QString& path, const QByteArray& bytes, const TDiskSync& sync)
{
    return TReplacement(path, sync).Run(bytes);
}

}  // namespace tavrix::storage
