#include "screens/CommandLine.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>

#include <optional>

namespace tavrix::screens {

namespace {

struct TParser {
    QCommandLineParser Parser;
    QCommandLineOption Help{{"h", "help"}, "Print this help and exit."};
    QCommandLineOption Version{{"v", "version"}, "Print the version and exit."};
    QCommandLineOption Scale{"scale",
                             "Scale of the game window: auto (the default), the largest at which it fits the screen, "
                             "or a factor from 1 to 8, such as 1.5 or 2; 1 is the window as designed.",
                             "N", "auto"};
    QCommandLineOption Window{"window", "Start in an ordinary window; F11 or Alt+Enter switches to full screen."};
    QCommandLineOption FullScreen{"fullscreen", "Start over the whole screen (the default)."};
    bool Understood = false;
    QString PositionalError;

    explicit TParser(const QStringList& arguments)
    {
        Parser.setApplicationDescription("Tavrix, an arcade maze game: collect the gold in 21 brick mazes and keep "
                                         "away from the skull guards.");
        Parser.addOption(Help);
        Parser.addOption(Version);
        Parser.addOption(Scale);
        Parser.addOption(Window);
        Parser.addOption(FullScreen);
        Understood = Parser.parse(arguments);
        if (Understood && !Parser.positionalArguments().isEmpty()) {
            Understood = false;
            PositionalError = QStringLiteral("Unexpected argument '%1'.").arg(Parser.positionalArguments().first());
        }
    }

    QString ErrorText() const { return PositionalError.isEmpty() ? Parser.errorText() : PositionalError; }

    TWindowMode Mode() const
    {
        TWindowMode mode = TWindowMode::FullScreen;
        for (const QString& name : Parser.optionNames()) {
            if (Window.names().contains(name))
                mode = TWindowMode::Window;
            if (FullScreen.names().contains(name))
                mode = TWindowMode::FullScreen;
        }
        return mode;
    }
};

}  // namespace

TCommandLine ReadCommandLine(const QStringList& arguments)
{
    TParser line(arguments);
    if (!line.Understood)
        return {false, BadUsageExitCode, QString(), line.ErrorText() + "\n\n" + line.Parser.helpText(), {}};
    if (line.Parser.isSet(line.Help))
        return {false, 0, line.Parser.helpText(), QString(), {}};
    if (line.Parser.isSet(line.Version))
        return {false,
                0,
                QCoreApplication::applicationName() + ' ' + QCoreApplication::applicationVersion() + '\n',
                QString(),
                {}};
    QString error;
    const std::optional<TScaleOption> scale = ParseScaleOption(line.Parser.value(line.Scale), error);
    if (!scale)
        return {false, BadUsageExitCode, QString(), error + "\n\n" + line.Parser.helpText(), {}};
    return {true, 0, QString(), QString(), *scale, line.Mode()};
}

bool AsksOnlyForText(const QStringList& arguments)
{
    TParser line(arguments);
    return line.Understood && (line.Parser.isSet(line.Help) || line.Parser.isSet(line.Version));
}

}  // namespace tavrix::screens
