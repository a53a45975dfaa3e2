// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "storage/ReplayFile.h"

#include "RecordsTestSupport.h"
#include "Resealed.h"

#include "core/Game.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace tavrix::storage {

namespace {

// A real game's recording: 300 ticks with a turn and a pause on the way, then Home.
TReplayFile PlayedFile()
{
    // The layout test looks for these values: the 77 at offset 14, and the 8, 2 and true handed to
    // NewGame as the bytes 08 02 01 at offsets 11 to 13.
    core::TGame game(77);
    game.RequestNewGame();
    game.NewGame({8, 2, true});
    for (int i = 0; i < 300; ++i) {
        // The wanted direction is looked at first so that the turn differs from it: up becomes
        // down, anything else becomes up.
        if (i == 40)
            game.RequestTurn(game.State().Player.WantDir == core::DirUp ? core::DirDown : core::DirUp);
        if (i == 100) {
            game.TogglePause();
            game.TogglePause();
        }
        game.Tick();
    }
    game.AbandonGame();
    EXPECT_TRUE(game.Recording().IsFinished());
    // The 5 bytes of the name and the 10 of the recorder fix the offsets that the tests use behind
    // them: 59 + 5 = 64, 65 + 10 = 75, 75 + 4 = 79.
    return {game.Recording().Replay(), QByteArray("\xc0\xeb\xb8\xed\xe0", 5), "Tavrix 1.1"};
}

// Works on its own copy, so the caller's bytes stay good for the next case. The checksum is made
// right again, or the reader would report damage instead of the changed field. That overwrites the
// last four bytes, so a change there would be lost.
QByteArray WithByte(QByteArray bytes, qsizetype at, char value)
{
    bytes[at] = value;
    return Resealed(bytes);
}

// Reads a little-endian number at any alignment. Nothing checks the range: offset + sizeof(T) must
// not pass the end of the bytes.
template <typename T>
T At(const QByteArray& bytes, qsizetype offset)
{
    return qFromLittleEndian<T>(bytes.constData() + offset);
}

}  // namespace

TEST(ReplayFile, ReadsBackWhatWasWrittenAndWritesTheSameBytesAgain)
{
    const TReplayFile file = PlayedFile();
    const QByteArray bytes = ReplayToBytes(file);
    const TReplayRead read = ReplayFromBytes(bytes);
    ASSERT_EQ(read.Error, TReplayFileError::None);
    // Ends the test if nothing was read, since the lines below dereference File.
    ASSERT_TRUE(read.File);
    EXPECT_EQ(*read.File, file);
    EXPECT_EQ(ReplayToBytes(*read.File), bytes);
}

// Every field where the format's description puts it.
TEST(ReplayFile, LaysTheFieldsOutAsDescribed)
{
    const TReplayFile file = PlayedFile();
    const core::TReplay& r = file.Replay;
    const QByteArray bytes = ReplayToBytes(file);
    EXPECT_EQ(bytes.left(8), QByteArray("TAVRIXRP"));
    EXPECT_EQ(At<uint16_t>(bytes, 8), 1);
    EXPECT_EQ(bytes[10], 2);  // left with Home
    EXPECT_EQ(bytes.mid(11, 3), QByteArray("\x08\x02\x01", 3));
    EXPECT_EQ(At<uint32_t>(bytes, 14), 77u);
    EXPECT_EQ(At<uint64_t>(bytes, 18), r.Start.Random.Draws);
    EXPECT_EQ(At<int32_t>(bytes, 26), r.Start.BlinkCounter);
    EXPECT_EQ(At<int32_t>(bytes, 30), r.Result.LevelsPassed);
    EXPECT_EQ(At<int32_t>(bytes, 34), r.Result.Score);
    EXPECT_EQ(At<int32_t>(bytes, 38), 3);
    EXPECT_EQ(At<uint64_t>(bytes, 42), 300u);
    EXPECT_EQ(At<uint64_t>(bytes, 50), r.Result.StateHash);
    EXPECT_EQ(bytes[58], 5);
    EXPECT_EQ(bytes.mid(59, 5), file.Holder);
    EXPECT_EQ(bytes[64], 10);
    EXPECT_EQ(bytes.mid(65, 10), QByteArray("Tavrix 1.1"));
    const auto steps = At<uint32_t>(bytes, 75);
    EXPECT_EQ(steps, r.Steps.size());
    // The count at 75 is in bytes: the steps start at 75 + 4 = 79, and the four-byte checksum
    // follows them directly.
    EXPECT_EQ(bytes.size(), 79 + qsizetype(steps) + 4);
    EXPECT_EQ(bytes[79], 0x01);  // the menu's start
    // Holds only if the writer stored the CRC-32 of everything before the last four bytes, low
    // byte first.
    EXPECT_EQ(Resealed(bytes), bytes);
}

