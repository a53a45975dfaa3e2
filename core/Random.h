// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <cstdint>
#include <random>

namespace tavrix::core {

// Where the generator stands: the seed it was given and how many values it has drawn since. The
// standard defines the Mersenne twister's every value from its seed, so this names the state
// exactly, in 12 bytes, on any standard library.
struct TRandomStart {
    uint32_t Seed = 1;
    uint64_t Draws = 0;
    bool operator==(const TRandomStart&) const = default;
};

// The most draws a generator is brought forward by to restore it: play draws two or three values a
// tick, so this is hundreds of hours of play in one run, and a second of skipping at most.
inline constexpr uint64_t MaxRestoredDraws = uint64_t{1} << 28;

// The one pseudo-random generator of the rules: the game seeds it from the clock, tests with a fixed seed.
class TRandom {
public:
    explicit TRandom(uint32_t seed = 1) { Seed(seed); }
    void Seed(uint32_t seed);
    // Next non-negative value below 2^31.
    int32_t Next()
    {
        ++Drawn;
        return static_cast<int32_t>(Engine() >> 1);
    }

    TRandomStart Position() const { return {SeedValue, Drawn}; }
    // Seeded again and brought forward to `start`.
    void Restore(const TRandomStart& start);

private:
    std::mt19937 Engine;
    uint32_t SeedValue = 1;
    uint64_t Drawn = 0;
};

// 0 when n is 0 (the generator does not advance), else the next value modulo n.
int32_t RandomBelow(TRandom& random, int32_t n);

uint32_t ClockSeed();

}  // namespace tavrix::core
