// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Where the game finds its sounds and keeps rec.dat. A folder Muzik beside the program (the
// build tree, a portable copy) means both live beside it, as they always have. Otherwise the
// game is installed: the sounds come from the installation's data folder, found from the
// program's own folder so that the installed tree can be moved, and rec.dat lives in the
// user's data folder. The working folder never matters.

#include <QString>

namespace tavrix::storage {

struct TGamePaths {
    // The folder of the effects and of milodiy.mid.
    QString Muzik;
    // The folder of rec.dat; empty when the user has no data folder, so that records are kept
    // for the run only.
    QString RecordsFolder;

    bool operator==(const TGamePaths&) const = default;
};

// programFolder: the folder that holds the program; installedData: the data folder of an
// installation, relative to programFolder; userData: the user's data folder for the game.
TGamePaths FindGamePaths(const QString& programFolder, const QString& installedData, const QString& userData);

// The paths of the running program, from its own location and the user's data folder
// (UserDataFolder). Needs the application object.
TGamePaths GamePathsOfThisProgram();

// Muzik and rec.dat of the working folder, for the tests and tools that run the windows in a
// folder of their own.
TGamePaths WorkingFolderPaths();

}  // namespace tavrix::storage
