// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "storage/SaveResult.h"

#include <QDir>
#include <cerrno>
#include <system_error>

namespace tavrix::storage {

namespace {

QString Reason(TSaveError error)
{
    switch (error) {
    case TSaveError::None: break;
    case TSaveError::NotARegularFile:
        return QStringLiteral("вместо обычного файла рекордов там ссылка, папка или устройство");
    case TSaveError::NoFolder: return QStringLiteral("не удалось создать папку для файла рекордов");
    case TSaveError::FolderNotWritable: return QStringLiteral("в папку с файлом рекордов нельзя записывать");
    case TSaveError::FileNotWritable: return QStringLiteral("файл рекордов защищён от записи");
    case TSaveError::ReadOnlyDisk: return QStringLiteral("диск доступен только для чтения");
    case TSaveError::DiskFull: return QStringLiteral("на диске нет места");
    case TSaveError::WriteFailed: return QStringLiteral("не удалось записать файл на диск");
    case TSaveError::ReplaceFailed: return QStringLiteral("не удалось заменить старый файл рекордов новым");
    case TSaveError::LockFailed:
        return QStringLiteral("не удалось занять файл блокировки, без которого две копии игры могут "
                              "испортить друг другу рекорды");
    case TSaveError::Busy: return QStringLiteral("файл рекордов занят другой копией игры и не освобождается");
    case TSaveError::DamagedNotMoved:
        return QStringLiteral("повреждённый файл рекордов не удалось переименовать, чтобы сохранить его");
    case TSaveError::NoUserFolder: return QStringLiteral("у пользователя нет домашней папки, где игра хранит рекорды");
    }
    return QString();
}

}  // namespace

// EACCES and EPERM both count against the folder, so FileNotWritable never comes from here unless
// the caller passes it as `otherwise`. A used-up quota (EDQUOT) is told as a full disk, though the
// disk itself may have space left. Any other code returns `otherwise`: ENOENT with WriteFailed
// gives WriteFailed.
TSaveError SaveErrorOf(int code, TSaveError otherwise)
{
    switch (code) {
    case EACCES:
    case EPERM: return TSaveError::FolderNotWritable;
    case EROFS: return TSaveError::ReadOnlyDisk;
    case ENOSPC:
    case EDQUOT: return TSaveError::DiskFull;
    default: return otherwise;
    }
}

TSaveResult FailedSave(TSaveError error, const QString& path, int code)
{
    // Code 0 has to be caught here because the system category has a message for 0 too, and the
    // player would then read words of success under a failure. The message is in the locale's
    // encoding, hence fromLocal8Bit.
    return {error, path, code == 0 ? QString() : QString::fromLocal8Bit(std::system_category().message(code))};
}

QString SaveFailureText(const TSaveResult& result)
{
    // Each known detail adds a line of its own, so with neither a path nor system text the message
    // goes straight from the reason to what happens next.
    QString details;
    if (!result.Path.isEmpty())
        details += QStringLiteral("Файл: %1\n").arg(QDir::toNativeSeparators(result.Path));
    if (!result.SystemText.isEmpty())
        details += QStringLiteral("Система сообщает: %1\n").arg(result.SystemText);
    // NoUserFolder is the one error with no promise of another try. The other errors may pass,
    // such as a full disk, so their text says the next record saves the table again.
    const QString after =
        result.Error == TSaveError::NoUserFolder
            ? QStringLiteral("Рекорды этого запуска видны в таблице рекордов до выхода из игры и не "
                             "сохраняются; об этом игра больше не напоминает.")
            : QStringLiteral("Рекорд виден в таблице рекордов до выхода из игры; при следующем рекорде игра "
                             "снова попробует сохранить таблицу.");
    // Reason's words are lower-case and without a full stop because they land inside this
    // sentence. Its arg() runs before `details` is joined on, so a "%1" in a file name is shown as
    // it is and not filled in.
    return QStringLiteral("Рекорд не сохранён: %1.\n\n").arg(Reason(result.Error)) + details +
           (details.isEmpty() ? QString() : QStringLiteral("\n")) + after;
}

}  // namespace tavrix::storage
