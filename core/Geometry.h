// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Where things are on the game screen, in pixels: the 800 x 600 play-field picture with its border,
// maze, cells and sprites, and the panels that lie around and over it. The rules, the renderer, the
// game window, the tests and the simulator's layout printout all read this one table.

#include <array>
#include <cstdint>
#include <string_view>

#include "core/Levels.h"

namespace tavrix::core {

inline constexpr int32_t FieldWidth = 800;
inline constexpr int32_t FieldHeight = 600;
inline constexpr int32_t BorderWidth = 8;
inline constexpr int32_t CellSize = 16;
inline constexpr int32_t SpriteSize = 16;
inline constexpr int32_t MazeLeft = 160;
inline constexpr int32_t MazeTop = 80;
inline constexpr int32_t MazeWidth = MapCols * CellSize;
inline constexpr int32_t MazeHeight = MapRows * CellSize;

// Pixel of a cell's top-left corner in the play field.
constexpr int32_t CellX(int32_t col)
{
    return MazeLeft + CellSize * col;
}

constexpr int32_t CellY(int32_t row)
{
    return MazeTop + CellSize * row;
}

// A panel of the game window: its size and its place relative to the play field's top-left corner.
// The game window centres the play field on the screen with truncated halves, and every panel keeps
// these offsets from it on any screen.
struct TPanelPlace {
    std::string_view Name;
    int32_t Width;
    int32_t Height;
    int32_t Left;
    int32_t Top;
};

enum class TPanelId { PPause, Info, PLevel, PSchet, PLive, PInfa, PRis, PRek, PReplay };

inline constexpr std::array<TPanelPlace, 9> PanelPlaces = {{
    {"PPause", 225, 65, 288, 218},   // pause banner, over the maze
    {"info", 496, 23, 152, 567},     // developer credit, above the bottom border
    {"PLevel", 265, 62, 268, 15},    // level, centred above the maze
    {"PSchet", 129, 65, 655, 80},    // score, right of the maze
    {"PLive", 129, 65, 655, 145},    // lives, under the score
    {"PInfa", 734, 27, 33, 410},     // key legend, under the maze
    {"PRis", 150, 113, 8, 8},        // logo, in the top-left corner inside the border
    {"PRek", 289, 113, 256, 244},    // new-record entry, over the middle of the maze
    {"PReplay", 480, 56, 160, 462},  // a replay's banner, under the key legend, shown only while watching
}};

constexpr const TPanelPlace& PlaceOf(TPanelId panel)
{
    return PanelPlaces[static_cast<size_t>(panel)];
}

// The play field's top-left corner on a screen of the given size.
constexpr int32_t FieldLeftOn(int32_t screenWidth)
{
    return screenWidth / 2 - FieldWidth / 2;
}

constexpr int32_t FieldTopOn(int32_t screenHeight)
{
    return screenHeight / 2 - FieldHeight / 2;
}

}  // namespace tavrix::core
