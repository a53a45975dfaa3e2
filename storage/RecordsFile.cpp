#include "storage/RecordsFile.h"

#include "storage/RecordName.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <algorithm>
#include <array>
#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <system_error>

namespace tavrix::storage {

namespace {

// What a name becomes in the file: cut at a zero character and to what the buffer
// holds besides the terminating zero, so that the file reads back as written.
QByteArray StoredName(const QString& name)
{
    QByteArray bytes = EncodeName(name);
    const qsizetype zero = bytes.indexOf('\0');
    bytes.truncate(std::min<qsizetype>(zero < 0 ? bytes.size() : zero, MaxNameBytes));
    return bytes;
}

void WriteName(QDataStream& out, const QString& name)
{
    const QByteArray bytes = StoredName(name);
    out << qint32(bytes.size() + 1);
    out.writeRawData(bytes.constData(), int(bytes.size()));
    out.writeRawData("", 1);
}

bool ReadNumber(QDataStream& in, int32_t& value)
{
    qint32 read = 0;
    in >> read;
    if (in.status() != QDataStream::Ok)
        return false;
    value = read;
    return true;
}

bool ReadName(QDataStream& in, QString& name)
{
    qint32 length = 0;
    in >> length;
    if (in.status() != QDataStream::Ok || length < 1 || length > NameBufferSize)
        return false;
    std::array<char, NameBufferSize> buffer{};
    if (in.readRawData(buffer.data(), length) != length)
        return false;
    // The last place of the buffer belongs to the terminating zero, as in every file the
    // program writes, so a full buffer without one gives its first 19 bytes.
    const auto end = std::find(buffer.begin(), buffer.begin() + std::min(length, MaxNameBytes), '\0');
    name = DecodeName(QByteArrayView(buffer.data(), end - buffer.begin()));
    return true;
}

// A link counts as not a regular file even when it leads to one: whatever it points to is
// none of the game's business.
bool IsRegularFile(const QFileInfo& info)
{
    return !info.isSymLink() && info.isFile();
}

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

// QSaveFile names its temporary file after the target and six random letters or digits.
void RemoveLeftovers(const QFileInfo& file)
{
    const QRegularExpression own(
        QRegularExpression::anchoredPattern(QRegularExpression::escape(file.fileName()) + "\\.[A-Za-z0-9]{6}"));
    const QDir folder = file.dir();
    const QFileInfoList candidates = folder.entryInfoList({file.fileName() + ".??????"},
                                                          QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks);
    for (const QFileInfo& candidate : candidates)
        if (own.match(candidate.fileName()).hasMatch() && IsRegularFile(candidate))
            QFile::remove(candidate.filePath());
}

class TSaver {
public:
    TSaver(const QString& path, const TDiskSync& sync) : File(QFileInfo(path).absoluteFilePath()), Sync(sync) {}

    TSaveResult Save(const QByteArray& bytes)
    {
        std::error_code made;
        std::filesystem::create_directories(NativePath(File.absolutePath()), made);
        if (made)
            return FailedWith(made.value(), TSaveError::NoFolder);
        if (const TSaveResult refused = CheckTarget(); !refused.IsSaved())
            return refused;
        RemoveLeftovers(File);

        // The new table goes to a temporary file that takes the old file's place only once it is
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

QByteArray RecordsToBytes(const TRecordTable& table)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    WriteName(out, table.LevelHolder);
    out << qint32(table.BestLevel) << qint32(table.BestLevelScore);
    WriteName(out, table.ScoreHolder);
    out << qint32(table.BestScoreLevel) << qint32(table.BestScore);
    return bytes;
}

// A damaged file is read as far as it makes sense: a name length outside 1 to 20, or a
// field that the file ends inside, stops the reading there. Fields read before it are
// kept and the rest keep the values they had. A name is its bytes up to the first zero
// byte and at most 19 of them. Whatever follows the last field is ignored.
void RecordsFromBytes(TRecordTable& table, const QByteArray& bytes)
{
    QDataStream in(bytes);
    in.setByteOrder(QDataStream::LittleEndian);
    // Each field is read only when every field before it was.
    static_cast<void>(ReadName(in, table.LevelHolder) && ReadNumber(in, table.BestLevel) &&
                      ReadNumber(in, table.BestLevelScore) && ReadName(in, table.ScoreHolder) &&
                      ReadNumber(in, table.BestScoreLevel) && ReadNumber(in, table.BestScore));
}

void LoadRecords(TRecordTable& table, const QString& path)
{
    // Only a regular file: opening a pipe could wait for a writer forever.
    if (!IsRegularFile(QFileInfo(path)))
        return;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    RecordsFromBytes(table, file.read(MaxRecordsFileSize));
}

TSaveResult SaveRecords(const TRecordTable& table, const QString& path, const TDiskSync& sync)
{
    return TSaver(path, sync).Save(RecordsToBytes(table));
}

}  // namespace tavrix::storage
