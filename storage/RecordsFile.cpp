#include "storage/RecordsFile.h"

#include "storage/RecordName.h"

#include <QDataStream>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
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
    bytes.truncate(std::min<qsizetype>(zero < 0 ? bytes.size() : zero, NameBufferSize - 1));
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
    const auto end = std::find(buffer.begin(), buffer.begin() + length, '\0');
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
// byte, or all of its bytes when there is none. Whatever follows the last field is ignored.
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
    if (!QFileInfo(path).isFile())
        return;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    RecordsFromBytes(table, file.read(MaxRecordsFileSize));
}

bool SaveRecords(const TRecordTable& table, const QString& path)
{
    // The new table goes to a temporary file that replaces rec.dat only once it is
    // written whole, so a failed save leaves the old records in place.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QByteArray bytes = RecordsToBytes(table);
    // commit() flushes too but misses a short write there (QTBUG-75077), so flush first.
    if (file.write(bytes) != bytes.size() || !file.flush())
        return false;
    return file.commit();
}

}  // namespace tavrix::storage
