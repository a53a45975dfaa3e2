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
    default: return false;
    }
}

}  // namespace

TPlayFieldPictures LoadPlayFieldPictures()
{
    return {Loaded(":/game/ImBit.png"), Loaded(":/game/Im_orn_v.png"), Loaded(":/game/Im_orn_b.png")};
}

TPlayField::TPlayField(TPlayFieldPictures pictures)
    : SpriteSheet{std::move(pictures.ImBit)}, OrnV(std::move(pictures.OrnV)), OrnB(std::move(pictures.OrnB))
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

const QImage& TPlayField::Picture() const
{
    FinishMaze();
    return BackBuffer;
}

QImage& TPlayField::Picture()
{
    FinishMaze();
    return BackBuffer;
}

void TPlayField::Invalidate()
{
    DrawnLevel = -1;
    Sprites.clear();
}

QRegion TPlayField::TakeChanges()
{
    FinishMaze();
    return std::exchange(Changed, QRegion());
}

void TPlayField::Copy(QPoint to, const QImage& src, const QRect& from)
{
    Blit(BackBuffer, to, src, from, Mode);
}

void TPlayField::DrawMaze(const core::TGameState& state)
{
    Mode = TCopyMode::SrcCopy;
    const core::TCellCode* cells = &state.Grid[core::CellIndex(state.Level, 0, 0)];
    if (state.Level != DrawnLevel) {
        WholeDue = true;
    } else {
        for (const QRect& sprite : Sprites)
            MarkCellsUnder(sprite);
        for (int k = 0; k < core::MapCells; ++k)
            if (cells[k] != DrawnCells[k])
                CellsDue.set(k);
    }
    std::copy(cells, cells + core::MapCells, DrawnCells.begin());
    DrawnLevel = state.Level;
    Sprites.clear();
    MazeDue = true;
}

void TPlayField::MarkCellsUnder(const QRect& area)
{
    // Sprites stay inside the maze; one that did not is not worth bounding.
    if (!ChangingArea().contains(area)) {
        WholeDue = true;
        return;
    }
    const int firstCol = (area.left() - core::MazeLeft) / Cell;
    const int lastCol = (area.right() - core::MazeLeft) / Cell;
    const int firstRow = (area.top() - core::MazeTop) / Cell;
    const int lastRow = (area.bottom() - core::MazeTop) / Cell;
    for (int row = firstRow; row <= lastRow; ++row)
        for (int col = firstCol; col <= lastCol; ++col)
            CellsDue.set(row * core::MapCols + col);
}

void TPlayField::FinishMaze() const
{
    if (!MazeDue)
        return;
    MazeDue = false;
    if (WholeDue) {
        DrawWholeMaze();
        Changed = QRegion(BackBuffer.rect());
    } else {
        // Cells due side by side in a row go to the screen as one strip.
        for (int row = 0; row < core::MapRows; ++row) {
            for (int col = 0; col < core::MapCols; ++col) {
                const int first = col;
                while (col < core::MapCols && CellsDue.test(row * core::MapCols + col))
                    DrawCell(row * core::MapCols + col++);
                if (col > first)
                    Changed += QRect(core::CellX(first), core::CellY(row), (col - first) * Cell, Cell);
            }
        }
    }
    WholeDue = false;
    CellsDue.reset();
}

void TPlayField::DrawWholeMaze() const
{
    // The cells cover the maze; the margin keeps the black of the first fill.
    DrawBorder();
    for (int k = 0; k < core::MapCells; ++k)
        DrawCell(k);
}

void TPlayField::DrawCell(int index) const
{
    const QPoint at(core::CellX(index % core::MapCols), core::CellY(index / core::MapCols));
    QPoint tile;
    if (TileFor(DrawnCells[index], tile))
        Blit(BackBuffer, at, SpriteSheet.Image, QRect(tile, QSize(Cell, Cell)), TCopyMode::SrcCopy);
    else
        FillArea(BackBuffer, QRect(at, QSize(Cell, Cell)), qRgb(0, 0, 0));
}

void TPlayField::DrawBorder() const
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

void TPlayField::DrawMasked(const core::TSpriteFrame& frame, int32_t x, int32_t y)
{
    FinishMaze();
    const QImage& sheet = frame.Source->Image;
    const QSize size(frame.Width, frame.Height);
    Mode = TCopyMode::SrcAnd;
    Copy({x, y}, sheet, QRect(QPoint(frame.MaskX, frame.MaskY), size));
    Mode = TCopyMode::SrcPaint;
    Copy({x, y}, sheet, QRect(QPoint(frame.ImageX, frame.ImageY), size));
    const QRect drawn = QRect(QPoint(x, y), size).intersected(BackBuffer.rect());
    if (drawn.isEmpty())
        return;
    Sprites.push_back(drawn);
    Changed += drawn;
}

}  // namespace tavrix::render
