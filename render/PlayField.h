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
#include "render/Surface.h"

namespace tavrix::render {

struct TPlayFieldPictures {
    QImage ImBit;  // 128 x 64 sprite sheet
    QImage OrnV;   // 16 x 8, top and bottom border
    QImage OrnB;   // 8 x 16, left and right border
};

// The pictures as compiled into the program.
TPlayFieldPictures LoadPlayFieldPictures();

class TPlayField : public TSpriteTarget {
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

    const core::TSurface* Sheet() const { return &SpriteSheet; }
    // The picture with everything drawn so far.
    const QImage& Picture() const;
    QImage& Picture();
    TCopyMode CopyMode() const { return Mode; }

    // Border and tiles of the current map as the grid holds them now. After the first picture of a
    // map only the cells that can differ from the picture before are drawn again: those under the
    // sprites drawn since and those whose code has changed. The drawing waits until the picture is
    // next needed (a sprite, Picture(), TakeChanges()), so a tick that ends before its sprites leaves
    // the picture as it was.
    void DrawMaze(const core::TGameState& state);
    void DrawMasked(const core::TSpriteFrame& frame, int32_t x, int32_t y) override;
    // The next DrawMaze draws everything.
    void Invalidate();
    // The parts of the picture drawn since the last call: what a screen showing the picture before
    // has to take over to show this one.
    QRegion TakeChanges();

private:
    void Copy(QPoint to, const QImage& src, const QRect& from);
    void MarkCellsUnder(const QRect& area);
    void FinishMaze() const;
    void DrawWholeMaze() const;
    void DrawCell(int index) const;
    void DrawBorder() const;

    core::TSurface SpriteSheet;
    QImage OrnV;
    QImage OrnB;
    // The maze waits in DrawnCells until the picture is needed; the picture and the waiting state
    // change when it is drawn.
    mutable QImage BackBuffer;
    TCopyMode Mode = TCopyMode::SrcCopy;

    std::array<core::TCellCode, core::MapCells> DrawnCells{};
    int32_t DrawnLevel = -1;     // none: the next maze is drawn whole
    std::vector<QRect> Sprites;  // drawn since the last maze
    mutable bool MazeDue = false;
    mutable bool WholeDue = false;
    mutable std::bitset<core::MapCells> CellsDue;
    mutable QRegion Changed;
};

}  // namespace tavrix::render
