// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Tavrix: the standard streams and the ending signals are seen to first, then the command line is
// read, the display opened, and start-up creates the six windows in their order and runs the
// message loop until the splash window, the main window, is closed.

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>

#include "audio/EffectOutput.h"
#include "audio/SdlEffectOutput.h"
#include "audio/SdlMusicPlayer.h"
#include "screens/Application.h"
#include "screens/CommandLine.h"
#include "screens/Fonts.h"
#include "screens/QuitSignals.h"
#include "screens/ScreenFlow.h"
#include "screens/StandardStreams.h"
#include "screens/Windows.h"
#include "storage/GamePaths.h"
#include "storage/UserFolders.h"

namespace tavrix::screens {

namespace {

QStringList ArgumentsOf(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

// Prints what the command line asks for and gives the program's exit code.
int Answer(const TCommandLine& line)
{
    std::fputs(line.Output.toLocal8Bit().constData(), stdout);
    std::fputs(line.Errors.toLocal8Bit().constData(), stderr);
    return line.ExitCode;
}

// The toolkit ends the program with exit() from inside the message loop when the display goes
// away. The windows must not then be destroyed among the program's statics, after the toolkit's
// own: the program ends at once, as an error ends it.
void EndWhileWindowsLive()
{
    if (!FTavrix)
        return;
    std::fflush(nullptr);
    std::_Exit(ErrorExitCode);
}

int Play(const TCommandLine& line, const TQuitSignals& ending)
{
    std::atexit(EndWhileWindowsLive);
    LoadBundledFonts();
    const storage::TGamePaths paths = storage::GamePathsOfThisProgram();
    audio::TSdlEffectOutput effects(QFile::encodeName(paths.Muzik).toStdString());
    audio::TEffectOutputScope playing(effects);
    // A signal before the windows: the program ends without showing any.
    if (ending.Heard())
        return 0;
    // A file named on the command line is the working folder's.
    if (!line.Replay.isEmpty())
        WatchAfterSplash(QFileInfo(line.Replay).absoluteFilePath());
    const TWindowsScope windows(
        std::make_unique<audio::TSdlMusicPlayer>(audio::TSdlMusicPlayer::DefaultSoundFont, storage::UserCacheFolder()),
        paths, line.Scale, line.Mode);
    // A signal or a closed splash during start-up has ended the program already.
    return ProgramEnding() ? 0 : QApplication::exec();
}

int RunWithSignalsCaught(int argc, char** argv, TQuitSignals& ending)
{
    NameApplication();
    // The game's own options before anything needs a display: a wrong one is refused anywhere.
    const QStringList arguments = ArgumentsOf(argc, argv);
    if (!ReadCommandLine(arguments).Play) {
        // Read again once the application object can name the program in the usage line.
        const QCoreApplication core(argc, argv);
        return Answer(ReadCommandLine(arguments));
    }
    const TCommandLine line = ReadCommandLine(arguments);
    if (ending.Heard())
        return 0;
    const std::unique_ptr<TApplication> app = OpenDisplay(argc, argv);
    if (ending.Heard())
        return 0;
    ending.Listen([] { EndProgram(); });
    return RunShowingErrors([&line, &ending] { return Play(line, ending); });
}

}  // namespace

int Run(int argc, char** argv)
{
    // First of all, before anything opens a file or writes a message.
    OpenClosedStandardStreams();
    IgnoreBrokenPipes();
    try {
        TQuitSignals ending;
        return RunWithSignalsCaught(argc, argv, ending);
    } catch (const std::exception& error) {
        // Only catching the signals can fail this early, before any window could tell of it.
        std::fprintf(stderr, "tavrix: %s\n", error.what());
        return ErrorExitCode;
    }
}

}  // namespace tavrix::screens

int main(int argc, char** argv)
{
    return tavrix::screens::Run(argc, argv);
}
