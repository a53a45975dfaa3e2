#include "tools/sim/RecordingHost.h"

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

void TRecordingHost::DrawMasked(const TSpriteFrame&, int32_t, int32_t)
{
}
