#pragma once

namespace tavrix::screens {
// Who made the game and where to find them.

inline constexpr const char* HomePageAddress = "tavrix.example.org";
inline constexpr const char* ContactMailAddress = "tavrix@example.org";
inline constexpr const char* SecondMailAddress = "team@tavrix.example.org";
inline constexpr const char* DeveloperName = "команда Tavrix";

}  // namespace tavrix::screens
