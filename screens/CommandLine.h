// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The command line: --help and --version print their text and end the program, --scale sets the
// game window's scale, --window and --fullscreen how it is shown, --replay a replay file to watch
// once the splash has gone, and anything the game does not
// know ends it with the usage on stderr. The toolkit's own options (-platform, -display, -style,
// ...) and their values are left to the application object, which takes them out itself; the game
// reads the rest before anything needs a display, so that a wrong option is refused on any machine.

#include <QString>
#include <QStringList>

#include "screens/ScaleChoice.h"
#include "screens/WindowMode.h"

namespace tavrix::screens {

// Exit code of a command line the game refuses, as usual for a wrong usage.
inline constexpr int BadUsageExitCode = 2;

struct TCommandLine {
    // Whether the game starts; when not, the program prints Output to stdout and Errors to
    // stderr and ends with ExitCode.
    bool Play = true;
    int ExitCode = 0;
    QString Output;
    QString Errors;
    // The game window's scale: --scale auto (the default) or a factor.
    TScaleOption Scale;
    // Full screen (the default) or a window: the last of --fullscreen and --window given.
    TWindowMode Mode = TWindowMode::FullScreen;
    // --replay FILE: watched in place of the menu; empty for none.
    QString Replay = QString();
};

// `arguments` as the program was given them (or as QCoreApplication::arguments() gives them), the
// program first. The usage line names the program as the application object knows it, so the help
// is read once that object exists.
TCommandLine ReadCommandLine(const QStringList& arguments);

// `arguments` without the toolkit's own options and their values.
QStringList WithoutToolkitOptions(const QStringList& arguments);

}  // namespace tavrix::screens
