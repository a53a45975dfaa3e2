#pragma once
// The command line of tavrix-pacing: how long to measure.

#include <QCommandLineParser>
#include <QString>
#include <QStringList>

#include <chrono>
#include <optional>

namespace tavrix::pacing {

struct TPacingOptions {
    std::chrono::milliseconds Length{10'000};
    // On the display named by DISPLAY, as a player sees it, instead of the offscreen platform.
    bool OnDisplay = false;
};

// Adds the tool's description, --help, --seconds and --on-display to `parser`.
void DescribeOptions(QCommandLineParser& parser);

// The options in `arguments` (the program's name first); nothing, with the reason in `error`,
// when they are wrong. --help is left to the caller.
std::optional<TPacingOptions> ReadOptions(QCommandLineParser& parser, const QStringList& arguments, QString& error);

}  // namespace tavrix::pacing
