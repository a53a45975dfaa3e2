#include "tools/sim/RecordingHost.h"

namespace tavrix::sim {

void TRecordingHost::ShowLabel(core::TGameLabel label, std::string_view text)
{
    Labels[static_cast<int>(label)] = std::string(text);
    Note(1, static_cast<int64_t>(label));
    if (Digesting)
        Stream.Add(text);
}

void TRecordingHost::SwitchTimer(core::TGameTimer timer, bool on)
{
    Timers[static_cast<int>(timer)] = on;
    Note(2, static_cast<int64_t>(timer), on);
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
    Note(5);
}

void TRecordingHost::StartEffect(const core::TEffect& effect)
{
    Effects.push_back(effect);
    Note(4, effect.Blocking);
    if (Digesting)
        Stream.Add(effect.Stem);
}

bool TRecordingHost::IsNewRecord(int32_t levelsPassed, int32_t score)
{
    Note(8, levelsPassed, score);
    return RecordRuleAnswer;
}

void TRecordingHost::ShowRecordEntry()
{
    ++RecordEntries;
    Note(6);
}

void TRecordingHost::ReturnToMenu()
{
    ++MenuReturns;
    Note(7);
}

void TRecordingHost::ShowPauseBanner(bool shown)
{
    PauseBanner = shown;
    Note(3, shown);
}

void TRecordingHost::Note(int64_t kind, int64_t a, int64_t b)
{
    if (!Digesting)
        return;
    Stream.Add(kind);
    Stream.Add(a);
    Stream.Add(b);
}

void TRecordingHost::DrawMasked(const core::TSpriteFrame&, int32_t, int32_t) {}

}  // namespace tavrix::sim
