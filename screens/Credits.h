// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace tavrix::screens {
// Who made the game and where to find them.

inline constexpr const char* HomePageAddress = "tavrix.example.org";
inline constexpr const char* ContactMailAddress = "tavrix@example.org";
inline constexpr const char* SecondMailAddress = "team@tavrix.example.org";
inline constexpr const char* DeveloperName = "команда Tavrix";

}  // namespace tavrix::screens
