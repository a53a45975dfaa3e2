// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "storage/RecordsFile.h"

#include "storage/CarefulFile.h"
#include "storage/FolderLock.h"
#include "storage/RecordName.h"

#include <QDataStream>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <array>
#include <cerrno>
#include <fcntl.h>
#include <functional>
#include <sys/stat.h>

namespace tavrix::storage {

QByteArray StoredName(const QString& name)
{
    QByteArray bytes = EncodeName(name);
    const qsizetype zero = bytes.indexOf('\0');
    bytes.truncate(std::min<qsizetype>(zero < 0 ? bytes.size() : zero, MaxNameBytes));
    return bytes;
}

namespace {

void WriteName(QDataStream& out, const QString& name)
{
    const QByteArray bytes = StoredName(name);
    out << qint32(bytes.size() + 1);
    out.writeRawData(bytes.constData(), int(bytes.size()));
    out.writeRawData("", 1);
}

// How one field of the file read.
enum class TField { Read, Short, Bad };

TField ReadNumber(QDataStream& in, int32_t& value)
{
    qint32 read = 0;
    in >> read;
    if (in.status() != QDataStream::Ok)
        return TField::Short;
    value = read;
    return TField::Read;
}

TField ReadName(QDataStream& in, QString& name)
{
    qint32 length = 0;
    in >> length;
    if (in.status() != QDataStream::Ok)
        return TField::Short;
    if (length < 1 || length > NameBufferSize)
        return TField::Bad;
    std::array<char, NameBufferSize> buffer{};
    if (in.readRawData(buffer.data(), length) != length)
        return TField::Short;
    // The last place of the buffer belongs to the terminating zero, as in every file the
    // program writes, so a full buffer without one gives its first 19 bytes.
    const auto end = std::find(buffer.begin(), buffer.begin() + std::min(length, MaxNameBytes), '\0');
    name = DecodeName(QByteArrayView(buffer.data(), end - buffer.begin()));
    return TField::Read;
}

// What stands at the name when it cannot be opened: a regular file that cannot be read is damaged.
TRecordsState StateOfUnopened(const TOpenFolder& folder, const QByteArray& name, int code)
{
    if (code == ENOENT)
        return TRecordsState::Missing;
    struct stat status {};
    if (::fstatat(folder.Fd(), name.constData(), &status, AT_SYMLINK_NOFOLLOW) == 0 && !S_ISREG(status.st_mode))
        return TRecordsState::NotARegularFile;
    return TRecordsState::Unreadable;
}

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
// byte and at most 19 of them. Whatever follows the last field is not read.
TRecordsShape RecordsFromBytes(TRecordTable& table, const QByteArray& bytes)
{
    QDataStream in(bytes);
    in.setByteOrder(QDataStream::LittleEndian);
    const std::function<TField()> fields[] = {
        [&] { return ReadName(in, table.LevelHolder); },      [&] { return ReadNumber(in, table.BestLevel); },
        [&] { return ReadNumber(in, table.BestLevelScore); }, [&] { return ReadName(in, table.ScoreHolder); },
        [&] { return ReadNumber(in, table.BestScoreLevel); }, [&] { return ReadNumber(in, table.BestScore); },
    };
    // Each field is read only when every field before it was.
    for (const auto& field : fields)
        if (const TField read = field(); read != TField::Read)
            return read == TField::Bad ? TRecordsShape::Damaged : TRecordsShape::EndsEarly;
    return in.atEnd() ? TRecordsShape::Whole : TRecordsShape::Damaged;
}

TRecordsRead ReadRecordsFile(const TOpenFolder& folder, const QString& fileName)
{
    TRecordsRead read;
    // A save never writes through a link, so the reading does not follow one either. A file of
    // any size is read no further than a records file reaches: more can only be damage.
    TCarefulFile file(folder, fileName, TLinks::Refuse, AnySize);
    if (file.IsOpen())
        read.Bytes = file.ReadAtMost(MaxRecordsFileSize + 1);
    read.Error = file.Error();
    switch (file.Failure()) {
    case TReadFailure::None: break;
    case TReadFailure::Open:
        read.State = read.Error == ELOOP ? TRecordsState::NotARegularFile
                                         : StateOfUnopened(folder, QFile::encodeName(fileName), read.Error);
        return read;
    case TReadFailure::NotRegular: read.State = TRecordsState::NotARegularFile; return read;
    case TReadFailure::TooLarge:
    case TReadFailure::Read: read.State = TRecordsState::Unreadable; return read;
    }
    const TRecordsShape shape = RecordsFromBytes(read.Table, read.Bytes);
    read.State = shape == TRecordsShape::Damaged ? TRecordsState::Damaged : TRecordsState::Read;
    return read;
}

void LoadRecords(TRecordTable& table, const QString& path)
{
    const QFileInfo file(path);
    const TOpenFolder folder = TOpenFolder::Open(file.absolutePath(), false);
    if (!folder.IsOpen())
        return;
    const TRecordsRead read = ReadRecordsFile(folder, file.fileName());
    if (read.State == TRecordsState::Read || read.State == TRecordsState::Damaged)
        RecordsFromBytes(table, read.Bytes);
}

TSaveResult SaveRecords(const TRecordTable& table, const QString& path, const TDiskSync& sync)
{
    const QFileInfo file(path);
    const QString name = file.fileName();
    const QByteArray bytes = RecordsToBytes(table);
    return WithFolderLocked(file.absolutePath(), name, LockPatience,
                            [&](const TOpenFolder& folder) { return ReplaceWholeFile(folder, name, bytes, sync); });
}

}  // namespace tavrix::storage
