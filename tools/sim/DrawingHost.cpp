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
    render::Blit(Presented, {0, 0}, Field.Picture(), Field.Picture().rect(), render::TCopyMode::SrcCopy);
}

}  // namespace tavrix::sim
