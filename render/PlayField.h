#pragma once
// The 800 x 600 off-screen picture of the play field and the drawing steps of a tick.

#include <QImage>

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
    const QImage& Picture() const { return BackBuffer; }
    QImage& Picture() { return BackBuffer; }
    TCopyMode CopyMode() const { return Mode; }

    // Border and tiles of the current map as the grid holds them now.
    void DrawMaze(const core::TGameState& state);
    void DrawMasked(const core::TSpriteFrame& frame, int32_t x, int32_t y) override;

private:
    void Copy(QPoint to, const QImage& src, const QRect& from);
    void DrawBorder();
    void DrawTiles(const core::TGameState& state);

    core::TSurface SpriteSheet;
    QImage OrnV;
    QImage OrnB;
    QImage BackBuffer;
    TCopyMode Mode = TCopyMode::SrcCopy;
};

}  // namespace tavrix::render
