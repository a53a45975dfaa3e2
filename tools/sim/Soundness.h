#pragma once
// What must hold between two ticks of any game, whatever the moves.

#include <string>

#include "core/Game.h"
#include "tools/sim/RecordingHost.h"

// Empty when the state is sound, else what is wrong.
std::string FindViolation(const TGame& game, const TRecordingHost& host);
