// Tavrix: the command line is read, then start-up creates the six windows in their order and runs
// the message loop until the splash window, the main window, is closed.

#include <QCoreApplication>
#include <QFile>

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "audio/EffectOutput.h"
#include "audio/SdlEffectOutput.h"
#include "audio/SdlMusicPlayer.h"
#include "screens/Application.h"
#include "screens/CommandLine.h"
#include "screens/Fonts.h"
#include "screens/QuitSignals.h"
#include "screens/ScreenFlow.h"
#include "screens/Windows.h"
#include "storage/GamePaths.h"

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

int Play(const TCommandLine& line)
{
    std::atexit(EndWhileWindowsLive);
    const TQuitSignals ending([] { EndProgram(); });
    LoadBundledFonts();
    const storage::TGamePaths paths = storage::GamePathsOfThisProgram();
    audio::TSdlEffectOutput effects(QFile::encodeName(paths.Muzik).toStdString());
    audio::TEffectOutputScope playing(effects);
    const TWindowsScope windows(std::make_unique<audio::TSdlMusicPlayer>(), paths, line.Scale, line.Mode);
    // A signal or a closed splash during start-up has ended the program already.
    return ProgramEnding() ? 0 : QApplication::exec();
}

}  // namespace

int Run(int argc, char** argv)
{
    NameApplication();
    if (AsksOnlyForText(ArgumentsOf(argc, argv))) {
        // The help and the version need no display.
        const QCoreApplication core(argc, argv);
        return Answer(ReadCommandLine(QCoreApplication::arguments()));
    }
    PresentWithoutSharedMemory();
    TApplication app(argc, argv);
    const TCommandLine line = ReadCommandLine(QCoreApplication::arguments());
    if (!line.Play)
        return Answer(line);
    return RunShowingErrors([&line] { return Play(line); });
}

}  // namespace tavrix::screens

int main(int argc, char** argv)
{
    return tavrix::screens::Run(argc, argv);
}
