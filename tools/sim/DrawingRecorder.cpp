// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/sim/DrawingRecorder.h"

#include <utility>

namespace tavrix::sim {

// Prepares the field at once and starts Presented all black, the size of the field, so rectangles
// copied later land at the same coordinates.
TDrawingRecorder::TDrawingRecorder(render::TPlayFieldPictures pictures) : Field(std::move(pictures))
{
    Field.Prepare();
    Presented = QImage(render::TPlayField::Width, render::TPlayField::Height, QImage::Format_RGB32);
    Presented.fill(Qt::black);
}

void TDrawingRecorder::Present(const core::TGameState& state)
{
    // The base counts the present first, so Presents already includes this picture when a derived
    // class reads it.
    TRecorder::Present(state);
    if (WholeMazes)
        Field.Invalidate();
    Field.Draw(state);
    // Presented keeps what earlier presents copied.
    for (const QRect& r : Field.TakeChanges()) {
        render::Blit(Presented, r.topLeft(), Field.Picture(), r, render::TCopyMode::SrcCopy);
        PresentedPixels += static_cast<int64_t>(r.width()) * r.height();
    }
}

}  // namespace tavrix::sim
