#include "storage/GamePaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace tavrix::storage {

namespace {

constexpr const char* MuzikFolder = "Muzik";
constexpr const char* RecordsFile = "rec.dat";

QString Under(const QString& folder, const char* name)
{
    return QDir::cleanPath(folder + QLatin1Char('/') + QLatin1String(name));
}

}  // namespace

TGamePaths FindGamePaths(const QString& programFolder, const QString& installedData, const QString& userData)
{
    const QString beside = Under(programFolder, MuzikFolder);
    if (QFileInfo(beside).isDir())
        return {beside, Under(programFolder, RecordsFile)};
    const QString data = QDir::cleanPath(programFolder + QLatin1Char('/') + installedData);
    return {Under(data, MuzikFolder), userData.isEmpty() ? QString() : Under(userData, RecordsFile)};
}

TGamePaths GamePathsOfThisProgram()
{
    return FindGamePaths(QCoreApplication::applicationDirPath(), QStringLiteral(TAVRIX_INSTALLED_DATA),
                         QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
}

TGamePaths WorkingFolderPaths()
{
    return {QLatin1String(MuzikFolder), QLatin1String(RecordsFile)};
}

}  // namespace tavrix::storage
