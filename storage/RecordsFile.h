#pragma once
// rec.dat: both records with no header, little-endian 32-bit numbers, each name as its
// length counting a terminating zero, then its Windows-1251 bytes and the zero.

#include "storage/RecordTable.h"

#include <QByteArray>
#include <QString>

namespace tavrix::storage {

inline constexpr const char* RecordsFileName = "rec.dat";
// A name and its terminating zero pass through a buffer of this size.
inline constexpr int NameBufferSize = 20;
inline constexpr int MaxRecordsFileSize = 24 + 2 * NameBufferSize;

QByteArray RecordsToBytes(const TRecordTable& table);
void RecordsFromBytes(TRecordTable& table, const QByteArray& bytes);

// A file that cannot be read leaves the table as it is.
void LoadRecords(TRecordTable& table, const QString& path);
// Replaces the file whole or not at all; false when the old file was kept.
bool SaveRecords(const TRecordTable& table, const QString& path);

}  // namespace tavrix::storage