TEST(ReplayFile, RefusesAnythingElseAndSaysWhy)
{
    const QByteArray good = ReplayToBytes(PlayedFile());
    // Where the steps begin in a file with a name of 5 bytes and a recorder of 10.
    const qsizetype stepsAt = 79;
    // Cases built by WithByte carry a right checksum and must fail on the field itself. Some set
    // one byte of a wider field: 300 ticks are 0x012c, so 45 (0x2d) at offset 42 makes 301, and
    // 0x20 at offset 21, the fourth byte of the draws, stands for 32 * 2^24 = 536870912.
    const struct {
        const char* What;
        QByteArray Bytes;
        TReplayFileError Error;
    } cases[] = {
        {"an empty file", {}, TReplayFileError::Truncated},
        {"the magic alone", "TAVRIXRP", TReplayFileError::Truncated},
        {"a picture", "\x89PNG\r\n\x1a\n....", TReplayFileError::NotAReplay},
        {"rec.dat", QByteArray::fromHex("04000000616263000300000096000000"), TReplayFileError::NotAReplay},
        {"cut in the fixed fields", good.left(40), TReplayFileError::Truncated},
        {"cut in the steps", good.left(good.size() - 10), TReplayFileError::Truncated},
        {"without its checksum", good.left(good.size() - 4), TReplayFileError::Truncated},
        {"a byte of the steps changed",
         [&good] {
             QByteArray b = good;
             // The last four bytes are the checksum, so size - 6 is the last step byte but one.
             // The checksum is left as it was, which is what makes this Damaged.
             b[b.size() - 6] = char(b[b.size() - 6] ^ 0x01);
             return b;
         }(),
         TReplayFileError::Damaged},
        {"a byte more at the end", good + 'x', TReplayFileError::Damaged},
        {"format 2", WithByte(good, 8, 2), TReplayFileError::LaterVersion},
        {"format 0", WithByte(good, 8, 0), TReplayFileError::NotAReplay},
        {"an end of 3", WithByte(good, 10, 3), TReplayFileError::Unplayable},
        {"a pace of 3", WithByte(good, 11, 3), TReplayFileError::Unplayable},
        {"easy of 2", WithByte(good, 13, 2), TReplayFileError::Unplayable},
        {"more draws than can be skipped", WithByte(good, 21, 0x20), TReplayFileError::Unplayable},
        {"a blink counter of 0", WithByte(WithByte(good, 26, 0), 27, 0), TReplayFileError::Unplayable},
        {"a blink counter of 11", WithByte(good, 26, 11), TReplayFileError::Unplayable},
        {"lives of -2",
         WithByte(WithByte(WithByte(WithByte(good, 38, char(0xfe)), 39, char(0xff)), 40, char(0xff)), 41, char(0xff)),
         TReplayFileError::Unplayable},
        {"a tick more than the steps hold", WithByte(good, 42, 45), TReplayFileError::Unplayable},
        {"a holder's name with a zero byte", WithByte(good, 60, 0), TReplayFileError::Unplayable},
        {"a recorder with a control character", WithByte(good, 66, '\n'), TReplayFileError::Unplayable},
        {"steps not begun by the menu's start", WithByte(good, stepsAt, 0x02), TReplayFileError::Unplayable},
        {"a step that is none", WithByte(good, stepsAt + 3, 0x7f), TReplayFileError::Unplayable},
        {"larger than any game", good + QByteArray(MaxReplayFileSize, 'x'), TReplayFileError::TooLarge},
    };
    QStringList texts;
    for (const auto& c : cases) {
        const TReplayRead read = ReplayFromBytes(c.Bytes);
        EXPECT_EQ(read.Error, c.Error) << c.What;
        EXPECT_FALSE(read.File) << c.What;
        const QString text = ReplayReadFailureText(read, "/games/last.tvr");
        EXPECT_TRUE(text.startsWith("Повтор не открыт: ")) << c.What;
        EXPECT_TRUE(text.contains("/games/last.tvr")) << c.What;
        texts << text;
    }
    // The path is the same for each case, so the texts differ by reason: Truncated, NotAReplay,
    // Damaged, LaterVersion, Unplayable and TooLarge make 6. A case with a new reason raises the
    // number.
    texts.removeDuplicates();
    EXPECT_EQ(texts.size(), 6) << "one text for each reason met above";
    EXPECT_TRUE(ReplayReadFailureText(ReplayFromBytes(WithByte(good, 8, 2)), "x").contains("формат 2"));
}

