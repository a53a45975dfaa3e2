#pragma once
#include <cstdint>
#include <random>

namespace tavrix::core {

// The one pseudo-random generator of the rules: the game seeds it from the clock, tests with a fixed seed.
class TRandom {
public:
    explicit TRandom(uint32_t seed = 1) : Engine(seed) {}
    void Seed(uint32_t seed) { Engine.seed(seed); }
    // Next non-negative value below 2^31.
    int32_t Next() { return static_cast<int32_t>(Engine() >> 1); }

private:
    std::mt19937 Engine;
};

// 0 when n is 0 (the generator does not advance), else the next value modulo n.
int32_t RandomBelow(TRandom& random, int32_t n);

uint32_t ClockSeed();

}  // namespace tavrix::core
