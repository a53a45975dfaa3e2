#include "tools/sim/DrawingHost.h"

#include <utility>

namespace tavrix::sim {

TDrawingHost::TDrawingHost(render::TPlayFieldPictures pictures) : Field(std::move(pictures))
{
    Field.Prepare();
    Presented = QImage(render::TPlayField::Width, render::TPlayField::Height, QImage::Format_RGB32);
    Presented.fill(Qt::black);
}

void TDrawingHost::FillFrames(core::TFrameSet set, std::array<core::TSpriteFrame, 4>& frames)
{
    render::FillFrameSet(set, Field.Sheet(), frames);
}

void TDrawingHost::DrawMaze(const core::TGameState& state)
{
    TRecordingHost::DrawMaze(state);
    if (WholeMazes)
        Field.Invalidate();
    Field.DrawMaze(state);
}

void TDrawingHost::DrawPlayer(core::TGameState& state)
{
    render::DrawPlayer(state, Field);
}

void TDrawingHost::DrawGuards(core::TGameState& state)
{
    render::DrawGuards(state, Field);
}

void TDrawingHost::PresentFrame()
{
    TRecordingHost::PresentFrame();
    for (const QRect& r : Field.TakeChanges()) {
        render::Blit(Presented, r.topLeft(), Field.Picture(), r, render::TCopyMode::SrcCopy);
        PresentedPixels += static_cast<int64_t>(r.width()) * r.height();
    }
}

}  // namespace tavrix::sim
