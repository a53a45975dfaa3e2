#pragma once
// The recording host that also draws every tick into a real play field, and presents it into a
// second picture as the game window would: only the parts the tick changed.

#include <QImage>

#include <cstdint>

#include "render/PlayField.h"
#include "tools/sim/RecordingHost.h"

namespace tavrix::sim {

class TDrawingHost : public TRecordingHost {
public:
    explicit TDrawingHost(render::TPlayFieldPictures pictures);

    render::TPlayField Field;
    QImage Presented;
    int64_t PresentedPixels = 0;
    // Every maze drawn whole, as before the field knew what changed.
    bool WholeMazes = false;

    void FillFrames(core::TFrameSet set, std::array<core::TSpriteFrame, 4>& frames) override;
    void DrawMaze(const core::TGameState& state) override;
    void DrawPlayer(core::TGameState& state) override;
    void DrawGuards(core::TGameState& state) override;
    void PresentFrame() override;
};

}  // namespace tavrix::sim
