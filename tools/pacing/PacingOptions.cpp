#include "tools/pacing/PacingOptions.h"

#include <cmath>

namespace tavrix::pacing {

namespace {

const QString SecondsOption = QStringLiteral("seconds");
// Far below what a timer's int of milliseconds holds.
constexpr double LongestSeconds = 3600;

const char* Description = "Plays a game in the real game window on the offscreen platform, with the player kept\n"
                          "invulnerable so that the game goes on, and prints one line:\n"
                          "  ticks_per_sec=N interval_p50_ms=N interval_p99_ms=N cpu_percent=N\n"
                          "A tick is counted when the play field paints a new picture while the tick timer runs.\n"
                          "Intervals are taken only between two ticks of one run of the tick timer: a cleared level\n"
                          "stops and restarts it on purpose, so the gap across it is left out. ticks_per_sec is the\n"
                          "number of intervals over their sum; the percentiles are by nearest rank, in milliseconds.\n"
                          "cpu_percent is the process's user and system time (getrusage, all threads) over the wall\n"
                          "time of the measurement, which starts when the new game begins, in percent of one core.\n"
                          "Exit status 0 when 64 ticks/s hold within 1%, the 99th percentile is within 2 ms of\n"
                          "15.625 ms and cpu is under 5%; 1 when not; 2 on a wrong command line.";

}  // namespace

void DescribeOptions(QCommandLineParser& parser)
{
    parser.setApplicationDescription(QString::fromLatin1(Description));
    parser.addHelpOption();
    parser.addOption({SecondsOption, QStringLiteral("Measure for <N> seconds (default 10, at most 3600)."),
                      QStringLiteral("N"), QStringLiteral("10")});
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
    return options;
}

}  // namespace tavrix::pacing
