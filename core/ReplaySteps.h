// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The commands of a recorded game, one after another in a few bytes each. A run of ticks with no
// other command between them is one count; now and then a checkpoint gives the state's hash, so
// that a replay that goes its own way is found out within seconds.
//
//   0x80 + n - 1        a run of n ticks, n from 1 to 128
//   0x00, LEB128 n      a run of n ticks, n above 128, in the fewest bytes
//   0x01                RequestNewGame          0x05    TogglePause
//   0x02                NewGame                 0x06    PauseGame
//   0x03                OnPlayerDeath           0x07    GiveUpLife
//   0x10 + direction    RequestTurn             0x08    AbandonGame
//   0x09, 4 bytes       a checkpoint: the low 32 bits of the state's hash, little-endian
//
// Each step has this one form only, and two runs never follow each other: read back and written
// again, a recording gives the same bytes.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace tavrix::core {

enum class TCommand : uint8_t {
    Ticks,
    RequestNewGame,
    NewGame,
    OnPlayerDeath,
    RequestTurn,
    TogglePause,
    PauseGame,
    GiveUpLife,
    AbandonGame,
    Checkpoint,
};

struct TReplayStep {
    TCommand Command = TCommand::Ticks;
    // Ticks: how many in a row, at least 1. RequestTurn: the direction. Checkpoint: the hash's
    // low 32 bits.
    uint64_t Value = 0;
    bool operator==(const TReplayStep&) const = default;
};

// A checkpoint follows every tick whose count since the game began is a multiple of this.
inline constexpr uint64_t CheckpointTicks = 256;

void AppendStep(std::vector<uint8_t>& bytes, const TReplayStep& step);

// The steps of a recording, one by one from the first.
class TStepReader {
public:
    explicit TStepReader(const std::vector<uint8_t>& bytes) : Bytes(&bytes) {}

    // The next step; nothing at the end, and nothing from bytes that are not a step in its form,
    // after which Failed() tells so.
    std::optional<TReplayStep> Next();
    bool AtEnd() const { return At == Bytes->size(); }
    bool Failed() const { return Bad; }

private:
    std::optional<TReplayStep> Refuse();
    std::optional<TReplayStep> LongRun();

    const std::vector<uint8_t>* Bytes;
    size_t At = 0;
    bool Bad = false;
    bool AfterRun = false;
};

// True when `bytes` are steps in their form, from the first byte to the last.
bool AreSteps(const std::vector<uint8_t>& bytes);

}  // namespace tavrix::core
