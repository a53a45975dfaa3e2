// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

namespace tavrix::art::titles {

// Hash-based noise with fixed seeds, so every run draws the same pictures.
namespace noise {

// A lattice period far beyond any picture, for noise that never repeats.
inline constexpr int NoWrap = 1 << 20;

std::uint32_t Hash(int x, int y, std::uint32_t seed);

// Uniform in [0, 1) for one lattice point.
double Lattice(int x, int y, std::uint32_t seed);

// Smooth value noise in [0, 1); the lattice repeats every `period` cells in
// both directions, which makes a picture of period * cellSize pixels tile.
double Value(double x, double y, int period, std::uint32_t seed);

}  // namespace noise

}  // namespace tavrix::art::titles
