// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The game's replay files (last.tvr, rec-level.tvr, rec-score.tvr): a recorded game, what it
// reached, and for a record's replay the holder's name as rec.dat stores it. Little-endian:
//
//   offset  size  content
//   0       8     "TAVRIXRP"
//   8       2     format version, 1
//   10      1     how the game ended: 1 over, 2 left with Home
//   11      3     player's pace, guards' pace (2, 4 or 8), easy (0 or 1)
//   14      4     the generator's seed
//   18      8     values drawn from it since, before this game (at most 2^28)
//   26      4     the player's blink counter at the start (1 to 10)
//   30      12    levels passed, score, lives at the end (signed)
//   42      8     ticks played
//   50      8     the hash of the final state
//   58      1+n   the holder's name: n bytes (0 to 19, Windows-1251), none for the last game
//   .       1+m   the version of the program that recorded it: m bytes of ASCII (0 to 32)
//   .       4+k   the commands: k bytes of steps (core/ReplaySteps.h)
//   .       4     CRC-32 (as zlib and PNG compute it) of every byte before it
//
// The reader takes nothing else: a file that is not whole, not a replay, from a later version of
// the format or damaged is refused, and the player told why.

#include <QByteArray>
#include <QString>

#include <optional>

#include "core/Replay.h"
#include "storage/RecordTable.h"
#include "storage/SaveResult.h"

namespace tavrix::storage {

inline constexpr const char* LastReplayFileName = "last.tvr";
inline constexpr const char* LevelReplayFileName = "rec-level.tvr";
inline constexpr const char* ScoreReplayFileName = "rec-score.tvr";
inline constexpr uint16_t ReplayFormatVersion = 1;
// An hour of play takes some tens of kilobytes; no game takes this much.
inline constexpr qsizetype MaxReplayFileSize = 16 * 1024 * 1024;
inline constexpr qsizetype MaxRecorderBytes = 32;

struct TReplayFile {
    core::TReplay Replay;
    // The record holder's name as rec.dat stores it; empty in the last game's file.
    QByteArray Holder;
    // The program that recorded it, such as "Tavrix 1.1".
    QByteArray Recorder;
    bool operator==(const TReplayFile&) const = default;
};

enum class TReplayFileError {
    None,
    NotARegularFile,
    CannotRead,
    TooLarge,
    NotAReplay,
    LaterVersion,
    Truncated,
    Damaged,     // the checksum does not match
    Unplayable,  // whole and undamaged, but holding what no game records
};

struct TReplayRead {
    std::optional<TReplayFile> File;
    TReplayFileError Error = TReplayFileError::None;
    // The format version of a later one; the system's words for a file that could not be read.
    QString Detail;
};

QByteArray ReplayToBytes(const TReplayFile& file);
TReplayRead ReplayFromBytes(const QByteArray& bytes);
// Reads a regular file only, and at most a byte more than a replay may hold.
TReplayRead LoadReplay(const QString& path);

// What the message box says of a file that was refused, in the player's words.
QString ReplayReadFailureText(const TReplayRead& read, const QString& path);

// Whether `file` is the replay of the best-level record of `table`, or of its best-score record:
// the holder's name bytes, the level and the score all agree. A replay whose record has since been
// beaten, here or by another copy of the game, or that was brought from elsewhere, is no record's.
bool IsLevelRecordReplay(const TReplayFile& file, const TRecordTable& table);
bool IsScoreRecordReplay(const TReplayFile& file, const TRecordTable& table);

// "levels=2 score=351 lives=-1 ticks=4120 end=over hash=0123456789abcdef", as the simulator and
// the game's --replay print a result.
QString ReplayResultText(const core::TReplayResult& result);

// What the message box says of a replay that could not be saved: `what` is the replay's own name
// for the player ("Повтор последней игры", "Повтор рекорда").
QString ReplaySaveFailureText(const QString& what, const TSaveResult& result);

}  // namespace tavrix::storage
