/*
 * Builds the Russian message for a failed save. The error value picks a phrase for the reason,
 * which goes into a fixed text together with the path in the platform's own separators. The
 * system's words get a line only when there are any.
 */
#include "storage/SaveResult.h"

#include <QDir>

namespace tavrix::storage {

namespace {

QString Reason(TSaveError error)
{
    // There is no default branch, so a compiler can warn about an enum value without a phrase.
    // None falls through to the empty string.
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
    }
    return QString();
}

}  // namespace

QString SaveFailureText(const TSaveResult& result)
{
    // Both values go in through one arg() call, so a "%1" inside the path stays as it is.
    QString text = QStringLiteral("Рекорд не сохранён: %1.\n\nФайл: %2\n")
                       .arg(Reason(result.Error), QDir::toNativeSeparators(result.Path));
    if (!result.SystemText.isEmpty())
        text += QStringLiteral("Система сообщает: %1\n").arg(result.SystemText);
    text += QStringLiteral("\nРекорд виден в таблице рекордов до выхода из игры; при следующем рекорде игра "
                           "снова попробует сохранить таблицу.");
    return text;
}

}  // namespace tavrix::storage
