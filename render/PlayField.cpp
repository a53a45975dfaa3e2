#include "render/PlayField.h"
#include "core/Geometry.h"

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
}

void TPlayField::Release()
{
    BackBuffer = QImage();
}

void TPlayField::Copy(QPoint to, const QImage& src, const QRect& from)
{
    Blit(BackBuffer, to, src, from, Mode);
}

void TPlayField::DrawMaze(const core::TGameState& state)
{
    Mode = TCopyMode::SrcCopy;
    // Only the maze is cleared: the margin keeps the black of the first fill.
    FillArea(BackBuffer, ChangingArea(), qRgb(0, 0, 0));
    DrawBorder();
    DrawTiles(state);
}

void TPlayField::DrawBorder()
{
    for (int y = 0; y < Height; y += Cell) {
        Copy({0, y}, OrnB, OrnB.rect());
        Copy({Width - core::BorderWidth, y}, OrnB, OrnB.rect());
    }
    // Drawn last, the top and bottom strips cover the corners.
    for (int x = 0; x < Width; x += Cell) {
        Copy({x, 0}, OrnV, OrnV.rect());
        Copy({x, Height - core::BorderWidth}, OrnV, OrnV.rect());
    }
}

void TPlayField::DrawTiles(const core::TGameState& state)
{
    for (int row = 0; row < core::MapRows; ++row) {
        for (int col = 0; col < core::MapCols; ++col) {
            QPoint tile;
            if (TileFor(state.Grid[core::CellIndex(state.Level, col, row)], tile))
                Copy({core::CellX(col), core::CellY(row)}, SpriteSheet.Image, QRect(tile, QSize(Cell, Cell)));
        }
    }
}

void TPlayField::DrawMasked(const core::TSpriteFrame& frame, int32_t x, int32_t y)
{
    const QImage& sheet = frame.Source->Image;
    const QSize size(frame.Width, frame.Height);
    Mode = TCopyMode::SrcAnd;
    Copy({x, y}, sheet, QRect(QPoint(frame.MaskX, frame.MaskY), size));
    Mode = TCopyMode::SrcPaint;
    Copy({x, y}, sheet, QRect(QPoint(frame.ImageX, frame.ImageY), size));
}

}  // namespace tavrix::render
