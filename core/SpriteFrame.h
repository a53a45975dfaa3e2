#pragma once
#include <cstdint>

namespace tavrix::core {

// A drawing surface (the sprite sheet). The renderer defines it; the rules only pass it along.
struct TSurface;

struct TSpriteFrame {
    const TSurface* Source = nullptr;  // borrowed, not owned
    int32_t ImageX = 0;
    int32_t ImageY = 0;
    int32_t MaskX = 0;
    int32_t MaskY = 0;
    int32_t Width = 0;
    int32_t Height = 0;
};

}  // namespace tavrix::core
