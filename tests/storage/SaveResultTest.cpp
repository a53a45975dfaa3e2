// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "storage/SaveResult.h"

#include "RecordsTestSupport.h"

#include <QSet>
#include <gtest/gtest.h>

namespace tavrix::storage {

namespace {

const QString Path = "/home/player/.local/share/Tavrix/rec.dat";

QString ReasonLine(const QString& text)
{
    return text.section('\n', 0, 0);
}

// Every failure has words of its own, and each message names the file and what the system said.
TEST(SaveResult, EveryFailureTellsItsReasonThePathAndTheSystemsWords)
{
    const TSaveError errors[] = {
        TSaveError::NotARegularFile, TSaveError::NoFolder, TSaveError::FolderNotWritable, TSaveError::FileNotWritable,
        TSaveError::ReadOnlyDisk,    TSaveError::DiskFull, TSaveError::WriteFailed,       TSaveError::ReplaceFailed,
        TSaveError::LockFailed,      TSaveError::Busy,     TSaveError::DamagedNotMoved};
    QSet<QString> reasons;
    for (const TSaveError error : errors) {
        SCOPED_TRACE(int(error));
        const QString text = SaveFailureText({error, Path, "No space left on device"});
        const QString reason = ReasonLine(text);
        EXPECT_TRUE(reason.startsWith("Рекорд не сохранён: ")) << text.toStdString();
        EXPECT_GT(reason.size(), QString("Рекорд не сохранён: .").size()) << text.toStdString();
        reasons.insert(reason);
        EXPECT_TRUE(text.contains("Файл: " + Path)) << text.toStdString();
        EXPECT_TRUE(text.contains("Система сообщает: No space left on device")) << text.toStdString();
        EXPECT_TRUE(text.contains("снова попробует сохранить")) << text.toStdString();
        EXPECT_FALSE(text.contains("\n\n\n")) << text.toStdString();
    }
    EXPECT_EQ(reasons.size(), qsizetype(std::size(errors)));
    EXPECT_FALSE(SaveFailureText({TSaveError::NotARegularFile, Path, {}}).contains("Система сообщает"));
}

// With no home there is no file to name and no later save to hope for.
TEST(SaveResult, NoHomeTellsThatTheRecordsLastForTheRun)
{
    EXPECT_EQ(SaveFailureText({TSaveError::NoUserFolder, {}, {}}),
              QStringLiteral("Рекорд не сохранён: у пользователя нет домашней папки, где игра хранит рекорды.\n\n"
                             "Рекорды этого запуска видны в таблице рекордов до выхода из игры и не сохраняются; "
                             "об этом игра больше не напоминает."));
}

}  // namespace

}  // namespace tavrix::storage
