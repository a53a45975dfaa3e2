// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The 800 x 600 off-screen picture of the play field and the drawing steps of a tick.

#include <QImage>
#include <QRegion>

#include <array>
#include <bitset>
#include <vector>

#include "core/GameState.h"
#include "core/Geometry.h"
#include "render/RasterOps.h"
#include "render/Sprites.h"

namespace tavrix::render {

struct TPlayFieldPictures {
    QImage ImBit;  // 128 x 64 sprite sheet
    QImage OrnV;   // 16 x 8, top and bottom border
    QImage OrnB;   // 8 x 16, left and right border
};

// The pictures as compiled into the program.
TPlayFieldPictures LoadPlayFieldPictures();

class TPlayField {
public:
    static constexpr int Width = core::FieldWidth;
    static constexpr int Height = core::FieldHeight;

    explicit TPlayField(TPlayFieldPictures pictures);

    // Sized and cleared black once, when the game window is created.
    void Prepare();
    // When the game window closes; nothing may draw afterwards.
    void Release();
    bool IsReady() const { return !BackBuffer.isNull(); }

    // The only part of the picture that differs from one tick to the next: border and margin
    // are drawn the same every time.
    static QRect ChangingArea() { return {core::MazeLeft, core::MazeTop, core::MazeWidth, core::MazeHeight}; }

    // The picture with everything drawn so far.
    const QImage& Picture() const { return BackBuffer; }
    QImage& Picture() { return BackBuffer; }
    TCopyMode CopyMode() const { return Mode; }

    // The picture of a tick as the state records it: the maze, then the player, then the guards.
    void Draw(const core::TGameState& state);
    // Border and tiles of the maze as the tick's picture shows it. After the first picture of a map
    // only the cells that can differ from the picture before are drawn again: those under the
    // sprites drawn since and those whose code has changed.
    void DrawMaze(const core::TGameState& state);
    // The player in its look and every active guard, each in the frame it shows.
    void DrawSprites(const core::TGameState& state);
    void DrawMasked(const TSheetFrame& frame, int32_t x, int32_t y);
    // The next DrawMaze draws everything.
    void Invalidate();
    // The parts of the picture drawn since the last call: what a screen showing the picture before
    // has to take over to show this one.
    QRegion TakeChanges();

private:
    void Copy(QPoint to, const QImage& src, const QRect& from);
    // False when a sprite strayed out of the maze: then the whole maze is drawn.
    bool MarkCellsUnder(const QRect& area, std::bitset<core::MapCells>& due) const;
    void DrawWholeMaze();
    void DrawDueCells(const std::bitset<core::MapCells>& due);
    void DrawCell(int index);
    void DrawBorder();

    QImage SpriteSheet;
    QImage OrnV;
    QImage OrnB;
    QImage BackBuffer;
    TCopyMode Mode = TCopyMode::SrcCopy;

    core::TPlayGrid DrawnCells{};
    int32_t DrawnLevel = -1;     // none: the next maze is drawn whole
    std::vector<QRect> Sprites;  // drawn since the last maze
    QRegion Changed;
};

}  // namespace tavrix::render
