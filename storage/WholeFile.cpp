#include "storage/WholeFile.h"

#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

namespace tavrix::storage {

namespace {

// A new name is tried when a temporary of that name is somehow there already.
constexpr int TemporaryTries = 8;

QByteArray Native(const QString& name)
{
    return QFile::encodeName(name);
}

TSaveError WriteErrorOf(int code)
{
    return SaveErrorOf(code, TSaveError::WriteFailed);
}

class TReplacement {
public:
    TReplacement(const TOpenFolder& folder, const QString& fileName, const TDiskSync& sync)
        : Folder(folder), FileName(Native(fileName)), Path(folder.FilePath(fileName)), Sync(sync)
    {}
    TReplacement(const TReplacement&) = delete;
    TReplacement& operator=(const TReplacement&) = delete;

    ~TReplacement()
    {
        if (Fd >= 0)
            ::close(Fd);
        // Whatever went wrong, the temporary does not stay.
        if (!Temporary.isEmpty())
            ::unlinkat(Folder.Fd(), Temporary.constData(), 0);
    }

    TSaveResult Run(const QByteArray& bytes)
    {
        if (const TSaveResult refused = CheckTarget(); !refused.IsSaved())
            return refused;
        if (const TSaveResult made = MakeTemporary(); !made.IsSaved())
            return made;
        if (const TSaveResult written = Write(bytes); !written.IsSaved())
            return written;
        if (Sync.SyncFile(Fd) != 0) {
            const int code = errno;
            return Failed(WriteErrorOf(code), code);
        }
        // Whatever stands at the name now, a link swapped in a moment ago too, is replaced itself.
        if (::renameat(Folder.Fd(), Temporary.constData(), Folder.Fd(), FileName.constData()) != 0) {
            const int code = errno;
            // A folder put there since the check stays; an error here is never a missing folder.
            return Failed(code == EISDIR ? TSaveError::NotARegularFile : SaveErrorOf(code, TSaveError::ReplaceFailed),
                          code);
        }
        Temporary.clear();
        return SyncFolder();
    }

private:
    TSaveResult Failed(TSaveError error, int code) const { return FailedSave(error, Path, code); }
    TSaveResult Saved() const { return {TSaveError::None, Path, {}}; }

    TSaveResult CheckTarget() const { return CheckReplaceable(Folder, QFile::decodeName(FileName)); }

    TSaveResult MakeTemporary()
    {
        int code = EEXIST;
        for (int tries = 0; tries < TemporaryTries && code == EEXIST; ++tries) {
            const QByteArray name = Native(TemporaryName(QFile::decodeName(FileName)));
            Fd = ::openat(Folder.Fd(), name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
            if (Fd >= 0) {
                Temporary = name;
                return Saved();
            }
            code = errno;
        }
        // The folder was opened a moment ago; gone now, it is gone for this save.
        return Failed(code == ENOENT ? TSaveError::NoFolder : WriteErrorOf(code), code);
    }

    TSaveResult Write(const QByteArray& bytes)
    {
        const char* next = bytes.constData();
        size_t left = size_t(bytes.size());
        while (left > 0) {
            const ssize_t written = ::write(Fd, next, left);
            if (written < 0 && errno == EINTR)
                continue;
            if (written <= 0) {
                const int code = written < 0 ? errno : EIO;
                return Failed(WriteErrorOf(code), code);
            }
            next += written;
            left -= size_t(written);
        }
        return Saved();
    }

    // The new name in the folder must reach the disk too, or a crash could bring the old file back.
    TSaveResult SyncFolder() const
    {
        if (Sync.SyncFolder(Folder.Fd()) == 0)
            return Saved();
        const int code = errno;
        // Some file systems cannot sync a folder at all; there is nothing more to do then.
        return code == EINVAL ? Saved() : Failed(WriteErrorOf(code), code);
    }

    const TOpenFolder& Folder;
    const QByteArray FileName;
    const QString Path;
    const TDiskSync& Sync;
    int Fd = -1;
    QByteArray Temporary;
};

QRegularExpression TemporaryPattern(const QString& fileName)
{
    return QRegularExpression(
        QStringLiteral("^\\.%1\\.[1-9][0-9]{0,9}\\.[0-9a-f]{8}$").arg(QRegularExpression::escape(fileName)));
}

}  // namespace

QString TemporaryName(const QString& fileName)
{
    return QStringLiteral(".%1.%2.%3")
        .arg(fileName)
        .arg(::getpid())
        .arg(QRandomGenerator::system()->generate(), 8, 16, QLatin1Char('0'));
}

bool IsTemporaryName(const QString& fileName, const QString& name)
{
    return TemporaryPattern(fileName).match(name).hasMatch();
}

void RemoveLeftovers(const TOpenFolder& folder, const QString& fileName)
{
    const int listed = ::openat(folder.Fd(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (listed < 0)
        return;
    DIR* entries = ::fdopendir(listed);
    if (entries == nullptr) {
        ::close(listed);
        return;
    }
    const QRegularExpression pattern = TemporaryPattern(fileName);
    while (const dirent* entry = ::readdir(entries)) {
        if (!pattern.match(QFile::decodeName(entry->d_name)).hasMatch())
            continue;
        // The game makes its temporaries as plain files only; a link or a folder of that name is someone else's.
        struct stat status {};
        if (::fstatat(folder.Fd(), entry->d_name, &status, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(status.st_mode))
            ::unlinkat(folder.Fd(), entry->d_name, 0);
    }
    ::closedir(entries);
}

TSaveResult CheckReplaceable(const TOpenFolder& folder, const QString& fileName)
{
    const QByteArray name = Native(fileName);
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
    return TReplacement(folder, fileName, sync).Run(bytes);
}

}  // namespace tavrix::storage
