// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "storage/UserFolders.h"

#include "storage/GamePaths.h"

#include "RecordsTestSupport.h"
#include "SaveFixtures.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <optional>
#include <pwd.h>
#include <unistd.h>

namespace tavrix::storage {

namespace {

// The environment of one case: a variable unset when its value is none.
class TEnvironment {
public:
    // Records the old value of each variable before changing it, so the destructor can put the
    // environment back. Names are kept as bare pointers, so they must outlive the object, as
    // string literals do. List each name once: a second entry for it would save the value the
    // first one had just set.
    TEnvironment(std::initializer_list<std::pair<const char*, std::optional<QString>>> values)
    {
        for (const auto& [name, value] : values) {
            // An unset variable is saved as none and an empty one as empty text, so each comes
            // back as it was.
            Saved.emplace_back(name, qEnvironmentVariableIsSet(name) ? std::optional(qEnvironmentVariable(name))
                                                                     : std::nullopt);
            Set(name, value);
        }
    }
    ~TEnvironment()
    {
        for (const auto& [name, value] : Saved)
            Set(name, value);
    }
    TEnvironment(const TEnvironment&) = delete;
    TEnvironment& operator=(const TEnvironment&) = delete;

private:
    static void Set(const char* name, const std::optional<QString>& value)
    {
        // Empty text still sets the variable; only none removes it. The cases below need both
        // states.
        if (value)
            qputenv(name, QFile::encodeName(*value));
        else
            qunsetenv(name);
    }

