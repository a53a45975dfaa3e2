// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// One pad's buttons and stick turned into actions for the screen that reads it.
//
// In a game the d-pad and the left stick steer as the arrow keys do. A held arrow key repeats, so
// a way held on the pad is asked for again at every reading of the pad: the player's sprite
// takes it at the next opening even after running into a wall made it turn elsewhere. Only the
// way pressed last repeats, as only the key pressed last repeats; letting go of it or bringing
// the stick back to the centre asks for nothing.

#include <cstdint>
#include <optional>
#include <variant>

#include "input/PadAction.h"
#include "input/PadControls.h"
#include "input/StickDirection.h"

namespace tavrix::input {

class TPadTranslator {
public:
    std::optional<TPadAction> ButtonDown(TPadButton button, TPadMode mode);
    void ButtonUp(TPadButton button);
    std::optional<TPadAction> AxisMoved(TPadAxis axis, int32_t value, TPadMode mode);
    // After each reading of the pad: the held way again, in a game, unless this reading already
    // asked for a way.
    std::optional<TPadAction> EndOfReading(TPadMode mode);
    // What is held now asks for nothing more until it is let go and pressed again.
    void ForgetHeld();

private:
    struct TStick {
        bool operator==(const TStick&) const = default;
    };
    using TSource = std::variant<TPadButton, TStick>;
    struct THeld {
        TSource Source;
        TPadDirection Way;
    };

    std::optional<TPadAction> Enter(TSource source, TPadDirection way, TPadMode mode);
    void Leave(TSource source);

    TStickDirection Stick;
    std::optional<THeld> Held;
    bool AskedThisReading = false;
};

// The action a way asks for on the given screen.
TPadAction DirectionAction(TPadDirection way, TPadMode mode);

}  // namespace tavrix::input
