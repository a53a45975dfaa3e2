#include "core/Game.h"

#include <string>

namespace tavrix::core {

void ShowNumber(TGame& game, TGameLabel label, int32_t value)
{
    game.Host.ShowLabel(label, std::to_string(value));
}

}  // namespace tavrix::core
