// libFuzzer target for the records reader. Whatever the bytes, reading stays inside them, and
// the table read survives a round trip: written and read again it is the same table, and
// written again the same bytes.

#include "storage/RecordName.h"
#include "storage/RecordsFile.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace tavrix::storage {

namespace {

void CheckRoundTrip(const uint8_t* data, size_t size)
{
    TRecordTable read;
    RecordsFromBytes(read, QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size)));
    if (EncodeName(read.LevelHolder).size() > MaxNameBytes || EncodeName(read.ScoreHolder).size() > MaxNameBytes)
        std::abort();

    const QByteArray written = RecordsToBytes(read);
    if (written.size() > MaxRecordsFileSize)
        std::abort();
    TRecordTable again;
    RecordsFromBytes(again, written);
    if (!(again == read) || RecordsToBytes(again) != written)
        std::abort();
}

}  // namespace

}  // namespace tavrix::storage

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    tavrix::storage::CheckRoundTrip(data, size);
    return 0;
}
