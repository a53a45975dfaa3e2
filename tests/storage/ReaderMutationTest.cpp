// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Damaged, truncated and random files thrown at the reader. Each one is read from a
// buffer of exactly its size, so that the sanitizers catch any read past its end.

#include "storage/RecordName.h"
#include "storage/RecordsFile.h"

#include "RecordsTestSupport.h"

#include <QTemporaryDir>
#include <array>
#include <cstring>
#include <gtest/gtest.h>
#include <memory>
#include <random>

namespace tavrix::storage {

namespace {

using TRandom = std::mt19937;

TRecordTable ReadExact(QByteArrayView bytes)
{
    const auto exact = std::make_unique<char[]>(size_t(bytes.size()));
    std::memcpy(exact.get(), bytes.data(), size_t(bytes.size()));
    TRecordTable table;
    RecordsFromBytes(table, QByteArray::fromRawData(exact.get(), bytes.size()));
    return table;
}

int Uniform(TRandom& random, int low, int high)
{
    return std::uniform_int_distribution<int>(low, high)(random);
}

QByteArray RandomBytes(TRandom& random, int size, int low, int high)
{
    QByteArray bytes(size, '\0');
    for (char& byte : bytes)
        byte = char(Uniform(random, low, high));
    return bytes;
}

// Any name a file written by the program can hold: 0 to 19 non-zero bytes.
QString RandomName(TRandom& random)
{
    return DecodeName(RandomBytes(random, Uniform(random, 0, MaxNameBytes), 1, 255));
}

int32_t RandomNumber(TRandom& random)
{
    if (Uniform(random, 0, 1) == 0)
        return Uniform(random, -3, 300);
    return int32_t(random());
}

TRecordTable RandomTable(TRandom& random)
{
    TRecordTable t;
    t.LevelHolder = RandomName(random);
    t.BestLevel = RandomNumber(random);
    t.BestLevelScore = RandomNumber(random);
    t.ScoreHolder = RandomName(random);
    t.BestScoreLevel = RandomNumber(random);
    t.BestScore = RandomNumber(random);
    return t;
}

// The fields of a written table that lie wholly inside its first `size` bytes.
TRecordTable FieldsWithin(const TRecordTable& t, qsizetype size)
{
    const qsizetype l1 = EncodeName(t.LevelHolder).size() + 1;
    const qsizetype l2 = EncodeName(t.ScoreHolder).size() + 1;
    TRecordTable seen;
    if (size >= 4 + l1)
        seen.LevelHolder = t.LevelHolder;
    if (size >= 8 + l1)
        seen.BestLevel = t.BestLevel;
    if (size >= 12 + l1)
        seen.BestLevelScore = t.BestLevelScore;
    if (size >= 16 + l1 + l2)
        seen.ScoreHolder = t.ScoreHolder;
    if (size >= 20 + l1 + l2)
        seen.BestScoreLevel = t.BestScoreLevel;
    if (size >= 24 + l1 + l2)
        seen.BestScore = t.BestScore;
    return seen;
}

void PutNumber(QByteArray& bytes, qsizetype at, int32_t value)
{
    for (int i = 0; i < 4; ++i)
        bytes[at + i] = char(uint32_t(value) >> (8 * i));
}

// What every table the reader gives must hold: names that fit the buffer with their zero, and
// a file written from it that reads back as the same table.
bool IsSoundReading(const TRecordTable& t)
{
    return EncodeName(t.LevelHolder).size() <= MaxNameBytes && EncodeName(t.ScoreHolder).size() <= MaxNameBytes &&
           ReadExact(RecordsToBytes(t)) == t;
}

constexpr int32_t BadLengths[] = {0, -1, NameBufferSize + 1, INT32_MIN, INT32_MAX, 1 << 16};

TEST(ReaderMutation, WrittenFilesReadBackAndDamagedOnesAreReadSafely)
{
    TRandom random(20240611);
    for (int round = 0; round < 400; ++round) {
        const TRecordTable table = RandomTable(random);
        const QByteArray bytes = RecordsToBytes(table);
        const TRecordTable back = ReadExact(bytes);
        ASSERT_EQ(back, table);
        ASSERT_EQ(RecordsToBytes(back), bytes);

        for (qsizetype size = 0; size < bytes.size(); ++size)
            ASSERT_EQ(ReadExact(QByteArrayView(bytes).first(size)), FieldsWithin(table, size)) << size;

        ASSERT_EQ(ReadExact(bytes + RandomBytes(random, Uniform(random, 1, 40), 0, 255)), table);

        const qsizetype secondLength = 12 + EncodeName(table.LevelHolder).size() + 1;
        for (const int32_t bad : BadLengths) {
            QByteArray first = bytes;
            PutNumber(first, 0, bad);
            ASSERT_EQ(ReadExact(first), TRecordTable{}) << bad;

            QByteArray second = bytes;
            PutNumber(second, secondLength, bad);
            ASSERT_EQ(ReadExact(second), FieldsWithin(table, secondLength)) << bad;
        }

        for (int flips = 0; flips < 40; ++flips) {
            QByteArray damaged = bytes;
            for (int bit = Uniform(random, 1, 3); bit > 0; --bit)
                damaged[Uniform(random, 0, int(damaged.size()) - 1)] ^= char(1 << Uniform(random, 0, 7));
            if (Uniform(random, 0, 3) == 0)
                damaged.truncate(Uniform(random, 0, int(damaged.size())));
            ASSERT_TRUE(IsSoundReading(ReadExact(damaged)));
        }
    }
}

TEST(ReaderMutation, RandomBytesAreReadSafely)
{
    TRandom random(7);
    for (int round = 0; round < 20000; ++round) {
        QByteArray bytes = RandomBytes(random, Uniform(random, 0, MaxRecordsFileSize + 16), 0, 255);
        // Plausible lengths now and then, so that reading gets past the first name.
        if (bytes.size() >= 4 && Uniform(random, 0, 1) == 0)
            PutNumber(bytes, 0, Uniform(random, 1, NameBufferSize));
        ASSERT_TRUE(IsSoundReading(ReadExact(bytes)));
    }
}

TEST(ReaderMutation, EveryCutOfTheLargestFileIsLoadedFromDisk)
{
    const TRecordTable table{"ABCDEFGHIJKLMNOPQRS", -7, 1 << 30, "Щщщщщщщщщщщщщщщщщщщ", INT32_MAX, INT32_MIN};
    const QByteArray bytes = RecordsToBytes(table);
    ASSERT_EQ(bytes.size(), MaxRecordsFileSize);

    QTemporaryDir dir;
    const QString path = dir.filePath("rec.dat");
    for (qsizetype size = 0; size <= bytes.size() + 8; ++size) {
        ASSERT_TRUE(WriteBytes(path, (bytes + QByteArray(8, '\xff')).first(size)));
        TRecordTable loaded;
        LoadRecords(loaded, path);
        ASSERT_EQ(loaded, FieldsWithin(table, size)) << size;
    }
}

}  // namespace

}  // namespace tavrix::storage
