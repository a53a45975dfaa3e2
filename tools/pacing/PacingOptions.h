// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The command line of tavrix-pacing: how long to measure, where, and at which scale.

#include <QCommandLineParser>
#include <QSize>
#include <QString>
#include <QStringList>

#include <chrono>
#include <optional>

#include "screens/ScaleChoice.h"
#include "screens/WindowMode.h"

namespace tavrix::pacing {

struct TPacingOptions {
    std::chrono::milliseconds Length{10'000};
    // On the display named by DISPLAY, as a player sees it, instead of the offscreen platform.
    bool OnDisplay = false;
    // The offscreen screen's size; empty: the platform's own (800 x 800).
    QSize Screen;
    // The game window's scale, as the game's --scale.
    screens::TScaleOption Scale;
    // Over the whole screen, or in an ordinary window as the game's --window.
    screens::TWindowMode Mode = screens::TWindowMode::FullScreen;
};

// Adds the tool's description, --help, --seconds, --on-display, --screen, --scale and --window to `parser`.
void DescribeOptions(QCommandLineParser& parser);

// The options in `arguments` (the program's name first); nothing, with the reason in `error`,
// when they are wrong. --help is left to the caller.
std::optional<TPacingOptions> ReadOptions(QCommandLineParser& parser, const QStringList& arguments, QString& error);

}  // namespace tavrix::pacing
