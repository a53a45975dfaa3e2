// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The recorder that also draws every picture the game sends out into a real play field, and
// presents it into a second picture as the game window would: only the parts the tick changed.

#include <QImage>

#include <cstdint>

#include "render/PlayField.h"
#include "tools/sim/Recorder.h"

namespace tavrix::sim {

class TDrawingRecorder : public TRecorder {
public:
    explicit TDrawingRecorder(render::TPlayFieldPictures pictures);

    render::TPlayField Field;
    QImage Presented;
    int64_t PresentedPixels = 0;
    // Every maze drawn whole, as before the field knew what changed.
    bool WholeMazes = false;

protected:
    void Present(const core::TGameState& state) override;
};

}  // namespace tavrix::sim
