#include "tools/sim/RecordingHost.h"

#include <algorithm>

bool TRecordingHost::Played(std::string_view stem) const
{
    return std::any_of(Effects.begin(), Effects.end(), [&](const TEffect& e) { return e.Stem == stem; });
}

void TRecordingHost::ShowLabel(TGameLabel label, std::string_view text)
{
    Labels[static_cast<int>(label)] = std::string(text);
}

void TRecordingHost::SwitchTimer(TGameTimer timer, bool on)
{
    Timers[static_cast<int>(timer)] = on;
}

void TRecordingHost::FillFrames(TFrameSet set, std::array<TSpriteFrame, 4>& frames)
{
    FillFrameSet(set, nullptr, frames);
}

void TRecordingHost::DrawMaze(const TGameState&)
{
    ++MazeDraws;
    Sprites.clear();
}

void TRecordingHost::DrawPlayer(TGameState& state)
{
    ::DrawPlayer(state, *this);
}

void TRecordingHost::DrawGuards(TGameState& state)
{
    ::DrawGuards(state, *this);
}

void TRecordingHost::PresentFrame()
{
    ++Presents;
}

void TRecordingHost::PlayEffect(const TEffect& effect)
{
    Effects.push_back(effect);
}

bool TRecordingHost::IsNewRecord(int32_t, int32_t)
{
    return RecordRuleAnswer;
}

void TRecordingHost::ShowRecordEntry()
{
    ++RecordEntries;
}

void TRecordingHost::ReturnToMenu()
{
    ++MenuReturns;
}

void TRecordingHost::DrawMasked(const TSpriteFrame& frame, int32_t x, int32_t y)
{
    Sprites.push_back({&frame, x, y});
}
