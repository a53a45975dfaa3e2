#pragma once
// Sprite frames, their animation and the player's look; no drawing surface needed here.

#include <array>
#include <cstdint>

#include "core/GameHost.h"
#include "core/GameState.h"

// Where a sprite frame is drawn through its mask.
class TSpriteTarget {
public:
    virtual ~TSpriteTarget() = default;
    virtual void DrawMasked(const TSpriteFrame& frame, int32_t x, int32_t y) = 0;
};

void InitSpriteFrame(TSpriteFrame& frame, const TSurface* source, int32_t imageX, int32_t imageY,
                     int32_t maskX, int32_t maskY, int32_t width, int32_t height);
// The four frames of a set as laid out on the sprite sheet.
void FillFrameSet(TFrameSet set, const TSurface* sheet, std::array<TSpriteFrame, 4>& frames);

void AdvanceAnimation(TMover& m);
// The player's frame for this tick: invulnerable, normal, or blinking between them at the end.
const TSpriteFrame& PlayerLook(TGameState& state);
void DrawPlayer(TGameState& state, TSpriteTarget& target);
void DrawGuards(TGameState& state, TSpriteTarget& target);
