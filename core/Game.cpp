// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/Game.h"

#include <string>
#include <utility>

namespace tavrix::core {

TGame::TGame(uint32_t seed) : Random(seed) {}

TGame::TGame(const TReplayStart& start)
{
    Random.Restore(start.Random);
    GameState.BlinkCounter = start.BlinkCounter;
}

void TGame::Seed(uint32_t seed)
{
    GameRecording.Drop();
    Random.Seed(seed);
}

void TGame::Arrange(const std::function<void(TGameState&)>& change)
{
    GameRecording.Drop();
    change(GameState);
}

std::optional<TGameEvent> TGame::TakeEvent()
{
    if (Events.empty())
        return std::nullopt;
    TGameEvent event = std::move(Events.front());
    Events.pop_front();
    return event;
}

void TGame::Send(TGameEvent event)
{
    Events.push_back(std::move(event));
}

void TGame::ShowLabel(TGameLabel label, std::string text)
{
    Send(TShowLabel{label, std::move(text)});
}

void TGame::ShowNumber(TGameLabel label, int32_t value)
{
    ShowLabel(label, std::to_string(value));
}

void TGame::SwitchTimer(TGameTimer timer, bool on)
{
    TimersOn[static_cast<size_t>(timer)] = on;
    Send(TSwitchTimer{timer, on});
}

void TGame::StartEffect(const TEffect& effect)
{
    Send(effect);
}

}  // namespace tavrix::core
