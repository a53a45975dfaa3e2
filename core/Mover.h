#pragma once
#include <array>
#include <cstdint>

#include "core/Direction.h"
#include "core/SpriteFrame.h"

namespace tavrix::core {

// The player and each guard.
struct TMover {
    bool Active = false;
    int32_t Col = 0;  // cell last arrived at; while gliding, the cell being left
    int32_t Row = 0;
    int32_t TargetCol = 0;  // cell being entered
    int32_t TargetRow = 0;
    int32_t ProbeCol = 0;  // look-ahead cell tested for a requested turn
    int32_t ProbeRow = 0;
    int32_t X = 0;  // top-left pixel of the sprite
    int32_t Y = 0;
    int32_t TargetX = 0;
    int32_t TargetY = 0;
    TDirection Dir = DirLeft;
    TDirection WantDir = DirLeft;  // stays set after the turn is taken
    int32_t Frame = 0;
    int32_t AnimAccum = 0;
    int32_t AnimDelay = 0;
    int32_t Pace = 0;  // pixels per gliding tick: 2, 4 or 8
    std::array<TSpriteFrame, 4> Frames{};
};

}  // namespace tavrix::core
