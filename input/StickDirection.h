// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A thumb stick read as a d-pad: no way inside the dead zone, else the way of the stronger axis.
// It takes hold past 40 % of the travel and lets go under 30 %, so a stick resting near the edge
// of the dead zone does not flicker in and out of a way.

#include <cstdint>
#include <optional>

#include "input/PadControls.h"

namespace tavrix::input {

class TStickDirection {
public:
    static constexpr int32_t HoldThreshold = 13107;    // 40 % of 32767
    static constexpr int32_t ReleaseThreshold = 9830;  // 30 %

    // One axis moved (SDL's range, -32768 to 32767; up and left are negative). Returns the way
    // the stick points now.
    std::optional<TPadDirection> Move(TPadAxis axis, int32_t value);
    std::optional<TPadDirection> Direction() const { return Way; }

private:
    int32_t X = 0;
    int32_t Y = 0;
    std::optional<TPadDirection> Way;
};

}  // namespace tavrix::input
