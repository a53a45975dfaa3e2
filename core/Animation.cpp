// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/Animation.h"

#include "core/Rules.h"

namespace tavrix::core {

namespace {

// The frame shown now, then the animation moves on.
void ShowAndAdvance(TMover& m)
{
    // The frame is stored before the animation moves on, so the picture keeps this tick's frame
    // while Frame may already hold the next.
    m.ShownFrame = m.Frame;
    AdvanceAnimation(m);
}

}  // namespace

void AdvanceAnimation(TMover& m)
{
    m.AnimAccum += AnimStep;
    // The sum restarts from zero and its excess is dropped, so a frame lasts the fewest ticks
    // whose steps add up to more than AnimDelay.
    if (m.AnimAccum > m.AnimDelay) {
        m.AnimAccum = 0;
        if (++m.Frame > 3)
            m.Frame = 0;
    }
}

TPlayerLook AdvancePlayerLook(TGameState& s)
{
    if (s.InvulnTicks > BlinkPhase)
        return TPlayerLook::Invulnerable;
    if (s.InvulnTicks < 1)
        return TPlayerLook::Normal;
    // Chosen before the counter moves; the counter then runs from 10 down to 1 and back to 10.
    const bool showInvuln = s.BlinkCounter > BlinkShowsInvuln;
    if (--s.BlinkCounter <= 0)
        s.BlinkCounter = BlinkCounterReset;
    return showInvuln ? TPlayerLook::Invulnerable : TPlayerLook::Normal;
}

void AnimateSprites(TGameState& s)
{
    s.PlayerLook = AdvancePlayerLook(s);
    ShowAndAdvance(s.Player);
    for (TMover& guard : s.Guards) {
        if (guard.Active)
            ShowAndAdvance(guard);
    }
}

}  // namespace tavrix::core
