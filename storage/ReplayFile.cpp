// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "storage/ReplayFile.h"

#include <QDir>
#include <QFileInfo>
#include <QtEndian>

#include <cerrno>
#include <system_error>
#include <zlib.h>

#include "core/ReplaySteps.h"
#include "storage/CarefulFile.h"
#include "storage/OpenFolder.h"
#include "storage/RecordsFile.h"

namespace tavrix::storage {

namespace {

// Turns a recorded game into the bytes of a replay file and back, matches replays against the
// records table, and words the failures for the player. Reading narrows step by step: size, magic,
// version, declared length, checksum, field ranges, and last the layout of the steps; the first
// check that fails decides the error. LoadReplay only fetches the bytes and leaves their judgement
// to ReplayFromBytes. ReplayToBytes and ReadFields must keep the same fields in the same order,
// and DeclaredSize depends on that layout too.
constexpr char Magic[] = "TAVRIXRP";
constexpr qsizetype MagicSize = 8;
// Where the holder's name begins, after every field of a fixed size.
constexpr qsizetype FixedFields = 58;

// The inner call with a null buffer gives zlib's starting value. On reading, the size has been
// held to MaxReplayFileSize before it is narrowed to uInt.
uint32_t Crc32(const char* data, qsizetype size)
{
    return static_cast<uint32_t>(
        ::crc32(::crc32(0, nullptr, 0), reinterpret_cast<const Bytef*>(data), static_cast<uInt>(size)));
}

class TWriter {
public:
    // The type of the argument sets the width in the file, so callers cast where the field is
    // narrower; a changed type in the replay structures would change the format.
    template <typename T>
    void Put(T value)
    {
        char bytes[sizeof(T)];
        qToLittleEndian(value, bytes);
        Bytes.append(bytes, sizeof(T));
    }
    // The length goes into a single byte, so the text must not exceed 255 bytes; callers cut it
    // well below that.
    void PutText(const QByteArray& text)
    {
        Put(static_cast<uint8_t>(text.size()));
        Bytes.append(text);
    }
    QByteArray Bytes;
};

// Reads fields from the front; once a field runs past the end nothing more is read.
class TReader {
public:
    explicit TReader(const QByteArray& bytes) : Bytes(bytes) {}

    // Gives zero when the field does not fit, so callers can read a run of fields and ask Whole
    // once. With 3 bytes left a 32-bit read gives 0, and a following 8-bit read gives 0 too,
    // although it would fit.
    template <typename T>
    T Get()
    {
        if (!Has(sizeof(T)))
            return T{};
        const T value = qFromLittleEndian<T>(Bytes.constData() + At);
        At += sizeof(T);
        return value;
    }
    QByteArray GetBytes(qsizetype size)
    {
        if (!Has(size))
            return {};
        const QByteArray part = Bytes.mid(At, size);
        At += size;
        return part;
    }
    QByteArray GetText() { return GetBytes(Get<uint8_t>()); }

    bool Whole() const { return !Short; }
    qsizetype Left() const { return Bytes.size() - At; }

private:
    // Once set, Short stays set. Comparing with what is left, rather than adding the size to At,
    // cannot overflow on a huge length, and a length that turned negative in conversion is refused
    // as well.
    bool Has(qsizetype size)
    {
        Short |= size < 0 || Left() < size;
        return !Short;
    }

