#pragma once
// A host for the rules that records what the game window would show and sound instead of
// doing it. Blocking effects return at once; sprites are animated but not drawn.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/GameHost.h"
#include "render/Sprites.h"
#include "tools/sim/Digest.h"

namespace tavrix::sim {

class TRecordingHost : public core::TGameHost, public render::TSpriteTarget {
public:
    std::array<std::string, 3> Labels;   // by TGameLabel
    std::array<bool, 3> Timers{};        // by TGameTimer
    std::vector<core::TEffect> Effects;  // every effect started, in order
    int Presents = 0;
    int RecordEntries = 0;
    int MenuReturns = 0;
    bool RecordRuleAnswer = false;  // what IsNewRecord answers
    bool PauseBanner = false;
    // Everything sent out, in order, when a fingerprint of the game is asked for.
    bool Digesting = false;
    TDigest Stream;

    const std::string& Label(core::TGameLabel label) const { return Labels[static_cast<int>(label)]; }

    void ShowLabel(core::TGameLabel label, std::string_view text) override;
    void SwitchTimer(core::TGameTimer timer, bool on) override;
    bool TimerOn(core::TGameTimer timer) const override { return Timers[static_cast<int>(timer)]; }
    void ShowPauseBanner(bool shown) override;
    void FillFrames(core::TFrameSet set, std::array<core::TSpriteFrame, 4>& frames) override;
    void DrawMaze(const core::TGameState& state) override;
    void DrawPlayer(core::TGameState& state) override;
    void DrawGuards(core::TGameState& state) override;
    void PresentFrame() override;
    void StartEffect(const core::TEffect& effect) override;
    bool IsNewRecord(int32_t levelsPassed, int32_t score) override;
    void ShowRecordEntry() override;
    void ReturnToMenu() override;
    void DrawMasked(const core::TSpriteFrame& frame, int32_t x, int32_t y) override;

private:
    // One message of the rules into the fingerprint: its kind and its arguments.
    void Note(int64_t kind, int64_t a = 0, int64_t b = 0);
};

}  // namespace tavrix::sim
