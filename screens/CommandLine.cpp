#include "screens/CommandLine.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>

namespace tavrix::screens {

namespace {

struct TParser {
    QCommandLineParser Parser;
    QCommandLineOption Help{{"h", "help"}, "Print this help and exit."};
    QCommandLineOption Version{{"v", "version"}, "Print the version and exit."};
    bool Understood = false;
    QString PositionalError;

    explicit TParser(const QStringList& arguments)
    {
        Parser.setApplicationDescription("Tavrix, an arcade maze game: collect the gold in 21 brick mazes and keep "
                                         "away from the skull guards.");
        Parser.addOption(Help);
        Parser.addOption(Version);
        Understood = Parser.parse(arguments);
        if (Understood && !Parser.positionalArguments().isEmpty()) {
            Understood = false;
            PositionalError = QStringLiteral("Unexpected argument '%1'.").arg(Parser.positionalArguments().first());
        }
    }

    QString ErrorText() const { return PositionalError.isEmpty() ? Parser.errorText() : PositionalError; }
};

}  // namespace

TCommandLine ReadCommandLine(const QStringList& arguments)
{
    TParser line(arguments);
    if (!line.Understood)
        return {false, BadUsageExitCode, QString(), line.ErrorText() + "\n\n" + line.Parser.helpText()};
    if (line.Parser.isSet(line.Help))
        return {false, 0, line.Parser.helpText(), QString()};
    if (line.Parser.isSet(line.Version))
        return {false, 0, QCoreApplication::applicationName() + ' ' + QCoreApplication::applicationVersion() + '\n',
                QString()};
    return {};
}

bool AsksOnlyForText(const QStringList& arguments)
{
    TParser line(arguments);
    return line.Understood && (line.Parser.isSet(line.Help) || line.Parser.isSet(line.Version));
}

}  // namespace tavrix::screens
