#include "storage/RecordsFile.h"

#include "storage/RecordName.h"

#include <QDataStream>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <array>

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
    // Only a regular file, as saving insists too: opening a pipe could wait for a writer forever.
    if (!IsRegularFile(QFileInfo(path)))
        return;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    RecordsFromBytes(table, file.read(MaxRecordsFileSize));
}

TSaveResult SaveRecords(const TRecordTable& table, const QString& path, const TDiskSync& sync)
{
    return ReplaceWholeFile(path, RecordsToBytes(table), sync);
}

}  // namespace tavrix::storage
