#pragma once
// Sprite frames, their animation and the player's look; no drawing surface needed here.

#include <array>
#include <cstdint>

#include "core/GameHost.h"
#include "core/GameState.h"

namespace tavrix::render {

// Where a sprite frame is drawn through its mask.
class TSpriteTarget {
public:
    virtual ~TSpriteTarget() = default;
    virtual void DrawMasked(const core::TSpriteFrame& frame, int32_t x, int32_t y) = 0;
};

void InitSpriteFrame(core::TSpriteFrame& frame, const core::TSurface* source, int32_t imageX, int32_t imageY,
                     int32_t maskX, int32_t maskY, int32_t width, int32_t height);
// The four frames of a set as laid out on the sprite sheet.
void FillFrameSet(core::TFrameSet set, const core::TSurface* sheet, std::array<core::TSpriteFrame, 4>& frames);

void AdvanceAnimation(core::TMover& m);
// The player's frame for this tick: invulnerable, normal, or blinking between them at the end;
// the blinking moves on by a tick.
const core::TSpriteFrame& AdvancePlayerLook(core::TGameState& state);
void DrawPlayer(core::TGameState& state, TSpriteTarget& target);
void DrawGuards(core::TGameState& state, TSpriteTarget& target);

}  // namespace tavrix::render
