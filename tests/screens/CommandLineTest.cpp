// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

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
    {{"--version"},
     false,
     0,
     {"Tavrix " TAVRIX_VERSION "\n", "\nLicense GPLv3+: GNU GPL version 3 or later", "CC BY-SA 4.0", "OFL"},
     {}},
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
    // The toolkit's options are its own: the game reads what is left.
    {{"-platform", "offscreen", "--scale", "2"}, true, 0, {}, {}},
    {{"--display", ":1", "-style=fusion", "-reverse", "-qwindowtitle", "x"}, true, 0, {}, {}},
    {{"-style", "fusion", "--bogus"}, false, BadUsageExitCode, {}, {"Unknown option 'bogus'.", "Usage:"}},
    {{"-display", ":1", "--version"}, false, 0, {"Tavrix " TAVRIX_VERSION "\n"}, {}},
    {{"--help"}, false, 0, {"--window", "--fullscreen", "F11"}, {}},
    {{"--window=yes"}, false, BadUsageExitCode, {}, {"Unexpected value after '--window'.", "Usage:"}},
    {{"--help"}, false, 0, {"--replay <FILE>", "last.tvr"}, {}},
    {{"--replay", "game.tvr"}, true, 0, {}, {}},
    {{"--replay"}, false, BadUsageExitCode, {}, {"Missing value after '--replay'.", "Usage:"}},
    {{"--replay="}, false, BadUsageExitCode, {}, {"--replay needs a file.", "Usage:"}},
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

TEST(CommandLine, AReplayIsWatchedOnlyWhenOneIsNamed)
{
    EXPECT_TRUE(ReadCommandLine({"tavrix"}).Replay.isEmpty());
    EXPECT_EQ(ReadCommandLine({"tavrix", "--replay", "../games/rec-level.tvr"}).Replay, "../games/rec-level.tvr");
    EXPECT_EQ(ReadCommandLine({"tavrix", "--replay=a.tvr", "--window"}).Replay, "a.tvr");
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

// What the application object takes out of the command line itself: the game must neither refuse
// these nor read their values as its own.
TEST(CommandLine, LeavesTheToolkitItsOwnOptions)
{
    const struct {
        QStringList Arguments;
        QStringList Left;
    } cases[] = {
        {{"-platform", "offscreen"}, {}},
        {{"--platform", "xcb", "--scale", "2"}, {"--scale", "2"}},
        {{"-display", ":3", "-style", "fusion", "-stylesheet=a.qss", "-reverse", "-sync"}, {}},
        {{"-geometry", "800x600", "-name", "n", "-title", "t", "-qwindowicon", "i.png"}, {}},
        {{"-style=fusion", "-qmljsdebugger=port:1"}, {}},
        // The value of --scale stays the game's, whatever it looks like.
        {{"--scale", "1.5", "-x"}, {"--scale", "1.5", "-x"}},
        // Not Qt's: kept, for the game to refuse.
        {{"--bogus", "-platformx", "--style-sheet"}, {"--bogus", "-platformx", "--style-sheet"}},
        // Without its value Qt leaves it too.
        {{"--scale", "2", "-display"}, {"--scale", "2", "-display"}},
        // The program's name is never an option.
        {{}, {}},
    };
    for (const auto& c : cases) {
        const QStringList arguments = QStringList{"-display"} + c.Arguments;
        EXPECT_EQ(WithoutToolkitOptions(arguments), QStringList{"-display"} + c.Left)
            << c.Arguments.join(' ').toStdString();
    }
}

}  // namespace

}  // namespace tavrix::screens
