// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Which scale the windows are drawn at: the game window at the player's choice or at the largest
// that fits the screen or its own window, the splash, the menu, the dialogs and the message boxes
// at the game window's scale for their screen while they stay well inside it.

#include <QSize>
#include <QString>

#include <optional>

namespace tavrix::screens {

// The game window's scale as the command line gives it: "auto" or a factor.
struct TScaleOption {
    bool Auto = true;
    double Factor = 1;
};

inline constexpr double LargestScale = 8;

// `text` as the value of --scale: "auto" or a number from 1 to LargestScale, with a point or a
// comma; nothing, with the reason in `error`, when it is neither.
std::optional<TScaleOption> ParseScaleOption(const QString& text, QString& error);

// The largest scale at which `layout` fits `area`; below 1 when the area is smaller.
double FittingScale(QSize area, QSize layout);

// The game window's scale in `area` (the screen, or the window's own inside): the player's
// factor, or the fitting one.
double GameScale(const TScaleOption& option, QSize area, QSize layout);
double GameScale(const TScaleOption& option, QSize area);

// How much of the screen's height (and width) a window of the front end may take.
inline constexpr double FrontEndShare = 0.8;

// The scale the front end aims at on a screen of `screen` size: the game window's full-screen
// scale there, but never below the design size on its own account.
double FrontEndTarget(const TScaleOption& option, QSize screen);

// The scale of one front-end window `window` pixels large by design: `target`, or the largest at
// which the window takes at most FrontEndShare of `available`, whichever is smaller.
double FrontEndScale(double target, QSize window, QSize available);

// In a window of its own, the game is never laid out smaller than this: the player's factor, else
// the design size, or the scale at which the layout fits `available` when that is smaller.
double LeastWindowScale(const TScaleOption& option, QSize available);

// The scale of a game window when it first leaves the full screen of a `screen` with `available`
// room for windows: the player's factor, else the full-screen scale as long as the window takes
// at most FrontEndShare of the room, and never below the least.
double FirstWindowScale(const TScaleOption& option, QSize screen, QSize available);

}  // namespace tavrix::screens
