// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "render/Sprites.h"

#include "core/Geometry.h"

namespace tavrix::render {

namespace {

// The sheet's bands of four frames, one above the other; band 32 holds the tiles.
constexpr int32_t PlayerBand = 0;
constexpr int32_t GuardBand = 16;
constexpr int32_t InvulnerableBand = 48;

// Frame k's image lies in slot 2k of its band and its mask in the slot after it.
TSheetFrame FrameOfBand(int32_t band, int32_t frame)
{
    const QSize size(core::SpriteSize, core::SpriteSize);
    return {QRect(QPoint(32 * frame, band), size), QRect(QPoint(32 * frame + 16, band), size)};
}

}  // namespace

TSheetFrame PlayerFrame(int32_t frame, core::TPlayerLook look)
{
    return FrameOfBand(look == core::TPlayerLook::Invulnerable ? InvulnerableBand : PlayerBand, frame);
}

TSheetFrame GuardFrame(int32_t frame)
{
    return FrameOfBand(GuardBand, frame);
}

}  // namespace tavrix::render
