// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Noise.h"

#include <cmath>

namespace tavrix::art::titles {

namespace noise {

// Computes repeatable noise from coordinates and a seed, with no stored state. Value finds the
// four lattice points around a position, wraps them by the period, gets a number for each from
// Lattice, which scales Hash, and blends the four.
std::uint32_t Hash(int x, int y, std::uint32_t seed)
{
    std::uint32_t h = seed * 0x9E3779B9u;
    h ^= static_cast<std::uint32_t>(x) * 0x85EBCA6Bu;
    h = (h ^ (h >> 15)) * 0x2C1B3C6Du;
    h ^= static_cast<std::uint32_t>(y) * 0xC2B2AE35u;
    h = (h ^ (h >> 13)) * 0x297A2D39u;
    return h ^ (h >> 16);
}

double Lattice(int x, int y, std::uint32_t seed)
{
    // The top 24 bits divided by 2^24 stay below 1.
    return (Hash(x, y, seed) >> 8) / 16777216.0;
}

namespace {

int Wrap(int i, int period)
{
    // In C++ the remainder takes the sign of i: -1 with period 10 gives -1, moved to 9.
    const int m = i % period;
    return m < 0 ? m + period : m;
}

double Smooth(double t)
{
    // The slope is zero at 0 and 1, so neighbouring cells join without a crease.
    return t * t * (3.0 - 2.0 * t);
}

}  // namespace

double Value(double x, double y, int period, std::uint32_t seed)
{
    const double fx = std::floor(x);
    const double fy = std::floor(y);
    const int x0 = Wrap(static_cast<int>(fx), period);
    const int y0 = Wrap(static_cast<int>(fy), period);
    // With period 10, the neighbour of 9 is 0, which makes opposite tile edges meet.
    const int x1 = Wrap(x0 + 1, period);
    const int y1 = Wrap(y0 + 1, period);
    const double tx = Smooth(x - fx);
    const double ty = Smooth(y - fy);
    const double top = Lattice(x0, y0, seed) * (1 - tx) + Lattice(x1, y0, seed) * tx;
    const double bottom = Lattice(x0, y1, seed) * (1 - tx) + Lattice(x1, y1, seed) * tx;
    return top * (1 - ty) + bottom * ty;
}

}  // namespace noise

}  // namespace tavrix::art::titles
