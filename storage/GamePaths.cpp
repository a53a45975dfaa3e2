// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "storage/GamePaths.h"

#include "storage/UserFolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace tavrix::storage {

namespace {

constexpr const char* MuzikFolder = "Muzik";

QString Under(const QString& folder, const char* name)
{
    return QDir::cleanPath(folder + QLatin1Char('/') + QLatin1String(name));
}

}  // namespace

TGamePaths FindGamePaths(const QString& programFolder, const QString& installedData, const QString& userData)
{
    const QString beside = Under(programFolder, MuzikFolder);
    if (QFileInfo(beside).isDir())
        return {beside, QDir::cleanPath(programFolder)};
    const QString data = QDir::cleanPath(programFolder + QLatin1Char('/') + installedData);
    return {Under(data, MuzikFolder), userData.isEmpty() ? QString() : QDir::cleanPath(userData)};
}

TGamePaths GamePathsOfThisProgram()
{
    return FindGamePaths(QCoreApplication::applicationDirPath(), QStringLiteral(TAVRIX_INSTALLED_DATA),
                         UserDataFolder());
}

TGamePaths WorkingFolderPaths()
{
    return {QLatin1String(MuzikFolder), QStringLiteral(".")};
}

}  // namespace tavrix::storage
