#pragma once
// What must hold between two ticks of any game, whatever the moves.

#include <string>

#include "core/Game.h"
#include "tools/sim/RecordingHost.h"

namespace tavrix::sim {

// Empty when the state is sound, else what is wrong.
std::string FindViolation(const core::TGame& game, const TRecordingHost& host);

}  // namespace tavrix::sim
