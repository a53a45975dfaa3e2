#include "tools/pacing/PacingOptions.h"

#include <cmath>

namespace tavrix::pacing {

namespace {

const QString SecondsOption = QStringLiteral("seconds");
const QString OnDisplayOption = QStringLiteral("on-display");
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
    "15.625 ms, whatever the costs; 1 when not; 2 on a wrong command line.";

}  // namespace

void DescribeOptions(QCommandLineParser& parser)
{
    parser.setApplicationDescription(QString::fromLatin1(Description));
    parser.addHelpOption();
    parser.addOption({SecondsOption, QStringLiteral("Measure for <N> seconds (default 10, at most 3600)."),
                      QStringLiteral("N"), QStringLiteral("10")});
    parser.addOption({OnDisplayOption, QStringLiteral("Play on the X display in DISPLAY, not offscreen.")});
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
    return options;
}

}  // namespace tavrix::pacing
