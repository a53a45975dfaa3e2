#include "core/Game.h"

#include <string>

void ShowNumber(TGame& game, TGameLabel label, int32_t value)
{
    game.Host.ShowLabel(label, std::to_string(value));
}