    // Held by reference: the array must outlive the reader.
    const QByteArray& Bytes;
    qsizetype At = 0;
    bool Short = false;
};

bool IsPace(uint8_t pace)
{
    return pace == 2 || pace == 4 || pace == 8;
}

bool IsPlainText(const QByteArray& text)
{
    // Bytes from 0x80 up are refused whether char is signed or not: they are below 0x20 in the one
    // case and above 0x7e in the other. An empty text passes.
    for (const char c : text)
        if (c < 0x20 || c > 0x7e)
            return false;
    return true;
}

// Whether the steps are laid out as the game records them: the menu's start first, a checkpoint
// right after every 256th tick and nowhere else, and as many ticks as the result tells. So a file
// holds no run of ticks longer than a checkpoint's distance, and a replay's length is bounded by
// its size.
bool StepsAsRecorded(const core::TReplay& replay)
{
    core::TStepReader reader(replay.Steps);
    const std::optional<core::TReplayStep> first = reader.Next();
    if (!first || first->Command != core::TCommand::RequestNewGame)
        return false;
    uint64_t ticks = 0;
    bool checkpointDue = false;
    while (const std::optional<core::TReplayStep> step = reader.Next()) {
        const bool checkpoint = step->Command == core::TCommand::Checkpoint;
        // One comparison refuses both a checkpoint that is not due and any other step where one
        // is.
        if (checkpoint != checkpointDue)
            return false;
        checkpointDue = false;
        if (step->Command != core::TCommand::Ticks)
            continue;
        // With 256 ticks between checkpoints, 200 ticks played leave 56: a step of 56 makes a
        // checkpoint due, a step of 57 is refused. At exactly 256 the remainder is 0 and the full
        // 256 are allowed again.
        const uint64_t toCheckpoint = core::CheckpointTicks - ticks % core::CheckpointTicks;
        if (step->Value > toCheckpoint)
            return false;
        ticks += step->Value;
        checkpointDue = step->Value == toCheckpoint;
    }
    // The loop also ends when a step cannot be read, hence the question to the reader. A game that
    // stops right on a checkpoint's tick must still have that checkpoint.
    return !reader.Failed() && !checkpointDue && ticks == replay.Result.Ticks;
}

// The size the fields of `bytes` give the file, or nothing when it ends before they are told.
std::optional<qsizetype> DeclaredSize(const QByteArray& bytes)
{
    TReader in(bytes);
    in.GetBytes(FixedFields);
    in.GetText();
    in.GetText();
    const auto steps = in.Get<uint32_t>();
    if (!in.Whole())
        return std::nullopt;
    // What has been read so far, the steps and the checksum. An empty holder, a 10-byte recorder
    // and 100 bytes of steps give 58 + 1 + 11 + 4 + 100 + 4 = 178. The result may exceed the real
    // size, which is how a cut file shows.
    return bytes.size() - in.Left() + static_cast<qsizetype>(steps) + 4;
}

QString SystemText(int code)
{
    return code == 0 ? QString() : QString::fromLocal8Bit(std::system_category().message(code));
}

TReplayRead Refused(TReplayFileError error, QString detail = {})
{
    return {std::nullopt, error, std::move(detail)};
}

// The fields after the magic and the version, of a file whose checksum holds.
TReplayRead ReadFields(const QByteArray& body)
{
    TReader in(body);
    in.GetBytes(MagicSize + 2);
    TReplayFile file;
    core::TReplay& r = file.Replay;
    const auto end = in.Get<uint8_t>();
    const auto playerPace = in.Get<uint8_t>();
    const auto guardPace = in.Get<uint8_t>();
    const auto easy = in.Get<uint8_t>();
    r.Start.Random.Seed = in.Get<uint32_t>();
    r.Start.Random.Draws = in.Get<uint64_t>();
    r.Start.BlinkCounter = in.Get<int32_t>();
    r.Result.LevelsPassed = in.Get<int32_t>();
    r.Result.Score = in.Get<int32_t>();
    r.Result.Lives = in.Get<int32_t>();
    r.Result.Ticks = in.Get<uint64_t>();
    r.Result.StateHash = in.Get<uint64_t>();
    file.Holder = in.GetText();
    file.Recorder = in.GetText();
    const auto stepBytes = in.Get<uint32_t>();
    const QByteArray steps = in.GetBytes(stepBytes);
    // DeclaredSize lets a longer file through, so bytes after the steps are refused here even when
    // the checksum covers them.
    if (!in.Whole() || in.Left() != 0)
        return Refused(TReplayFileError::Unplayable);
    // A matching checksum does not prove sensible values, so the raw bytes are checked before they
    // become an enum or settings.
    if ((end != 1 && end != 2) || !IsPace(playerPace) || !IsPace(guardPace) || easy > 1 ||
        r.Start.Random.Draws > core::MaxRestoredDraws || r.Start.BlinkCounter < 1 ||
        r.Start.BlinkCounter > core::BlinkCounterReset || r.Result.LevelsPassed < 0 || r.Result.Score < 0 ||
        r.Result.Lives < -1 || file.Holder.size() > MaxNameBytes || file.Holder.contains('\0') ||
        file.Recorder.size() > MaxRecorderBytes || !IsPlainText(file.Recorder))
        return Refused(TReplayFileError::Unplayable);
    r.Result.End = static_cast<core::TGameEnd>(end);
    r.Start.Settings = {playerPace, guardPace, easy == 1};
    r.Steps.assign(steps.begin(), steps.end());
    if (!StepsAsRecorded(r))
        return Refused(TReplayFileError::Unplayable);
    return {std::move(file), TReplayFileError::None, {}};
}

QString Why(const TReplayRead& read)
{
    switch (read.Error) {
    case TReplayFileError::None: break;
    case TReplayFileError::NotARegularFile: return QStringLiteral("это не обычный файл");
    case TReplayFileError::CannotRead:
        return read.Detail.isEmpty() ? QStringLiteral("файл не удалось прочитать")
                                     : QStringLiteral("файл не удалось прочитать (%1)").arg(read.Detail);
    case TReplayFileError::TooLarge: return QStringLiteral("файл слишком велик для повтора");
    case TReplayFileError::NotAReplay: return QStringLiteral("это не повтор игры Tavrix");
    case TReplayFileError::LaterVersion:
        return QStringLiteral("повтор записан более новой версией игры (формат %1, а эта версия знает формат %2)")
            .arg(read.Detail)
            .arg(ReplayFormatVersion);
    case TReplayFileError::Truncated: return QStringLiteral("файл обрывается: он записан не целиком");
    case TReplayFileError::Damaged: return QStringLiteral("файл повреждён: контрольная сумма не сходится");
    case TReplayFileError::Unplayable: return QStringLiteral("в файле то, чего игра не записывает");
    }
    return QString();
}

}  // namespace

QByteArray ReplayToBytes(const TReplayFile& file)
{
    const core::TReplay& r = file.Replay;
    TWriter out;
    out.Bytes.append(Magic, MagicSize);
    out.Put(ReplayFormatVersion);
    out.Put(static_cast<uint8_t>(r.Result.End));
    out.Put(static_cast<uint8_t>(r.Start.Settings.PlayerPace));
    out.Put(static_cast<uint8_t>(r.Start.Settings.GuardPace));
    out.Put(static_cast<uint8_t>(r.Start.Settings.Easy));
    out.Put(r.Start.Random.Seed);
    out.Put(r.Start.Random.Draws);
    out.Put(r.Start.BlinkCounter);
    out.Put(r.Result.LevelsPassed);
    out.Put(r.Result.Score);
    out.Put(r.Result.Lives);
    out.Put(r.Result.Ticks);
    out.Put(r.Result.StateHash);
    // Cut to what ReadFields accepts; a longer name would make a file that the game itself
    // refuses.
    out.PutText(file.Holder.left(MaxNameBytes));
    out.PutText(file.Recorder.left(MaxRecorderBytes));
    out.Put(static_cast<uint32_t>(r.Steps.size()));
    out.Bytes.append(reinterpret_cast<const char*>(r.Steps.data()), static_cast<qsizetype>(r.Steps.size()));
    // Comes last: the sum is computed over all the bytes before it and only then appended.
    out.Put(Crc32(out.Bytes.constData(), out.Bytes.size()));
    return out.Bytes;
}

TReplayRead ReplayFromBytes(const QByteArray& bytes)
{
    if (bytes.size() > MaxReplayFileSize)
        return Refused(TReplayFileError::TooLarge);
    const QByteArray magic = QByteArray::fromRawData(Magic, MagicSize);
    // Asked this way round so that a short file is compared by what it has: "TAVR" or an empty
    // file goes on to be called truncated, while "TAVX" is no replay.
    if (!magic.startsWith(bytes.left(MagicSize)))
        return Refused(TReplayFileError::NotAReplay);
    if (bytes.size() < MagicSize + 2)
        return Refused(TReplayFileError::Truncated);
    const auto version = qFromLittleEndian<uint16_t>(bytes.constData() + MagicSize);
    // Settled before anything further is read, since a later format may lay out its fields and
    // checksum differently.
    if (version > ReplayFormatVersion)
        return Refused(TReplayFileError::LaterVersion, QString::number(version));
    if (version != ReplayFormatVersion)
        return Refused(TReplayFileError::NotAReplay);
    const std::optional<qsizetype> size = DeclaredSize(bytes);
    // Asked before the checksum, which a cut file would nearly always fail too, so that the player
    // hears the more exact reason.
    if (!size || *size > bytes.size())
        return Refused(TReplayFileError::Truncated);
    // Not negative: the declared size is at least 58 + 1 + 1 + 4 + 4 = 68 bytes, and the file is
    // no shorter.
    const qsizetype body = bytes.size() - 4;
    if (Crc32(bytes.constData(), body) != qFromLittleEndian<uint32_t>(bytes.constData() + body))
        return Refused(TReplayFileError::Damaged);
    return ReadFields(bytes.left(body));
}

TReplayRead LoadReplay(const QString& path)
{
    const QFileInfo info(path);
    const TOpenFolder folder = TOpenFolder::Open(info.absolutePath(), false);
    if (!folder.IsOpen())
        return Refused(TReplayFileError::CannotRead,
                       folder.Error() == ENOENT ? QStringLiteral("его нет") : SystemText(folder.Error()));
    // As the records beside it: never through a link, never past a bound.
    TCarefulFile file(folder, info.fileName(), TLinks::Refuse, MaxReplayFileSize);
    QByteArray bytes;
    if (file.IsOpen())
        bytes = file.ReadAtMost(MaxReplayFileSize + 1);
    switch (file.Failure()) {
    case TReadFailure::None: break;
    case TReadFailure::Open:
        if (file.Error() == ENOENT)
            return Refused(TReplayFileError::CannotRead, QStringLiteral("его нет"));
        // The system's answer when the path is a link that may not be followed.
        if (file.Error() == ELOOP)
            return Refused(TReplayFileError::NotARegularFile);
        return Refused(TReplayFileError::CannotRead, SystemText(file.Error()));
    case TReadFailure::NotRegular: return Refused(TReplayFileError::NotARegularFile);
    case TReadFailure::TooLarge: return Refused(TReplayFileError::TooLarge);
    case TReadFailure::Read: return Refused(TReplayFileError::CannotRead, SystemText(file.Error()));
    }
    return ReplayFromBytes(bytes);
}

QString ReplayReadFailureText(const TReplayRead& read, const QString& path)
{
    // Both texts go in with one call, so a %1 or %2 inside the path or the reason is not taken for
    // a placeholder.
    return QStringLiteral("Повтор не открыт: %1.\n\nФайл: %2").arg(Why(read), QDir::toNativeSeparators(path));
}

namespace {

bool Holds(const TReplayFile& file, const QString& holder, int32_t level, int32_t score)
{
    // The table keeps the level reached, the replay the levels passed: 2 passed matches level 3. A
    // blank table has level 0, which no replay read from a file matches, as its levels passed are
    // never negative.
    return file.Holder == StoredName(holder) && file.Replay.Result.LevelsPassed + 1 == level &&
           file.Replay.Result.Score == score;
}

QString SaveReason(TSaveError error)
{
    // Each phrase ends the sentence begun in ReplaySaveFailureText, so it has no capital and no
    // full stop.
    switch (error) {
    case TSaveError::None: break;
    case TSaveError::NotARegularFile: return QStringLiteral("вместо обычного файла там ссылка, папка или устройство");
    case TSaveError::NoFolder: return QStringLiteral("не удалось создать папку для него");
    case TSaveError::FolderNotWritable: return QStringLiteral("в его папку нельзя записывать");
    case TSaveError::FileNotWritable: return QStringLiteral("его файл защищён от записи");
    case TSaveError::ReadOnlyDisk: return QStringLiteral("диск доступен только для чтения");
    case TSaveError::DiskFull: return QStringLiteral("на диске нет места");
    case TSaveError::WriteFailed: return QStringLiteral("не удалось записать файл на диск");
    case TSaveError::ReplaceFailed: return QStringLiteral("не удалось заменить старый файл новым");
    case TSaveError::LockFailed: return QStringLiteral("не удалось занять файл блокировки папки рекордов");
    case TSaveError::Busy: return QStringLiteral("папка рекордов занята другой копией игры и не освобождается");
    case TSaveError::DamagedNotMoved: return QStringLiteral("повреждённый файл не удалось переименовать");
    case TSaveError::NoUserFolder: return QStringLiteral("у пользователя нет домашней папки, где игра его хранит");
    }
    return QString();
}

}  // namespace

QString ReplayResultText(const core::TReplayResult& r)
{
    // The hash is padded with zeros to 16 hexadecimal digits, so equal results print as equal
    // text. Any ending but Left prints as "over".
    return QStringLiteral("levels=%1 score=%2 lives=%3 ticks=%4 end=%5 hash=%6")
        .arg(r.LevelsPassed)
        .arg(r.Score)
        .arg(r.Lives)
        .arg(r.Ticks)
        .arg(r.End == core::TGameEnd::Left ? QStringLiteral("left") : QStringLiteral("over"))
        .arg(r.StateHash, 16, 16, QLatin1Char('0'));
}

bool IsLevelRecordReplay(const TReplayFile& file, const TRecordTable& table)
{
    return Holds(file, table.LevelHolder, table.BestLevel, table.BestLevelScore);
}

bool IsScoreRecordReplay(const TReplayFile& file, const TRecordTable& table)
{
    // The score record is matched with the level reached in that same game, not with the best
    // level, which may be another player's.
    return Holds(file, table.ScoreHolder, table.BestScoreLevel, table.BestScore);
}

QString ReplaySaveFailureText(const QString& what, const TSaveResult& result)
{
    QString text = QStringLiteral("%1 не сохранён: %2.\n").arg(what, SaveReason(result.Error));
    // The path and the system's words are left out when empty, as they are when the user has no
    // folder.
    if (!result.Path.isEmpty())
        text += QStringLiteral("\nФайл: %1").arg(QDir::toNativeSeparators(result.Path));
    if (!result.SystemText.isEmpty())
        text += QStringLiteral("\nСистема сообщает: %1").arg(result.SystemText);
    return text;
}

}  // namespace tavrix::storage
