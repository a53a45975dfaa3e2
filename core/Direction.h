// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <cstdint>

namespace tavrix::core {

enum TDirection : uint8_t { DirLeft = 0, DirRight = 1, DirUp = 2, DirDown = 3 };

constexpr int StepCol(TDirection dir)
{
    return dir == DirLeft ? -1 : dir == DirRight ? 1 : 0;
}
constexpr int StepRow(TDirection dir)
{
    return dir == DirUp ? -1 : dir == DirDown ? 1 : 0;
}

}  // namespace tavrix::core
