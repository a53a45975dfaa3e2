#pragma once
// The command line: --help and --version print their text and end the program, --scale sets the
// game window's scale, --window and --fullscreen how it is shown, and anything the game does not
// know ends it with the usage on stderr. Qt's own options (-platform, -display, ...) are taken out
// by the application object before the game reads the rest.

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
};

// `arguments` as QCoreApplication::arguments() gives them, the program first.
TCommandLine ReadCommandLine(const QStringList& arguments);

// True when the arguments ask for the help or the version and nothing else the game does not
// know: these need no display, so the program answers them before it opens one.
bool AsksOnlyForText(const QStringList& arguments);

}  // namespace tavrix::screens
