// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "storage/GamePaths.h"

#include "RecordsTestSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <vector>

namespace tavrix::storage {

void PrintTo(const TGamePaths& paths, std::ostream* os)
{
    *os << "{Muzik " << paths.Muzik.toStdString() << ", RecordsFolder " << paths.RecordsFolder.toStdString() << '}';
}

namespace {

// One layout of folders under a temporary root: the program lives in `program`, an
// installation's data in `data`, the user's data folder is `user`.
struct TLayout {
    const char* What;
    std::vector<const char*> Folders;
    std::vector<const char*> Files;
    const char* UserData;
    TGamePaths Expected;
};

const TLayout Layouts[] = {
    {"a build tree or a portable copy: sounds and records beside the program",
     {"prefix/bin/Muzik", "prefix/share/tavrix/Muzik"},
     {},
     "user",
     {"prefix/bin/Muzik", "prefix/bin"}},
    {"installed: the data folder found from the program's folder, records in the user's folder",
     {"prefix/bin", "prefix/share/tavrix/Muzik"},
     {},
     "user",
     {"prefix/share/tavrix/Muzik", "user"}},
    {"a file named Muzik beside the program is not the sound folder",
     {"prefix/bin", "prefix/share/tavrix/Muzik"},
     {"prefix/bin/Muzik"},
     "user",
     {"prefix/share/tavrix/Muzik", "user"}},
    {"a rec.dat beside an installed program is not its records",
     {"prefix/bin", "prefix/share/tavrix/Muzik"},
     {"prefix/bin/rec.dat"},
     "user",
     {"prefix/share/tavrix/Muzik", "user"}},
    {"an installation without its data still looks for it there",
     {"prefix/bin"},
     {},
     "user",
     {"prefix/share/tavrix/Muzik", "user"}},
    {"no user data folder: no records file at all",
     {"prefix/bin", "prefix/share/tavrix/Muzik"},
     {},
     "",
     {"prefix/share/tavrix/Muzik", ""}},
};

QString Rooted(const QTemporaryDir& root, const char* path)
{
    return *path == '\0' ? QString() : root.filePath(QString::fromUtf8(path));
}

TEST(GamePaths, FollowTheLayoutBesideTheProgram)
{
    for (const TLayout& c : Layouts) {
        SCOPED_TRACE(c.What);
        QTemporaryDir root;
        for (const char* folder : c.Folders)
            ASSERT_TRUE(QDir().mkpath(root.filePath(QString::fromUtf8(folder))));
        for (const char* file : c.Files) {
            QFile made(root.filePath(QString::fromUtf8(file)));
            ASSERT_TRUE(made.open(QIODevice::WriteOnly));
        }
        const TGamePaths found =
            FindGamePaths(root.filePath("prefix/bin"), "../share/tavrix", Rooted(root, c.UserData));
        EXPECT_EQ(found, (TGamePaths{Rooted(root, c.Expected.Muzik.toUtf8().constData()),
                                     Rooted(root, c.Expected.RecordsFolder.toUtf8().constData())}));
    }
}

// The test program has no Muzik beside it, so it reads as an installed one.
TEST(GamePaths, OfThisProgramAreTheSameFromAnyWorkingFolder)
{
    QTemporaryDir userData;
    QTemporaryDir elsewhere;
    qputenv("XDG_DATA_HOME", QFile::encodeName(userData.path()));
    int argc = 1;
    char name[] = "tavrix_storage_tests";
    char* argv[] = {name, nullptr};
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName("Tavrix");
    const QString start = QDir::currentPath();

    const TGamePaths here = GamePathsOfThisProgram();
    ASSERT_TRUE(QDir::setCurrent(elsewhere.path()));
    const TGamePaths there = GamePathsOfThisProgram();
    ASSERT_TRUE(QDir::setCurrent(start));
    qunsetenv("XDG_DATA_HOME");

    EXPECT_EQ(here, there);
    EXPECT_TRUE(QDir::isAbsolutePath(here.Muzik)) << here.Muzik.toStdString();
    EXPECT_EQ(
        here.Muzik.toStdString(),
        QDir::cleanPath(QCoreApplication::applicationDirPath() + "/" TAVRIX_INSTALLED_DATA "/Muzik").toStdString());
    EXPECT_EQ(here.RecordsFolder.toStdString(), userData.filePath("Tavrix").toStdString());
}

}  // namespace

}  // namespace tavrix::storage
