// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Files read with care: whatever stands at the name, the read neither hangs nor grows past its
// bound, and a link leads to a file only where that file's rule lets it.

#include "storage/CarefulFile.h"

#include "RecordsTestSupport.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace tavrix::storage {

namespace {

// Puts each kind of thing that can stand at a name before two ways of reading: a TCarefulFile
// inside an opened folder and ReadCarefully by path. Each case makes its entry in a fresh
// temporary folder, then both readers run twice, first refusing links and then following them.
// Both must report the failure the table expects, and give either the whole content or nothing.
// The bound goes to both readers, and the case that is too large is sized from it: 17 bytes
// against 16.
constexpr uint64_t Bound = 16;

TEST(CarefulFile, ReadsOnlyARegularFileWithinItsBoundAndALinkOnlyWhereAllowed)
{
    const struct {
        const char* What;
        // Puts the entry at `at` and tells whether that worked. `regular` is a file that already
        // stands in the same folder, there as a target for a link; the "missing" case makes
        // nothing and so gives true.
        bool (*Make)(const QString& at, const QString& regular);
        // With links refused, each link case expects Open whatever the link leads to; only when
        // links are followed does the target decide the result.
        TReadFailure Refusing;
        TReadFailure Following;
    } cases[] = {
        {"a regular file", [](const QString& at, const QString&) { return WriteBytes(at, "sound"); },
         TReadFailure::None, TReadFailure::None},
        {"a link to a regular file", [](const QString& at, const QString& regular) { return QFile::link(regular, at); },
         TReadFailure::Open, TReadFailure::None},
        {"a link to zeros", [](const QString& at, const QString&) { return QFile::link("/dev/zero", at); },
         TReadFailure::Open, TReadFailure::NotRegular},
        {"a link to nothing", [](const QString& at, const QString&) { return QFile::link(at + ".gone", at); },
         TReadFailure::Open, TReadFailure::Open},
        // Opening a pipe for reading would otherwise wait for a writer that never comes.
        {"a pipe",
         [](const QString& at, const QString&) { return ::mkfifo(QFile::encodeName(at).constData(), 0644) == 0; },
         TReadFailure::NotRegular, TReadFailure::NotRegular},
        {"a folder", [](const QString& at, const QString&) { return QDir().mkdir(at); }, TReadFailure::NotRegular,
         TReadFailure::NotRegular},
        {"missing", [](const QString&, const QString&) { return true; }, TReadFailure::Open, TReadFailure::Open},
        {"a byte over the bound",
         [](const QString& at, const QString&) { return WriteBytes(at, QByteArray(Bound + 1, 'x')); },
         TReadFailure::TooLarge, TReadFailure::TooLarge},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        QTemporaryDir dir;
        const QString regular = dir.filePath("regular");
        ASSERT_TRUE(WriteBytes(regular, "sound"));
        const QString at = dir.filePath("file");
        ASSERT_TRUE(c.Make(at, regular));
        const TOpenFolder folder = TOpenFolder::Open(dir.path(), false);
        for (const TLinks links : {TLinks::Refuse, TLinks::Follow}) {
            SCOPED_TRACE(links == TLinks::Refuse ? "refusing links" : "following links");
            const TReadFailure expected = links == TLinks::Refuse ? c.Refusing : c.Following;
            TCarefulFile inFolder(folder, "file", links, Bound);
            EXPECT_EQ(int(inFolder.Failure()), int(expected)) << inFolder.ErrorText();
            // ReadAtMost is called even after a failure and must then give nothing. The 17-byte
            // file must not count as open, since its content is not "sound".
            EXPECT_EQ(inFolder.IsOpen() ? "sound" : "", inFolder.ReadAtMost(Bound).toStdString());

            const TFileBytes byPath = ReadCarefully(QFile::encodeName(at).toStdString(), links, Bound);
            EXPECT_EQ(int(byPath.Failure), int(expected)) << byPath.ErrorText;
            EXPECT_EQ(byPath.Bytes, byPath.IsRead() ? QByteArray("sound") : QByteArray());
            // A result holds either a finished read or an error text, never both and never
            // neither.
            EXPECT_EQ(byPath.IsRead(), byPath.ErrorText.empty());
        }
    }
}

}  // namespace

}  // namespace tavrix::storage
