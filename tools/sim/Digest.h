// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A fingerprint of a game as it went: everything the rules sent out, the state after each step and
// the pictures presented, so that two builds can be shown to play a seeded game alike, byte for byte.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/GameState.h"

namespace tavrix::sim {

class TDigest {
public:
    void Add(int64_t value);
    void Add(std::string_view text);
    // Whole 64-bit words, then the bytes left over: fast enough for a picture per tick.
    void AddBytes(const void* data, size_t size);
    // What play reads and writes: counters, flags, every mover and the cells of the map in play.
    // What a tick's picture shows is fingerprinted by the pictures themselves.
    void Add(const core::TGameState& state);

    std::string Hex() const;

private:
    void Mix(uint64_t word);

    uint64_t Hash = 14695981039346656037ull;
};

}  // namespace tavrix::sim
