// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// How the game window is shown: over the whole screen, as designed, or as an ordinary window
// beside the player's others. F11 and Alt+Enter switch between them.

namespace tavrix::screens {

enum class TWindowMode { FullScreen, Window };

}  // namespace tavrix::screens
