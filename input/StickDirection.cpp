// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "input/StickDirection.h"

#include <cstdlib>

namespace tavrix::input {

namespace {

int32_t Magnitude(int32_t value)
{
    return std::abs(value);
}

TPadDirection Horizontal(int32_t x)
{
    return x < 0 ? TPadDirection::Left : TPadDirection::Right;
}

TPadDirection Vertical(int32_t y)
{
    return y < 0 ? TPadDirection::Up : TPadDirection::Down;
}

bool IsHorizontal(TPadDirection way)
{
    return way == TPadDirection::Left || way == TPadDirection::Right;
}

}  // namespace

std::optional<TPadDirection> TStickDirection::Move(TPadAxis axis, int32_t value)
{
    (axis == TPadAxis::LeftX ? X : Y) = value;
    const int32_t x = Magnitude(X);
    const int32_t y = Magnitude(Y);
    const int32_t threshold = Way ? ReleaseThreshold : HoldThreshold;
    if (x < threshold && y < threshold) {
        Way.reset();
        return Way;
    }
    // On an exact diagonal the axis the stick already points along keeps it.
    const bool horizontal = x == y ? (Way ? IsHorizontal(*Way) : true) : x > y;
    Way = horizontal ? Horizontal(X) : Vertical(Y);
    return Way;
}

}  // namespace tavrix::input
