// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/Random.h"

#include <chrono>

namespace tavrix::core {

void TRandom::Seed(uint32_t seed)
{
    Engine.seed(seed);
    SeedValue = seed;
    Drawn = 0;
}

void TRandom::Restore(const TRandomStart& start)
{
    Seed(start.Seed);
    Engine.discard(start.Draws);
    Drawn = start.Draws;
}

int32_t RandomBelow(TRandom& random, int32_t n)
{
    if (n == 0)
        return 0;
    return random.Next() % n;
}

uint32_t ClockSeed()
{
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    const auto ticks = static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count());
    return static_cast<uint32_t>(ticks ^ (ticks >> 32));
}

}  // namespace tavrix::core
