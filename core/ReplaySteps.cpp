// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/ReplaySteps.h"

namespace tavrix::core {

namespace {

// Writes and reads steps as bytes, the first byte giving the command: 0x80 to 0xff is a run of 1
// to 128 ticks, 0x00 opens a longer run, 0x10 to 0x13 is a turn, 0x09 a checkpoint, and 1 to 7 a
// plain command. The reader refuses a second spelling of the same steps, so recordings can be
// compared byte by byte.
constexpr uint8_t LongRunCode = 0x00;
constexpr uint8_t ShortRunCode = 0x80;
constexpr uint64_t LongestShortRun = 128;
constexpr uint8_t TurnCode = 0x10;
constexpr uint8_t CheckpointCode = 0x09;
// LEB128 of a 64-bit count takes at most this many bytes.
constexpr int MostCountBytes = 10;

// The one-byte commands, by their code.
constexpr TCommand PlainCommands[] = {
    TCommand::RequestNewGame, TCommand::NewGame,    TCommand::OnPlayerDeath, TCommand::TogglePause,
    TCommand::PauseGame,      TCommand::GiveUpLife, TCommand::AbandonGame,
};

// The code is the position in the table plus one, so reordering the table changes the meaning of
// stored recordings.
uint8_t PlainCode(TCommand command)
{
    for (uint8_t i = 0; i < std::size(PlainCommands); ++i) {
        if (PlainCommands[i] == command)
            return i + 1;
    }
    return 0;
}

// Needs at least one tick: 1 is written as 0x80 and 128 as 0xff.
void AppendRun(std::vector<uint8_t>& bytes, uint64_t ticks)
{
    if (ticks <= LongestShortRun) {
        bytes.push_back(static_cast<uint8_t>(ShortRunCode + ticks - 1));
        return;
    }
    // Seven bits a byte, lowest first, with the top bit set while more follow: 300 becomes 0x00,
    // 0xac, 0x02.
    bytes.push_back(LongRunCode);
    do {
        const auto low = static_cast<uint8_t>(ticks & 0x7f);
        ticks >>= 7;
        bytes.push_back(ticks ? low | 0x80 : low);
    } while (ticks);
}

}  // namespace

void AppendStep(std::vector<uint8_t>& bytes, const TReplayStep& step)
{
    switch (step.Command) {
    case TCommand::Ticks: AppendRun(bytes, step.Value); return;
    case TCommand::RequestTurn: bytes.push_back(static_cast<uint8_t>(TurnCode + (step.Value & 3))); return;
    case TCommand::Checkpoint:
        bytes.push_back(CheckpointCode);
        // Low byte first; bits above the 32nd are dropped.
        for (int shift = 0; shift < 32; shift += 8)
            bytes.push_back(static_cast<uint8_t>(step.Value >> shift));
        return;
    default: bytes.push_back(PlainCode(step.Command)); return;
    }
}

std::optional<TReplayStep> TStepReader::Refuse()
{
    // Bad stays set, so later calls to Next return nothing too.
    Bad = true;
    return std::nullopt;
}

std::optional<TReplayStep> TStepReader::LongRun()
{
    uint64_t ticks = 0;
    for (int i = 0; i < MostCountBytes && At < Bytes->size(); ++i) {
        const uint8_t byte = (*Bytes)[At++];
        const uint64_t part = byte & 0x7f;
        // The tenth byte holds the count's top bit alone.
        if (i == MostCountBytes - 1 && part > 1)
            return Refuse();
        // For 0xac, 0x02 this gives 44, then 44 + (2 << 7) = 300.
        ticks |= part << (7 * i);
        if (byte & 0x80)
            continue;
        // A last byte of 0 would be a byte too many; a short run has a form of its own.
        if ((byte == 0 && i > 0) || ticks <= LongestShortRun)
            return Refuse();
        return TReplayStep{TCommand::Ticks, ticks};
    }
    // Reached when the bytes run out within the count or the tenth byte still announces another.
    return Refuse();
}

std::optional<TReplayStep> TStepReader::Next()
{
    if (Bad || AtEnd())
        return std::nullopt;
    const uint8_t code = (*Bytes)[At++];
    const bool run = code == LongRunCode || code >= ShortRunCode;
    // Adjacent runs would be one run when recorded, so a second in a row is refused.
    if (run && AfterRun)
        return Refuse();
    AfterRun = run;
    if (code >= ShortRunCode)
        return TReplayStep{TCommand::Ticks, uint64_t{code} - ShortRunCode + 1};
    if (code == LongRunCode)
        return LongRun();
    if (code >= TurnCode && code < TurnCode + 4)
        return TReplayStep{TCommand::RequestTurn, uint64_t{code} - TurnCode};
    if (code == CheckpointCode) {
        // At never passes the size, so the subtraction cannot wrap.
        if (Bytes->size() - At < 4)
            return Refuse();
        uint64_t hash = 0;
        for (int shift = 0; shift < 32; shift += 8)
            hash |= uint64_t{(*Bytes)[At++]} << shift;
        return TReplayStep{TCommand::Checkpoint, hash};
    }
    if (code >= 1 && code <= std::size(PlainCommands))
        return TReplayStep{PlainCommands[code - 1], 0};
    return Refuse();
}

// Checks the form alone, not whether a game would accept the commands.
bool AreSteps(const std::vector<uint8_t>& bytes)
{
    TStepReader reader(bytes);
    while (reader.Next()) {
    }
    return !reader.Failed();
}

}  // namespace tavrix::core
