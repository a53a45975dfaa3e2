// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "storage/WholeFile.h"

#include <QFile>
#include <QRandomGenerator>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

namespace tavrix::storage {

namespace {

// A new name is tried when a temporary of that name is somehow there already.
constexpr int TemporaryTries = 8;

class TReplacement {
public:
    TReplacement(const TOpenFolder& folder, const TWholeFile& file, const TDiskSync& sync)
        : Folder(folder), File(file), Sync(sync)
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

    TReplaceResult Run(const TWriteContent& write)
    {
        if (!MakeTemporary())
            return Failed(TReplaceStep::Create, errno);
        TFileOutput out(Fd);
        if (!write(out))
            return Failed(TReplaceStep::Write, out.Error() != 0 ? out.Error() : EIO);
        // Once this succeeds every write has reached the disk, and a close can tell nothing more.
        // The file stays open until the end, so that it keeps its identity through the rename.
        if (Sync.SyncFile(Fd) != 0)
            return Failed(TReplaceStep::SyncFile, errno);
        // Whatever stands at the name now, a link swapped in a moment ago too, is replaced itself.
        const QByteArray name = QFile::encodeName(File.Name());
        if (::renameat(Folder.Fd(), Temporary.constData(), Folder.Fd(), name.constData()) != 0)
            return Failed(TReplaceStep::Rename, errno);
        Temporary.clear();
        // The new name in the folder must reach the disk too, or a crash could bring the old file
        // back. Some file systems cannot sync a folder at all; there is nothing more to do then.
        if (Sync.SyncFolder(Folder.Fd()) != 0 && errno != EINVAL)
            return Failed(TReplaceStep::SyncFolder, errno);
        return {};
    }

private:
    TReplaceResult Failed(TReplaceStep step, int code) const
    {
        return {step, code, QFile::decodeName(Temporary.isEmpty() ? Tried : Temporary)};
    }

    bool MakeTemporary()
    {
        for (int tries = 0; tries < TemporaryTries; ++tries) {
            Tried = QFile::encodeName(File.NewTemporaryName());
            Fd = ::openat(Folder.Fd(), Tried.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
            if (Fd >= 0) {
                Temporary = Tried;
                return true;
            }
            if (errno != EEXIST)
                return false;
        }
        return false;
    }

    const TOpenFolder& Folder;
    const TWholeFile& File;
    const TDiskSync& Sync;
    int Fd = -1;
    QByteArray Tried;
    // Set while the temporary stands in the folder.
    QByteArray Temporary;
};

QString RegularExpressionOfLetters(const QString& letters)
{
    QString escaped;
    for (const QChar letter : letters)
        escaped += QRegularExpression::escape(QString(letter));
    return escaped;
}

}  // namespace

TWholeFile::TWholeFile(const QString& name, const QString& letters, int length)
    : FileName(name), Letters(letters), Length(length),
      TemporaryPattern(
          QStringLiteral("^\\.%1\\.[1-9][0-9]{0,9}\\.[%2]{%3}$")
              .arg(QRegularExpression::escape(name), RegularExpressionOfLetters(letters), QString::number(length)))
{}

QString TWholeFile::NewTemporaryName() const
{
    QString random;
    for (int i = 0; i < Length; ++i)
        random += Letters.at(int(QRandomGenerator::system()->bounded(quint32(Letters.size()))));
    return QStringLiteral(".%1.%2.%3").arg(FileName).arg(::getpid()).arg(random);
}

bool TWholeFile::IsTemporaryName(const QString& name) const
{
    return TemporaryPattern.match(name).hasMatch();
}

bool TFileOutput::Write(QByteArrayView bytes)
{
    const char* next = bytes.data();
    size_t left = size_t(bytes.size());
    while (left > 0) {
        const ssize_t written = ::write(Descriptor, next, left);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            Code = written < 0 ? errno : EIO;
            return false;
        }
        next += written;
        left -= size_t(written);
    }
    return true;
}

TReplaceResult ReplaceFile(const TOpenFolder& folder, const TWholeFile& file, const TWriteContent& write,
                           const TDiskSync& sync)
{
    return TReplacement(folder, file, sync).Run(write);
}

TReplaceResult ReplaceFile(const TOpenFolder& folder, const TWholeFile& file, const QByteArray& bytes,
                           const TDiskSync& sync)
{
    return ReplaceFile(
        folder, file, [&bytes](TFileOutput& out) { return out.Write(bytes); }, sync);
}

void RemoveLeftovers(const TOpenFolder& folder, const TWholeFile& file, std::chrono::seconds olderThan)
{
    const int listed = ::openat(folder.Fd(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (listed < 0)
        return;
    DIR* entries = ::fdopendir(listed);
    if (entries == nullptr) {
        ::close(listed);
        return;
    }
    const auto now = std::chrono::system_clock::now();
    while (const dirent* entry = ::readdir(entries)) {
        if (!file.IsTemporaryName(QFile::decodeName(entry->d_name)))
            continue;
        // Temporaries are made as plain files only.
        struct stat status {};
        if (::fstatat(folder.Fd(), entry->d_name, &status, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(status.st_mode))
            continue;
        const auto changed = std::chrono::system_clock::from_time_t(status.st_mtim.tv_sec);
        if (olderThan == std::chrono::seconds::zero() || now - changed > olderThan)
            ::unlinkat(folder.Fd(), entry->d_name, 0);
    }
    ::closedir(entries);
}

}  // namespace tavrix::storage
