#pragma once
// rec.dat: both records with no header, little-endian 32-bit numbers, each name as its
// length counting a terminating zero, then its Windows-1251 bytes and the zero.

#include "storage/RecordTable.h"
#include "storage/SaveResult.h"

#include <QByteArray>
#include <QString>
#include <functional>
#include <unistd.h>

namespace tavrix::storage {

inline constexpr const char* RecordsFileName = "rec.dat";
// A name and its terminating zero pass through a buffer of this size.
inline constexpr int NameBufferSize = 20;
inline constexpr int MaxNameBytes = NameBufferSize - 1;
inline constexpr int MaxRecordsFileSize = 24 + 2 * NameBufferSize;

QByteArray RecordsToBytes(const TRecordTable& table);
void RecordsFromBytes(TRecordTable& table, const QByteArray& bytes);

// The two steps that bring a save onto the disk, called with the open file and then with its
// folder; each returns 0, or -1 with errno set. Tests put failing ones in.
struct TDiskSync {
    std::function<int(int fd)> SyncFile = ::fdatasync;
    std::function<int(int fd)> SyncFolder = ::fsync;
};

// Anything but a regular file (a link, a folder, a pipe), or a file that cannot be read,
// leaves the table as it is.
void LoadRecords(TRecordTable& table, const QString& path);

// Replaces the file whole or not at all, making its folder first when it is missing; a failed
// save keeps the old file and tells why. Refuses to write through a link or over anything but a
// regular file, and removes temporaries that an interrupted save left beside the file.
TSaveResult SaveRecords(const TRecordTable& table, const QString& path, const TDiskSync& sync = {});

}  // namespace tavrix::storage
