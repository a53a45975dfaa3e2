#pragma once
// The recording host that also draws every tick into a real play field, and presents it into a
// second picture as the game window would.

#include <QImage>

#include "render/PlayField.h"
#include "tools/sim/RecordingHost.h"

class TDrawingHost : public TRecordingHost {
public:
    explicit TDrawingHost(TPlayFieldPictures pictures);

    TPlayField Field;
    QImage Presented;

    void FillFrames(TFrameSet set, std::array<TSpriteFrame, 4>& frames) override;
    void DrawMaze(const TGameState& state) override;
    void DrawPlayer(TGameState& state) override;
    void DrawGuards(TGameState& state) override;
    void PresentFrame() override;
};
