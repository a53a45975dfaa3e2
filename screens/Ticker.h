// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The menu's credits ticker: a window of 41 characters that runs along a fixed text.

#include <QString>

namespace tavrix::screens {

inline constexpr int TickerWidth = 41;

QString BuildTickerText();

struct TTicker {
    QString TickerText = BuildTickerText();
    int TickerLength = static_cast<int>(TickerText.size());
    int TickerPos = 0;  // 1-based start of the window last shown; 0 before the first step

    // Moves the window one character on and returns the text it shows.
    QString Step();
};

}  // namespace tavrix::screens
