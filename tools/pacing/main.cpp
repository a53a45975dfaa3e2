// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// tavrix-pacing: how steadily the game window ticks and what it costs, measured with the real
// windows on the offscreen platform or on the display, silent effects and a music player that
// makes no sound.
// `tavrix-pacing --help` says what is counted.

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>

#include "audio/FakeMusicPlayer.h"
#include "screens/Application.h"
#include "screens/Fonts.h"
#include "screens/ScreenFlow.h"
#include "tools/pacing/PaceRun.h"
#include "tools/pacing/PacingOptions.h"

namespace tavrix::pacing {

namespace {

// The Qt platform the options ask for; an offscreen screen of another size is described in a file
// in `folder`. Empty when that file cannot be written.
QByteArray Platform(const std::optional<TPacingOptions>& options, const QTemporaryDir& folder)
{
    if (options && options->OnDisplay)
        return "xcb";
    if (!options || options->Screen.isEmpty())
        return "offscreen";
    QFile config(folder.filePath(QStringLiteral("screen.json")));
    if (!config.open(QIODevice::WriteOnly))
        return {};
    config.write(QStringLiteral("{\"screens\": [{\"name\": \"screen\", \"x\": 0, \"y\": 0, \"width\": %1, "
                                "\"height\": %2, \"logicalDpi\": 96, \"logicalBaseDpi\": 96, \"dpr\": 1}]}\n")
                     .arg(options->Screen.width())
                     .arg(options->Screen.height())
                     .toUtf8());
    return "offscreen:configfile=" + QFile::encodeName(config.fileName());
}

}  // namespace

int Run(int argc, char** argv)
{
    // Read before the application exists: the options choose its platform.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    QCommandLineParser parser;
    DescribeOptions(parser);
    QString error;
    const std::optional<TPacingOptions> options = ReadOptions(parser, arguments, error);
    const QTemporaryDir screenFolder;
    const QByteArray platform = Platform(options, screenFolder);
    if (platform.isEmpty()) {
        std::fprintf(stderr, "tavrix-pacing: cannot describe the offscreen screen in %s\n",
                     qUtf8Printable(screenFolder.path()));
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", platform);
    screens::TApplication app(argc, argv);
    if (parser.isSet(QStringLiteral("help")))
        parser.showHelp(0);
    if (!options) {
        std::fprintf(stderr, "tavrix-pacing: %s\n", qUtf8Printable(error));
        return 2;
    }

    screens::LoadBundledFonts();
    // The game window reads the records file from the working folder: an empty one here.
    QTemporaryDir folder;
    QDir::setCurrent(folder.path());
    screens::CreateWindows(std::make_unique<audio::TFakeMusicPlayer>(), storage::WorkingFolderPaths(), options->Scale,
                           options->Mode);
    const TPaceRun run = MeasurePace(options->Length);
    screens::DestroyWindows();

    std::printf("%s\n", FormatFigures(run.Figures).c_str());
    if (!run.Played)
        std::fprintf(stderr, "tavrix-pacing: the game did not last the whole measurement\n");
    return run.Played && MeetsGoals(run.Figures) ? 0 : 1;
}

}  // namespace tavrix::pacing

int main(int argc, char** argv)
{
    return tavrix::pacing::Run(argc, argv);
}
