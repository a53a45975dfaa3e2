#include "core/Game.h"

#include <string>

namespace tavrix::core {

TGame::TGame(TGameHost& host, uint32_t seed) : Host(host), Random(seed) {}

void TGame::ShowNumber(TGameLabel label, int32_t value)
{
    Host.ShowLabel(label, std::to_string(value));
}

}  // namespace tavrix::core
