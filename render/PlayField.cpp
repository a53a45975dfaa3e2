// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "render/PlayField.h"
#include "core/Geometry.h"

#include <algorithm>
#include <utility>

namespace tavrix::render {

namespace {

// The border's segments repeat every cell.
constexpr int Cell = core::CellSize;

QImage Loaded(const char* path)
{
    return QImage(QString::fromLatin1(path)).convertToFormat(QImage::Format_RGB32);
}

// The tile drawn for a cell code, as its place on the sprite sheet; codes without a tile stay black.
bool TileFor(core::TCellCode code, QPoint& at)
{
    switch (code) {
    case core::CellWall: at = {16, 32}; return true;
    case core::CellGold: at = {0, 32}; return true;
    case core::CellBag: at = {64, 32}; return true;
    case core::CellInvuln: at = {48, 32}; return true;
    default: return false;  // floor, start, and any code no map holds
    }
}

}  // namespace

TPlayFieldPictures LoadPlayFieldPictures()
{
    return {Loaded(":/game/ImBit.png"), Loaded(":/game/Im_orn_v.png"), Loaded(":/game/Im_orn_b.png")};
}

TPlayField::TPlayField(TPlayFieldPictures pictures)
    : SpriteSheet(std::move(pictures.ImBit)), OrnV(std::move(pictures.OrnV)), OrnB(std::move(pictures.OrnB))
{}

void TPlayField::Prepare()
{
    BackBuffer = QImage(Width, Height, QImage::Format_RGB32);
    BackBuffer.fill(Qt::black);
    Invalidate();
    Changed = QRegion(BackBuffer.rect());
}

void TPlayField::Release()
{
    BackBuffer = QImage();
    Invalidate();
}

void TPlayField::Invalidate()
{
    DrawnLevel = -1;
    Sprites.clear();
}

QRegion TPlayField::TakeChanges()
{
    return std::exchange(Changed, QRegion());
}

void TPlayField::Copy(QPoint to, const QImage& src, const QRect& from)
{
    Blit(BackBuffer, to, src, from, Mode);
}

void TPlayField::Draw(const core::TGameState& state)
{
    DrawMaze(state);
    DrawSprites(state);
}

void TPlayField::DrawMaze(const core::TGameState& state)
{
    Mode = TCopyMode::SrcCopy;
    const core::TPlayGrid& cells = state.ShownCells;
    bool whole = state.Level != DrawnLevel;
    std::bitset<core::MapCells> due;
    if (!whole) {
        for (const QRect& sprite : Sprites)
            whole |= !MarkCellsUnder(sprite, due);
        for (int k = 0; k < core::MapCells; ++k)
            if (cells[k] != DrawnCells[k])
                due.set(k);
    }
    DrawnCells = cells;
    DrawnLevel = state.Level;
    Sprites.clear();
    if (whole) {
        DrawWholeMaze();
        Changed = QRegion(BackBuffer.rect());
    } else {
        DrawDueCells(due);
    }
}

bool TPlayField::MarkCellsUnder(const QRect& area, std::bitset<core::MapCells>& due) const
{
    // Sprites stay inside the maze; one that did not is not worth bounding.
    if (!ChangingArea().contains(area))
        return false;
    const int firstCol = (area.left() - core::MazeLeft) / Cell;
    const int lastCol = (area.right() - core::MazeLeft) / Cell;
    const int firstRow = (area.top() - core::MazeTop) / Cell;
    const int lastRow = (area.bottom() - core::MazeTop) / Cell;
    for (int row = firstRow; row <= lastRow; ++row)
        for (int col = firstCol; col <= lastCol; ++col)
            due.set(core::CellIndex(col, row));
    return true;
}

void TPlayField::DrawDueCells(const std::bitset<core::MapCells>& due)
{
    // Cells due side by side in a row go to the screen as one strip.
    for (int row = 0; row < core::MapRows; ++row) {
        for (int col = 0; col < core::MapCols; ++col) {
            const int first = col;
            while (col < core::MapCols && due.test(core::CellIndex(col, row)))
                DrawCell(core::CellIndex(col++, row));
            if (col > first)
                Changed += QRect(core::CellX(first), core::CellY(row), (col - first) * Cell, Cell);
        }
    }
}

void TPlayField::DrawWholeMaze()
{
    // The cells cover the maze; the margin keeps the black of the first fill.
    DrawBorder();
    for (int k = 0; k < core::MapCells; ++k)
        DrawCell(k);
}

void TPlayField::DrawCell(int index)
{
    const QPoint at(core::CellX(index % core::MapCols), core::CellY(index / core::MapCols));
    QPoint tile;
    if (TileFor(DrawnCells[index], tile))
        Blit(BackBuffer, at, SpriteSheet, QRect(tile, QSize(Cell, Cell)), TCopyMode::SrcCopy);
    else
        FillArea(BackBuffer, QRect(at, QSize(Cell, Cell)), qRgb(0, 0, 0));
}

void TPlayField::DrawBorder()
{
    for (int y = 0; y < Height; y += Cell) {
        Blit(BackBuffer, {0, y}, OrnB, OrnB.rect(), TCopyMode::SrcCopy);
        Blit(BackBuffer, {Width - core::BorderWidth, y}, OrnB, OrnB.rect(), TCopyMode::SrcCopy);
    }
    // Drawn last, the top and bottom strips cover the corners.
    for (int x = 0; x < Width; x += Cell) {
        Blit(BackBuffer, {x, 0}, OrnV, OrnV.rect(), TCopyMode::SrcCopy);
        Blit(BackBuffer, {x, Height - core::BorderWidth}, OrnV, OrnV.rect(), TCopyMode::SrcCopy);
    }
}

void TPlayField::DrawSprites(const core::TGameState& state)
{
    // The player under the guards, a guard of higher index over one of lower index.
    DrawMasked(PlayerFrame(state.Player.ShownFrame, state.PlayerLook), state.Player.X, state.Player.Y);
    for (const core::TMover& guard : state.Guards) {
        if (guard.Active)
            DrawMasked(GuardFrame(guard.ShownFrame), guard.X, guard.Y);
    }
}

void TPlayField::DrawMasked(const TSheetFrame& frame, int32_t x, int32_t y)
{
    Mode = TCopyMode::SrcAnd;
    Copy({x, y}, SpriteSheet, frame.Mask);
    Mode = TCopyMode::SrcPaint;
    Copy({x, y}, SpriteSheet, frame.Image);
    const QRect drawn = QRect(QPoint(x, y), frame.Image.size()).intersected(BackBuffer.rect());
    if (drawn.isEmpty())
        return;
    Sprites.push_back(drawn);
    Changed += drawn;
}

}  // namespace tavrix::render
