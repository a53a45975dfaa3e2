// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// rec.dat: both records with no header, little-endian 32-bit numbers, each name as its
// length counting a terminating zero, then its Windows-1251 bytes and the zero.

#include "storage/FileSave.h"
#include "storage/OpenFolder.h"
#include "storage/RecordTable.h"
#include "storage/SaveResult.h"

#include <QByteArray>
#include <QString>

namespace tavrix::storage {

inline constexpr const char* RecordsFileName = "rec.dat";
// Where a damaged records file is kept when a save replaces it.
inline constexpr const char* DamagedRecordsFileName = "rec.dat.damaged";
// A name and its terminating zero pass through a buffer of this size.
inline constexpr int NameBufferSize = 20;
inline constexpr int MaxNameBytes = NameBufferSize - 1;
inline constexpr int MaxRecordsFileSize = 24 + 2 * NameBufferSize;

// How the bytes of a records file read.
enum class TRecordsShape {
    // Every field, and nothing after the last.
    Whole,
    // The bytes end before the last field: the fields not read keep their values.
    EndsEarly,
    // A name length outside 1 to 20 stopped the reading, or bytes follow the last field.
    Damaged,
};

// What a name becomes in the file: cut at a zero character and to what the buffer holds besides
// the terminating zero, so that the file reads back as written.
QByteArray StoredName(const QString& name);

QByteArray RecordsToBytes(const TRecordTable& table);
TRecordsShape RecordsFromBytes(TRecordTable& table, const QByteArray& bytes);

enum class TRecordsState {
    Missing,
    // A link, a folder, a pipe or a device: neither read nor replaced.
    NotARegularFile,
    // A regular file that cannot be opened or read.
    Unreadable,
    // Read as far as it makes sense; see TRecordsShape::Damaged.
    Damaged,
    Read,
};

struct TRecordsRead {
    TRecordsState State = TRecordsState::Missing;
    // Empty names and zeros, then whatever the file holds as far as it reads.
    TRecordTable Table;
    // What was read, at most MaxRecordsFileSize + 1 bytes.
    QByteArray Bytes;
    // The errno of an unreadable file.
    int Error = 0;

    // What a save must move aside before it replaces the file.
    bool IsDamaged() const { return State == TRecordsState::Unreadable || State == TRecordsState::Damaged; }
};

// Reads `fileName` of `folder` without following a link, without waiting on a pipe and no
// further than a records file can reach.
TRecordsRead ReadRecordsFile(const TOpenFolder& folder, const QString& fileName = QLatin1String(RecordsFileName));

// Reads the file at `path` into `table`, as far as it reads; anything but a regular file that
// can be read (a link, a folder, a pipe) leaves the table as it is.
void LoadRecords(TRecordTable& table, const QString& path);

// Writes the whole table over the file at `path` as ReplaceWholeFile does, holding the lock of
// its folder: the file is replaced whole or not at all, and a failed save keeps the old file and
// tells why.
TSaveResult SaveRecords(const TRecordTable& table, const QString& path, const TDiskSync& sync = {});

}  // namespace tavrix::storage
