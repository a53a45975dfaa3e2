// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A file replaced whole, as the records and the tune's cache both are: each kind of file knows
// its own temporaries and nobody else's, and content written piece by piece that stops halfway
// leaves the old file as it was.

#include "storage/WholeFile.h"

#include "storage/FileSave.h"

#include "RecordsTestSupport.h"
#include "SaveFixtures.h"

#include <QSet>
#include <QTemporaryDir>
#include <cerrno>
#include <gtest/gtest.h>

namespace tavrix::storage {

namespace {

// Each replacement names its temporary anew, and the next one knows every such name for its own.
TEST(TemporaryName, IsAlwaysKnownAgainAndNeverRepeats)
{
    const TWholeFile kinds[] = {
        SavedFile("rec.dat"), SavedFile("last.tvr"),
        TWholeFile("music.cache", "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", 6)};
    for (const TWholeFile& file : kinds) {
        SCOPED_TRACE(file.Name().toStdString());
        QSet<QString> names;
        for (int i = 0; i < 1000; ++i) {
            const QString name = file.NewTemporaryName();
            SCOPED_TRACE(name.toStdString());
            for (const TWholeFile& other : kinds)
                EXPECT_EQ(other.IsTemporaryName(name), &other == &file) << other.Name().toStdString();
            names.insert(name);
        }
        EXPECT_EQ(names.size(), 1000);
    }
}

TEST(ReplaceFile, WritesPieceByPieceAndAStopHalfwayKeepsTheOldFile)
{
    QTemporaryDir dir;
    const TOpenFolder folder = TOpenFolder::Open(dir.path(), false);
    const TWholeFile file = SavedFile("last.tvr");
    const QString path = dir.filePath(file.Name());
    ASSERT_TRUE(WriteBytes(path, "old"));
    const auto pieces = [](int count, bool stop) {
        return [count, stop](TFileOutput& out) {
            for (int i = 0; i < count; ++i)
                if (!out.Write(QByteArray(4096, char('a' + i))))
                    return false;
            return !stop;
        };
    };

    const TReplaceResult stopped = ReplaceFile(folder, file, pieces(3, true));
    EXPECT_EQ(int(stopped.Failed), int(TReplaceStep::Write));
    EXPECT_EQ(stopped.Error, EIO) << "a stop with no error of the system's";
    EXPECT_EQ(ReadBytes(path), QByteArray("old"));
    {
        TFileSizeLimit limit(10000);
        const TReplaceResult cut = ReplaceFile(folder, file, pieces(3, false));
        EXPECT_EQ(int(cut.Failed), int(TReplaceStep::Write));
        EXPECT_EQ(cut.Error, EFBIG);
    }
    EXPECT_EQ(ReadBytes(path), QByteArray("old"));
    EXPECT_EQ(Entries(dir.path()), QStringList{file.Name()}) << "a temporary stayed";

    ASSERT_TRUE(ReplaceFile(folder, file, pieces(3, false)).IsDone());
    EXPECT_EQ(ReadBytes(path), QByteArray(4096, 'a') + QByteArray(4096, 'b') + QByteArray(4096, 'c'));
    EXPECT_EQ(Entries(dir.path()), QStringList{file.Name()});
}

}  // namespace

}  // namespace tavrix::storage
