// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "storage/UserFolders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <pwd.h>
#include <unistd.h>
#include <vector>

namespace tavrix::storage {

namespace {

constexpr const char* GameFolder = "Tavrix";

QString HomeOfPasswordEntry()
{
    const long suggested = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    // sysconf gives -1 when the system names no size, and 16384 bytes are the start then.
    std::vector<char> buffer(suggested > 0 ? size_t(suggested) : 16384);
    passwd entry{};
    passwd* found = nullptr;
    // ERANGE means the entry did not fit, so the buffer doubles and the call is repeated. From
    // 16384 that is at most six doublings, up to 1 MiB.
    while (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == ERANGE && buffer.size() < 1 << 20)
        buffer.resize(buffer.size() * 2);
    // pw_dir points into `buffer`, so it is turned into a QString before the buffer goes. No entry
    // for the user leaves `found` null and gives an empty path.
    return found != nullptr && found->pw_dir != nullptr ? QFile::decodeName(found->pw_dir) : QString();
}

bool IsAbsolute(const QString& path)
{
    return path.startsWith(QLatin1Char('/'));
}

// $variable when it names an absolute folder, else `underHome` in the home; then the game's own folder.
QString GameFolderUnder(const char* variable, const char* underHome)
{
    QString base = qEnvironmentVariable(variable);
    // An unset variable reads as an empty string, which fails this test just as a relative path
    // does. The home is looked up only then.
    if (!IsAbsolute(base)) {
        const QString home = UserHome();
        if (home.isEmpty())
            return {};
        base = home + QLatin1Char('/') + QLatin1String(underHome);
    }
    return QDir::cleanPath(base + QLatin1Char('/') + QLatin1String(GameFolder));
}

}  // namespace

bool IsUsableHome(const QString& path)
{
    // The path is cleaned before the comparison so that "//" or "/tmp/.." is refused as the root
    // too. Testing for an absolute path first keeps isDir from looking in the working folder.
    return IsAbsolute(path) && QDir::cleanPath(path) != QLatin1String("/") && QFileInfo(path).isDir();
}

QString UserHome()
{
    if (const QString home = qEnvironmentVariable("HOME"); IsUsableHome(home))
        return QDir::cleanPath(home);
    if (const QString home = HomeOfPasswordEntry(); IsUsableHome(home))
        return QDir::cleanPath(home);
    return {};
}

QString UserDataFolder()
{
    return GameFolderUnder("XDG_DATA_HOME", ".local/share");
}

QString UserCacheFolder()
{
    return GameFolderUnder("XDG_CACHE_HOME", ".cache");
}

}  // namespace tavrix::storage
