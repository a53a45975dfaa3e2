#include "screens/CommandLine.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

namespace tavrix::screens {

namespace {

struct TLineCase {
    QStringList Arguments;
    bool Play;
    int ExitCode;
    // Each must appear in stdout, resp. stderr; an empty list means that stream stays empty.
    QStringList Output;
    QStringList Errors;
};

const TLineCase LineCases[] = {
    {{}, true, 0, {}, {}},
    {{"--help"}, false, 0, {"Usage:", "--help", "--version", "arcade maze game"}, {}},
    {{"-h"}, false, 0, {"Usage:", "--version"}, {}},
    {{"--version"}, false, 0, {"Tavrix " TAVRIX_VERSION "\n"}, {}},
    {{"-v"}, false, 0, {"Tavrix " TAVRIX_VERSION "\n"}, {}},
    {{"--bogus"}, false, BadUsageExitCode, {}, {"Unknown option 'bogus'.", "Usage:", "--help"}},
    {{"-x", "--help"}, false, BadUsageExitCode, {}, {"Unknown option 'x'.", "Usage:"}},
    {{"--version=2"}, false, BadUsageExitCode, {}, {"Unexpected value after '--version'.", "Usage:"}},
    {{"level5"}, false, BadUsageExitCode, {}, {"Unexpected argument 'level5'.", "Usage:"}},
    {{"--help"}, false, 0, {"--scale <N>", "auto"}, {}},
    {{"--scale", "2"}, true, 0, {}, {}},
    {{"--scale", "0.5"},
     false,
     BadUsageExitCode,
     {},
     {"--scale takes auto or a number from 1 to 8", "'0.5'", "Usage:"}},
    {{"--scale"}, false, BadUsageExitCode, {}, {"Missing value after '--scale'.", "Usage:"}},
    {{"--help"}, false, 0, {"--window", "--fullscreen", "F11"}, {}},
    {{"--window=yes"}, false, BadUsageExitCode, {}, {"Unexpected value after '--window'.", "Usage:"}},
};

TEST(CommandLine, AnswersEachLineAsTheGameShould)
{
    for (const TLineCase& c : LineCases) {
        const QStringList arguments = QStringList{"tavrix"} + c.Arguments;
        SCOPED_TRACE(arguments.join(' ').toStdString());
        const TCommandLine line = ReadCommandLine(arguments);
        EXPECT_EQ(line.Play, c.Play);
        EXPECT_EQ(line.ExitCode, c.ExitCode);
        EXPECT_EQ(line.Output.isEmpty(), c.Output.isEmpty()) << line.Output.toStdString();
        EXPECT_EQ(line.Errors.isEmpty(), c.Errors.isEmpty()) << line.Errors.toStdString();
        for (const QString& text : c.Output)
            EXPECT_TRUE(line.Output.contains(text)) << text.toStdString() << " in " << line.Output.toStdString();
        for (const QString& text : c.Errors)
            EXPECT_TRUE(line.Errors.contains(text)) << text.toStdString() << " in " << line.Errors.toStdString();
    }
}

TEST(CommandLine, ScaleOfTheGameWindowIsAutoUnlessAFactorIsGiven)
{
    const struct {
        QStringList Arguments;
        bool Auto;
        double Factor;
    } cases[] = {
        {{}, true, 1}, {{"--scale", "auto"}, true, 1}, {{"--scale=1.5"}, false, 1.5}, {{"--scale", "3,6"}, false, 3.6}};
    for (const auto& c : cases) {
        const QStringList arguments = QStringList{"tavrix"} + c.Arguments;
        const TCommandLine line = ReadCommandLine(arguments);
        ASSERT_TRUE(line.Play) << arguments.join(' ').toStdString();
        EXPECT_EQ(line.Scale.Auto, c.Auto) << arguments.join(' ').toStdString();
        EXPECT_DOUBLE_EQ(line.Scale.Factor, c.Factor) << arguments.join(' ').toStdString();
    }
}

TEST(CommandLine, TheGameStartsInFullScreenUnlessTheLastChoiceIsAWindow)
{
    const struct {
        QStringList Arguments;
        TWindowMode Mode;
    } cases[] = {
        {{}, TWindowMode::FullScreen},
        {{"--window"}, TWindowMode::Window},
        {{"--fullscreen"}, TWindowMode::FullScreen},
        {{"--window", "--scale", "2"}, TWindowMode::Window},
        {{"--window", "--fullscreen"}, TWindowMode::FullScreen},
        {{"--fullscreen", "--window"}, TWindowMode::Window},
    };
    for (const auto& c : cases) {
        const QStringList arguments = QStringList{"tavrix"} + c.Arguments;
        const TCommandLine line = ReadCommandLine(arguments);
        ASSERT_TRUE(line.Play) << arguments.join(' ').toStdString();
        EXPECT_EQ(line.Mode, c.Mode) << arguments.join(' ').toStdString();
    }
}

// Only the help and the version alone are answered before the display is opened; any other
// option may be one of Qt's own, which the application object takes.
TEST(CommandLine, AnswersWithoutADisplayOnlyHelpAndVersion)
{
    const struct {
        QStringList Arguments;
        bool OnlyText;
    } cases[] = {
        {{"--help"}, true},   {{"-v"}, true},       {{}, false}, {{"-platform", "offscreen", "--version"}, false},
        {{"--bogus"}, false}, {{"x", "-h"}, false},
    };
    for (const auto& c : cases) {
        const QStringList arguments = QStringList{"tavrix"} + c.Arguments;
        EXPECT_EQ(AsksOnlyForText(arguments), c.OnlyText) << arguments.join(' ').toStdString();
    }
}

}  // namespace

}  // namespace tavrix::screens
