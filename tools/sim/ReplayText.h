// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The simulator's words for replays: the key scripts of recorded games and the results of replays.

#include <QString>

#include <optional>
#include <string>
#include <vector>

#include "core/ReplayPlayer.h"
#include "tools/sim/AutoGame.h"

namespace tavrix::sim {

// "300:pause,300:pause,700:focus,900:giveup,1200:home": a key at a tick of the game, in order.
std::optional<std::vector<TScriptedKey>> ParseKeyScript(const QString& text);

// The result as storage/ReplayFile.h writes it out.
std::string ResultText(const core::TReplayResult& result);
// "none", "state_differs", "ended_early", "did_not_end" or "result_differs".
const char* FaultName(core::TReplayFault fault);

}  // namespace tavrix::sim
