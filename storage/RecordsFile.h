#pragma once
// rec.dat: both records with no header, little-endian 32-bit numbers, each name as its
// length counting a terminating zero, then its Windows-1251 bytes and the zero.

#include "storage/RecordTable.h"
#include "storage/SaveResult.h"
#include "storage/WholeFile.h"

#include <QByteArray>
#include <QString>

namespace tavrix::storage {

inline constexpr const char* RecordsFileName = "rec.dat";
// A name and its terminating zero pass through a buffer of this size.
inline constexpr int NameBufferSize = 20;
inline constexpr int MaxNameBytes = NameBufferSize - 1;
inline constexpr int MaxRecordsFileSize = 24 + 2 * NameBufferSize;

QByteArray RecordsToBytes(const TRecordTable& table);
void RecordsFromBytes(TRecordTable& table, const QByteArray& bytes);

// Anything but a regular file (a link, a folder, a pipe), or a file that cannot be read,
// leaves the table as it is.
void LoadRecords(TRecordTable& table, const QString& path);

// Writes the whole table as ReplaceWholeFile does: the file is replaced whole or not at all, and
// a failed save keeps the old file and tells why.
TSaveResult SaveRecords(const TRecordTable& table, const QString& path, const TDiskSync& sync = {});

}  // namespace tavrix::storage
