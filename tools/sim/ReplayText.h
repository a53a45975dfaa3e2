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

// "levels=2 score=351 lives=-1 ticks=4120 end=over hash=0123456789abcdef"
std::string ResultText(const core::TReplayResult& result);
// "none", "state_differs", "ended_early", "did_not_end" or "result_differs".
const char* FaultName(core::TReplayFault fault);

}  // namespace tavrix::sim
