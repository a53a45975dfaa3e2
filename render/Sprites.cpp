#include "render/Sprites.h"

#include "core/Geometry.h"

namespace tavrix::render {

namespace {

constexpr int32_t AnimStep = 52;
constexpr int32_t BlinkPhase = 80;  // the last ticks of invulnerability blink
constexpr int32_t BlinkShowsInvuln = 5;

int32_t BandOf(core::TFrameSet set)
{
    switch (set) {
    case core::TFrameSet::PlayerNormal: return 0;
    case core::TFrameSet::Guard: return 16;
    case core::TFrameSet::PlayerInvuln: return 48;
    }
    return 0;
}

}  // namespace

void InitSpriteFrame(core::TSpriteFrame& frame, const core::TSurface* source, int32_t imageX, int32_t imageY,
                     int32_t maskX, int32_t maskY, int32_t width, int32_t height)
{
    frame.Source = source;
    frame.ImageX = imageX;
    frame.ImageY = imageY;
    frame.MaskX = maskX;
    frame.MaskY = maskY;
    frame.Width = width;
    frame.Height = height;
}

void FillFrameSet(core::TFrameSet set, const core::TSurface* sheet, std::array<core::TSpriteFrame, 4>& frames)
{
    const int32_t y = BandOf(set);
    for (int32_t k = 0; k < 4; ++k)
        InitSpriteFrame(frames[k], sheet, 32 * k, y, 32 * k + 16, y, core::SpriteSize, core::SpriteSize);
}

void AdvanceAnimation(core::TMover& m)
{
    m.AnimAccum += AnimStep;
    if (m.AnimAccum > m.AnimDelay) {
        m.AnimAccum = 0;
        if (++m.Frame > 3)
            m.Frame = 0;
    }
}

const core::TSpriteFrame& AdvancePlayerLook(core::TGameState& s)
{
    const core::TSpriteFrame& normal = s.Player.Frames[s.Player.Frame];
    const core::TSpriteFrame& invuln = s.InvulnFrames[s.Player.Frame];
    if (s.InvulnTicks > BlinkPhase)
        return invuln;
    if (s.InvulnTicks < 1)
        return normal;
    const bool showInvuln = s.BlinkCounter > BlinkShowsInvuln;
    if (--s.BlinkCounter <= 0)
        s.BlinkCounter = core::BlinkCounterReset;
    return showInvuln ? invuln : normal;
}

void DrawPlayer(core::TGameState& s, TSpriteTarget& target)
{
    target.DrawMasked(AdvancePlayerLook(s), s.Player.X, s.Player.Y);
    AdvanceAnimation(s.Player);
}

void DrawGuards(core::TGameState& s, TSpriteTarget& target)
{
    for (core::TMover& guard : s.Guards) {
        if (!guard.Active)
            continue;
        target.DrawMasked(guard.Frames[guard.Frame], guard.X, guard.Y);
        AdvanceAnimation(guard);
    }
}

}  // namespace tavrix::render
