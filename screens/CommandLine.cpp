// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screens/CommandLine.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>

#include <functional>
#include <optional>
#include <vector>

namespace tavrix::screens {

namespace {

// One of the game's options beside --help and --version. Read is called when the option is
// given, with its value (empty for a switch); it sets what the option asks for in the line, or
// says why the value is wrong and returns false.
struct TGameOption {
    QCommandLineOption Option;
    std::function<bool(const QString& value, TCommandLine& line, QString& error)> Read;
};

std::vector<TGameOption> GameOptions()
{
    return {
        {QCommandLineOption("scale",
                            "Scale of the game window: auto (the default), the largest at which it fits the screen, "
                            "or a factor from 1 to 8, such as 1.5 or 2; 1 is the window as designed.",
                            "N", "auto"),
         [](const QString& value, TCommandLine& line, QString& error) {
             const std::optional<TScaleOption> scale = ParseScaleOption(value, error);
             if (scale)
                 line.Scale = *scale;
             return scale.has_value();
         }},
        {QCommandLineOption("window", "Start in an ordinary window; F11 or Alt+Enter switches to full screen."),
         [](const QString&, TCommandLine& line, QString&) {
             line.Mode = TWindowMode::Window;
             return true;
         }},
        {QCommandLineOption("fullscreen", "Start over the whole screen (the default)."),
         [](const QString&, TCommandLine& line, QString&) {
             line.Mode = TWindowMode::FullScreen;
             return true;
         }},
        {QCommandLineOption("replay",
                            "Watch the replay FILE (last.tvr, rec-level.tvr, rec-score.tvr or one sent by a friend) "
                            "once the splash has gone, then go on to the menu; its end prints on stdout whether "
                            "it reached its recorded result.",
                            "FILE"),
         [](const QString& value, TCommandLine& line, QString& error) {
             if (value.isEmpty()) {
                 error = QStringLiteral("--replay needs a file.");
                 return false;
             }
             line.Replay = value;
             return true;
         }},
    };
}

// The options of Qt's application object (QGuiApplication, QApplication and the X11 platform),
// with one dash or two, that it takes out of the command line before the program sees it.
const char* const ToolkitOptionsWithValue[] = {
    "platform",
    "platformpluginpath",
    "platformtheme",
    "plugin",
    "qwindowgeometry",
    "qwindowicon",
    "qwindowtitle",
    "session",
    "display",
    "geometry",
    "title",
    "icon",
    "name",
    "visual",
    "ncols",
    "style",
    "stylesheet",
};
const char* const ToolkitSwitches[] = {"reverse", "widgetcount", "nograb", "dograb", "cmap", "sync"};
// Those that carry their value after "=" in the same argument.
const char* const ToolkitOptionsWithAttachedValue[] = {"style=", "stylesheet=", "qmljsdebugger="};

// The option's name without its one or two dashes; empty when `argument` is no option.
QString OptionName(const QString& argument)
{
    if (argument.startsWith(QStringLiteral("--")))
        return argument.mid(2);
    if (argument.startsWith('-'))
        return argument.mid(1);
    return QString();
}

bool IsOneOf(const QString& name, const auto& names)
{
    for (const char* known : names) {
        if (name == QLatin1String(known))
            return true;
    }
    return false;
}

bool StartsWithOneOf(const QString& name, const auto& prefixes)
{
    for (const char* prefix : prefixes) {
        if (name.startsWith(QLatin1String(prefix)))
            return true;
    }
    return false;
}

QString VersionText()
{
    return QCoreApplication::applicationName() + ' ' + QCoreApplication::applicationVersion() +
           "\nCopyright (C) 2026 The Tavrix team\n"
           "License GPLv3+: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>.\n"
           "The pictures and sounds: CC BY-SA 4.0; the typeface Comic Relief: SIL OFL 1.1.\n"
           "This is free software: you are free to change and redistribute it.\n"
           "There is NO WARRANTY, to the extent permitted by law.\n";
}

TCommandLine Refused(const QString& error, const QCommandLineParser& parser)
{
    return {false, BadUsageExitCode, QString(), error + "\n\n" + parser.helpText(), {}};
}

}  // namespace

QStringList WithoutToolkitOptions(const QStringList& arguments)
{
    QStringList kept;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString name = i == 0 ? QString() : OptionName(arguments[i]);
        if (IsOneOf(name, ToolkitOptionsWithValue) && i + 1 < arguments.size())
            ++i;
        else if (!IsOneOf(name, ToolkitSwitches) && !StartsWithOneOf(name, ToolkitOptionsWithAttachedValue))
            kept << arguments[i];
    }
    return kept;
}

TCommandLine ReadCommandLine(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription("Tavrix, an arcade maze game: collect the gold in 21 brick mazes and keep "
                                     "away from the skull guards.");
    const QCommandLineOption help({"h", "help"}, "Print this help and exit.");
    const QCommandLineOption version({"v", "version"}, "Print the version and the licence and exit.");
    parser.addOption(help);
    parser.addOption(version);
    const std::vector<TGameOption> options = GameOptions();
    for (const TGameOption& option : options)
        parser.addOption(option.Option);

    if (!parser.parse(WithoutToolkitOptions(arguments)))
        return Refused(parser.errorText(), parser);
    if (!parser.positionalArguments().isEmpty())
        return Refused(QStringLiteral("Unexpected argument '%1'.").arg(parser.positionalArguments().first()), parser);
    if (parser.isSet(help))
        return {false, 0, parser.helpText(), QString(), {}};
    if (parser.isSet(version))
        return {false, 0, VersionText(), QString(), {}};
    TCommandLine line;
    // In the order given, so that of --window and --fullscreen the last one counts.
    for (const QString& name : parser.optionNames()) {
        for (const TGameOption& option : options) {
            QString error;
            if (option.Option.names().contains(name) && !option.Read(parser.value(option.Option), line, error))
                return Refused(error, parser);
        }
    }
    return line;
}

}  // namespace tavrix::screens
