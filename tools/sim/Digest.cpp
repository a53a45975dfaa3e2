// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/sim/Digest.h"

#include <cstdio>
#include <cstring>

namespace tavrix::sim {

namespace {

// Folds numbers, text, raw bytes and game states into one 64-bit running hash that Hex prints. All
// input ends in Mix, where order counts: two digests are comparable only when the same calls come
// in the same order. State fields are widened to int64_t, so each takes one word whatever its
// type.
void AddMover(TDigest& digest, const core::TMover& m)
{
    for (int64_t field :
         {int64_t{m.Active}, int64_t{m.Col}, int64_t{m.Row}, int64_t{m.TargetCol}, int64_t{m.TargetRow}, int64_t{m.X},
          int64_t{m.Y}, int64_t{m.TargetX}, int64_t{m.TargetY}, int64_t{m.Dir}, int64_t{m.WantDir}, int64_t{m.Frame},
          int64_t{m.AnimAccum}, int64_t{m.AnimDelay}, int64_t{m.Pace}})
        digest.Add(field);
}

}  // namespace

void TDigest::Mix(uint64_t word)
{
    // FNV-1a on words, with the high bits folded back so that every bit reaches the low ones.
    Hash = (Hash ^ word) * 1099511628211ull;
    Hash ^= Hash >> 29;
}

void TDigest::Add(int64_t value)
{
    Mix(static_cast<uint64_t>(value));
}

void TDigest::Add(std::string_view text)
{
    // The length goes first, so that "ab" then "c" does not feed the same words as "a" then "bc".
    Add(static_cast<int64_t>(text.size()));
    AddBytes(text.data(), text.size());
}

void TDigest::AddBytes(const void* data, size_t size)
{
    const auto* bytes = static_cast<const unsigned char*>(data);
    size_t at = 0;
    for (; at + sizeof(uint64_t) <= size; at += sizeof(uint64_t)) {
        uint64_t word = 0;
        // Copied rather than cast, as the data need not be aligned for a 64-bit read.
        std::memcpy(&word, bytes + at, sizeof word);
        Mix(word);
    }
    if (at == size)
        return;
    uint64_t rest = 0;
    std::memcpy(&rest, bytes + at, size - at);
    // The count of 1 to 7 left-over bytes goes into the top byte, so trailing zeros still matter:
    // 11 bytes make one whole word, then 3 bytes mixed with 3 << 56.
    Mix(rest ^ (static_cast<uint64_t>(size - at) << 56));
}

void TDigest::Add(const core::TGameState& s)
{
    for (int64_t field :
         {int64_t{s.Level}, int64_t{s.LevelsPassed}, int64_t{s.Lives}, int64_t{s.Score}, int64_t{s.BonusCounter},
          int64_t{s.GoldLeft}, int64_t{s.InvulnTicks}, int64_t{s.BlinkCounter}, int64_t{s.PlayerDead},
          int64_t{s.LevelStartPending}, int64_t{s.StartCol}, int64_t{s.StartRow}, int64_t{s.EasyMode}})
        Add(field);
    AddMover(*this, s.Player);
    for (const core::TMover& guard : s.Guards)
        AddMover(*this, guard);
    for (const core::TCellCode cell : s.Grid)
        Add(static_cast<int64_t>(cell));
}

std::string TDigest::Hex() const
{
    // 16 hex digits, zeros in front included, and the terminator.
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(Hash));
    return text;
}

}  // namespace tavrix::sim
