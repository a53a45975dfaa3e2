// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/pacing/PacingOptions.h"

#include <QRegularExpression>

#include <cmath>

namespace tavrix::pacing {

namespace {

const QString SecondsOption = QStringLiteral("seconds");
const QString OnDisplayOption = QStringLiteral("on-display");
const QString ScreenOption = QStringLiteral("screen");
const QString ScaleOption = QStringLiteral("scale");
const QString WindowOption = QStringLiteral("window");
// As large as a screen of today gets, and more.
constexpr int LargestScreenSide = 16384;
// Far below what a timer's int of milliseconds holds.
constexpr double LongestSeconds = 3600;

const char* Description =
    "Plays a game in the real game window, on the offscreen platform or with --on-display on the X\n"
    "display in DISPLAY, with the player kept invulnerable so that the game goes on, and prints one line:\n"
    "  ticks_per_sec=N interval_p50_ms=N interval_p99_ms=N cpu_percent=N wakeups_per_sec=N\n"
    "  presented_px_per_tick=N threads=N\n"
    "A tick is counted when the play field paints a newly presented picture while the tick timer runs.\n"
    "Intervals are taken only between two ticks of one run of the tick timer: a cleared level\n"
    "stops and restarts it on purpose, so the gap across it is left out. ticks_per_sec is the\n"
    "number of intervals over their sum; the percentiles are by nearest rank, in milliseconds.\n"
    "The costs are over the wall time of the measurement, which starts when the new game begins:\n"
    "cpu_percent is the process's user and system time (all threads) in percent of one core;\n"
    "wakeups_per_sec the main thread's voluntary context switches per second; presented_px_per_tick\n"
    "the pixels the play field handed to the screen per presented picture; threads the process's\n"
    "threads at the end. Sound effects are silent and the music player a fake.\n"
    "Exit status 0 when 64 ticks/s hold within 1% and the 99th percentile is within 2 ms of\n"
    "15.625 ms, whatever the costs; 1 when not; 2 on a wrong command line.\n"
    "--screen gives the offscreen screen a size, --scale the game window a scale and --window an\n"
    "ordinary window of its own, as the game's --scale and --window; tools/pacing/scale_cost.sh\n"
    "compares the costs of the scales and of the two modes.";

}  // namespace

void DescribeOptions(QCommandLineParser& parser)
{
    parser.setApplicationDescription(QString::fromLatin1(Description));
    parser.addHelpOption();
    parser.addOption({SecondsOption, QStringLiteral("Measure for <N> seconds (default 10, at most 3600)."),
                      QStringLiteral("N"), QStringLiteral("10")});
    parser.addOption({OnDisplayOption, QStringLiteral("Play on the X display in DISPLAY, not offscreen.")});
    parser.addOption({ScreenOption, QStringLiteral("An offscreen screen of <W>x<H> pixels (default the platform's)."),
                      QStringLiteral("WxH")});
    parser.addOption({ScaleOption, QStringLiteral("The game window's scale: auto (default) or 1 to 8, as the game's."),
                      QStringLiteral("N"), QStringLiteral("auto")});
    parser.addOption({WindowOption, QStringLiteral("The game in an ordinary window, not over the whole screen.")});
}

std::optional<TPacingOptions> ReadOptions(QCommandLineParser& parser, const QStringList& arguments, QString& error)
{
    if (!parser.parse(arguments)) {
        error = parser.errorText();
        return std::nullopt;
    }
    if (!parser.positionalArguments().isEmpty()) {
        error = QStringLiteral("Unexpected argument: %1").arg(parser.positionalArguments().first());
        return std::nullopt;
    }
    bool number = false;
    const double seconds = parser.value(SecondsOption).toDouble(&number);
    if (!number || !std::isfinite(seconds) || seconds * 1000 < 0.5 || seconds > LongestSeconds) {
        error = QStringLiteral("--seconds wants a number of seconds above 0 and at most 3600, not \"%1\"")
                    .arg(parser.value(SecondsOption));
        return std::nullopt;
    }
    TPacingOptions options;
    options.Length = std::chrono::milliseconds(std::lround(seconds * 1000));
    options.OnDisplay = parser.isSet(OnDisplayOption);
    if (parser.isSet(ScreenOption)) {
        const QRegularExpressionMatch size =
            QRegularExpression(QStringLiteral("^(\\d{1,5})x(\\d{1,5})$")).match(parser.value(ScreenOption));
        options.Screen = size.hasMatch() ? QSize(size.captured(1).toInt(), size.captured(2).toInt()) : QSize();
        if (options.Screen.isEmpty() || options.Screen.width() > LargestScreenSide ||
            options.Screen.height() > LargestScreenSide || options.OnDisplay) {
            error = QStringLiteral("--screen wants an offscreen screen's WxH, each from 1 to %1, not \"%2\"")
                        .arg(LargestScreenSide)
                        .arg(parser.value(ScreenOption));
            return std::nullopt;
        }
    }
    const std::optional<screens::TScaleOption> scale = screens::ParseScaleOption(parser.value(ScaleOption), error);
    if (!scale)
        return std::nullopt;
    options.Scale = *scale;
    options.Mode = parser.isSet(WindowOption) ? screens::TWindowMode::Window : screens::TWindowMode::FullScreen;
    return options;
}

}  // namespace tavrix::pacing