    std::vector<std::pair<const char*, std::optional<QString>>> Saved;
};

// Goes by the process's real user id, not HOME, so the answer changes once DropRoot has changed
// the user. Empty when the user has no password entry.
QString PasswordEntryHome()
{
    const passwd* entry = ::getpwuid(::getuid());
    return entry != nullptr ? QDir::cleanPath(QFile::decodeName(entry->pw_dir)) : QString();
}

// `@home`, `@data` and `@cache` stand for folders of the test, `@passwd` for the home of the
// user's password entry.
struct TFolderCase {
    const char* What;
    // None leaves the variable unset, while "" sets it to nothing.
    std::optional<const char*> Home;
    std::optional<const char*> DataHome;
    std::optional<const char*> CacheHome;
    const char* Data;
    const char* Cache;
};

const TFolderCase FolderCases[] = {
    {"a home and no XDG variables", "@home", {}, {}, "@home/.local/share/Tavrix", "@home/.cache/Tavrix"},
    {"absolute XDG folders", "@home", "@data", "@cache", "@data/Tavrix", "@cache/Tavrix"},
    {"XDG folders not made yet are made later", "@home", "@data/new", "@cache/new", "@data/new/Tavrix",
     "@cache/new/Tavrix"},
    {"relative XDG folders are ignored", "@home", "rel", "./cache", "@home/.local/share/Tavrix", "@home/.cache/Tavrix"},
    {"empty XDG folders are ignored", "@home", "", "", "@home/.local/share/Tavrix", "@home/.cache/Tavrix"},
    {"no HOME: the home of the password entry", {}, {}, {}, "@passwd/.local/share/Tavrix", "@passwd/.cache/Tavrix"},
    {"an empty HOME", "", {}, {}, "@passwd/.local/share/Tavrix", "@passwd/.cache/Tavrix"},
    {"a relative HOME", "home", {}, {}, "@passwd/.local/share/Tavrix", "@passwd/.cache/Tavrix"},
    {"a HOME that is not there", "@home/missing", {}, {}, "@passwd/.local/share/Tavrix", "@passwd/.cache/Tavrix"},
    {"HOME at the root of the file system", "/", {}, {}, "@passwd/.local/share/Tavrix", "@passwd/.cache/Tavrix"},
    {"no HOME needed beside absolute XDG folders", {}, "@data", "@cache", "@data/Tavrix", "@cache/Tavrix"},
};

TEST(UserFolders, FollowTheBaseDirectoryRulesFromAUsableHome)
{
    const QString passwd = PasswordEntryHome();
    // Five of the cases fall back to this home, so without it the whole test is skipped.
    if (!IsUsableHome(passwd))
        GTEST_SKIP() << "the password entry's home " << passwd.toStdString() << " is no folder here";
    QTemporaryDir root;
    // Expands the markers and passes none through: "@data/new" becomes the "data/new" path under
    // the temporary root, while "rel" holds no marker and stays relative.
    const auto rooted = [&](std::optional<const char*> value) -> std::optional<QString> {
        if (!value)
            return std::nullopt;
        QString path = QString::fromUtf8(*value);
        path.replace("@home", root.filePath("home"))
            .replace("@data", root.filePath("data"))
            .replace("@cache", root.filePath("cache"))
            .replace("@passwd", passwd);
        return path;
    };
    ASSERT_TRUE(QDir().mkpath(root.filePath("home")));
    const QString start = QDir::currentPath();
    // Relative paths must not come out of the working folder either.
    ASSERT_TRUE(QDir::setCurrent(root.path()));
    // The relative values "home", "rel" and "./cache" now name real folders, so a case that
    // ignores them does so because they are relative, not because they are missing.
    ASSERT_TRUE(QDir().mkpath("home") && QDir().mkpath("rel") && QDir().mkpath("cache"));
    for (const TFolderCase& c : FolderCases) {
        SCOPED_TRACE(c.What);
        // Lives for one pass of the loop, so the old variables are back before the next case saves
        // them.
        const TEnvironment environment{
            {"HOME", rooted(c.Home)}, {"XDG_DATA_HOME", rooted(c.DataHome)}, {"XDG_CACHE_HOME", rooted(c.CacheHome)}};
        EXPECT_EQ(UserDataFolder(), *rooted(c.Data));
        EXPECT_EQ(UserCacheFolder(), *rooted(c.Cache));
    }
    // The working folder belongs to the whole process, and the temporary root is deleted when the
    // test ends.
    ASSERT_TRUE(QDir::setCurrent(start));
}

// A user whose password entry names no folder either (the nobody user's /nonexistent), with no
// HOME: there is no data or cache folder, so the game makes none and its records last for the run.
TEST(UserFolders, AreNoneWithoutAnyHome)
{
    QTemporaryDir data;
    const TChildSave child = InChild([&](TChildSave& report) {
        // Must come before the password entry is read: root's own entry may well name a usable
        // home.
        if (QString why = DropRoot(); !why.isEmpty())
            return why;
        if (IsUsableHome(PasswordEntryHome()))
            return QStringLiteral("the password entry of this user names a usable home");
        qunsetenv("HOME");
        qunsetenv("XDG_DATA_HOME");
        qunsetenv("XDG_CACHE_HOME");
        // QCoreApplication keeps references to argc and argv, so both are declared before it and
        // outlive it.
        int argc = 1;
        char name[] = "tavrix_storage_tests";
        char* argv[] = {name, nullptr};
        const QCoreApplication app(argc, argv);
        // Entries carries these four answers to the parent here, not a folder's file names.
        report.Entries << UserHome() << UserDataFolder() << UserCacheFolder() << GamePathsOfThisProgram().RecordsFolder;
        // An absolute XDG_DATA_HOME is enough with no home at all, which gives the fifth answer.
        qputenv("XDG_DATA_HOME", QFile::encodeName(data.path()));
        report.Entries << UserDataFolder();
        return QString();
    });
    // Checked first, because a child that gave up early has no answers to compare.
    if (!child.Skipped.isEmpty())
        GTEST_SKIP() << child.Skipped.toStdString();
    EXPECT_EQ(child.Entries, (QStringList{"", "", "", "", data.filePath("Tavrix")}));
}

}  // namespace

}  // namespace tavrix::storage