// Checkpoints stand where the game puts them and nowhere else, so that no file holds a run of
// ticks longer than a checkpoint's distance.
TEST(ReplayFile, RefusesStepsLaidOutOtherwiseThanRecorded)
{
    // Swaps the steps and the tick count of a real recording and leaves the rest. The score and
    // state hash then no longer belong to the steps, yet the first case is accepted: reading
    // checks the layout and does not replay the game.
    const auto fileWith = [](const std::vector<core::TReplayStep>& steps, uint64_t ticks) {
        TReplayFile file = PlayedFile();
        file.Replay.Steps.clear();
        for (const core::TReplayStep& step : steps)
            core::AppendStep(file.Replay.Steps, step);
        // Has to equal the sum of the Ticks steps, or a file would be refused for its count and
        // not for its layout.
        file.Replay.Result.Ticks = ticks;
        return ReplayFromBytes(ReplayToBytes(file)).Error;
    };
    using core::TCommand;
    const core::TReplayStep start{TCommand::RequestNewGame}, begin{TCommand::NewGame}, leave{TCommand::AbandonGame};
    const core::TReplayStep checkpoint{TCommand::Checkpoint, 1};
    // A checkpoint is due at 256 ticks: 255 do without one, 256 need one, a run of 257 passes the
    // mark, and one after 5 comes too early.
    EXPECT_EQ(fileWith({start, begin, {TCommand::Ticks, 255}, leave}, 255), TReplayFileError::None);
    EXPECT_EQ(fileWith({start, begin, {TCommand::Ticks, 256}, checkpoint, leave}, 256), TReplayFileError::None);
    EXPECT_EQ(fileWith({start, begin, {TCommand::Ticks, 256}, leave}, 256), TReplayFileError::Unplayable);
    EXPECT_EQ(fileWith({start, begin, {TCommand::Ticks, 257}, checkpoint, leave}, 257), TReplayFileError::Unplayable);
    EXPECT_EQ(fileWith({start, begin, {TCommand::Ticks, 5}, checkpoint, leave}, 5), TReplayFileError::Unplayable);
    // The distance is counted across other steps: 200 ticks, the leaving and 56 more add up to
    // 256.
    EXPECT_EQ(fileWith({start, begin, {TCommand::Ticks, 200}, leave, {TCommand::Ticks, 56}, checkpoint}, 256),
              TReplayFileError::None);
}

TEST(ReplayFile, LoadsOnlyARegularFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("last.tvr");
    const QByteArray bytes = ReplayToBytes(PlayedFile());
    {
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
    }
    const TReplayRead read = LoadReplay(path);
    ASSERT_TRUE(read.File);
    // Plays the game a second time; the two are equal because the same 77 and the same commands
    // give the same recording.
    EXPECT_EQ(*read.File, PlayedFile());

    ASSERT_TRUE(QFile::link(path, dir.filePath("link.tvr")));
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder.tvr"));
    // The link leads to the valid replay just loaded, so it is refused for being a link and not
    // for its contents.
    EXPECT_EQ(LoadReplay(dir.filePath("link.tvr")).Error, TReplayFileError::NotARegularFile);
    EXPECT_EQ(LoadReplay(dir.filePath("folder.tvr")).Error, TReplayFileError::NotARegularFile);
    const TReplayRead missing = LoadReplay(dir.filePath("none.tvr"));
    EXPECT_EQ(missing.Error, TReplayFileError::CannotRead);
    EXPECT_TRUE(ReplayReadFailureText(missing, dir.filePath("none.tvr")).contains("его нет"));
}

}  // namespace tavrix::storage
