#include "tools/sim/RecordingHost.h"

namespace tavrix::sim {

void TRecordingHost::ShowLabel(core::TGameLabel label, std::string_view text)
{
    Labels[static_cast<int>(label)] = std::string(text);
}

void TRecordingHost::SwitchTimer(core::TGameTimer timer, bool on)
{
    Timers[static_cast<int>(timer)] = on;
}

void TRecordingHost::FillFrames(core::TFrameSet set, std::array<core::TSpriteFrame, 4>& frames)
{
    render::FillFrameSet(set, nullptr, frames);
}

void TRecordingHost::DrawMaze(const core::TGameState&) {}

void TRecordingHost::DrawPlayer(core::TGameState& state)
{
    render::DrawPlayer(state, *this);
}

void TRecordingHost::DrawGuards(core::TGameState& state)
{
    render::DrawGuards(state, *this);
}

void TRecordingHost::PresentFrame()
{
    ++Presents;
}

void TRecordingHost::StartEffect(const core::TEffect& effect)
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

void TRecordingHost::DrawMasked(const core::TSpriteFrame&, int32_t, int32_t) {}

}  // namespace tavrix::sim
