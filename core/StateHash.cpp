// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/StateHash.h"

#include <initializer_list>

namespace tavrix::core {

namespace {

// FNV-1a on whole values, with the high bits folded back so that every bit reaches the low ones.
class THash {
public:
    void Add(int64_t value)
    {
        Value = (Value ^ static_cast<uint64_t>(value)) * 1099511628211ull;
        Value ^= Value >> 29;
    }
    void Add(std::initializer_list<int64_t> values)
    {
        for (const int64_t value : values)
            Add(value);
    }
    uint64_t Value = 14695981039346656037ull;
};

void AddMover(THash& hash, const TMover& m)
{
    hash.Add({m.Active, m.Col, m.Row, m.TargetCol, m.TargetRow, m.X, m.Y, m.TargetX, m.TargetY, m.Dir, m.WantDir,
              m.Frame, m.AnimAccum, m.AnimDelay, m.Pace});
}

}  // namespace

uint64_t HashGameState(const TGameState& s)
{
    THash hash;
    hash.Add({s.Level, s.LevelsPassed, s.Lives, s.Score, s.BonusCounter, s.GoldLeft, s.InvulnTicks, s.BlinkCounter,
              s.PlayerDead, s.LevelStartPending, s.StartCol, s.StartRow, s.EasyMode});
    AddMover(hash, s.Player);
    for (const TMover& guard : s.Guards) {
        if (guard.Active)
            AddMover(hash, guard);
        else
            hash.Add(0);
    }
    for (const TCellCode cell : s.Grid)
        hash.Add(static_cast<int64_t>(cell));
    return hash.Value;
}

}  // namespace tavrix::core
