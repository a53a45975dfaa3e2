#include "tools/sim/DrawingHost.h"

#include <utility>

TDrawingHost::TDrawingHost(TPlayFieldPictures pictures) : Field(std::move(pictures))
{
    Field.Prepare();
    Presented = QImage(TPlayField::Width, TPlayField::Height, QImage::Format_RGB32);
    Presented.fill(Qt::black);
}

void TDrawingHost::FillFrames(TFrameSet set, std::array<TSpriteFrame, 4>& frames)
{
    FillFrameSet(set, Field.Sheet(), frames);
}

void TDrawingHost::DrawMaze(const TGameState& state)
{
    TRecordingHost::DrawMaze(state);
    Field.DrawMaze(state);
}

void TDrawingHost::DrawPlayer(TGameState& state)
{
    ::DrawPlayer(state, Field);
}

void TDrawingHost::DrawGuards(TGameState& state)
{
    ::DrawGuards(state, Field);
}

void TDrawingHost::PresentFrame()
{
    TRecordingHost::PresentFrame();
    CopyRect(Presented, {0, 0}, Field.Picture(), Field.Picture().rect(), TCopyMode::SrcCopy);
}
