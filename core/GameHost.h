#pragma once
// Everything the rules reach outside themselves: the game window implements this, tests and the
// simulator fake it.

#include <array>
#include <cstdint>
#include <string_view>

#include "core/GameEffects.h"
#include "core/SpriteFrame.h"

namespace tavrix::core {

struct TGameState;

enum class TGameLabel { Level, Score, Lives };   // LLevel, LSchet, LLive
enum class TGameTimer { Tick, NewGame, Death };  // TimerGame, Tim, Tim_Hana
enum class TFrameSet { PlayerNormal, PlayerInvuln, Guard };

class TGameHost {
public:
    virtual ~TGameHost() = default;

    virtual void ShowLabel(TGameLabel label, std::string_view text) = 0;
    virtual void SwitchTimer(TGameTimer timer, bool on) = 0;
    virtual bool TimerOn(TGameTimer timer) const = 0;
    // The banner "П А У З А" over the play field.
    virtual void ShowPauseBanner(bool shown) = 0;

    virtual void FillFrames(TFrameSet set, std::array<TSpriteFrame, 4>& frames) = 0;
    virtual void DrawMaze(const TGameState& state) = 0;
    // Both also advance the sprites' animation; DrawPlayer runs the blinking.
    virtual void DrawPlayer(TGameState& state) = 0;
    virtual void DrawGuards(TGameState& state) = 0;
    virtual void PresentFrame() = 0;

    // Returns when a blocking effect has sounded.
    virtual void StartEffect(const TEffect& effect) = 0;

    // The end of a game: the record rule, then the name entry or the way back to the menu.
    virtual bool IsNewRecord(int32_t levelsPassed, int32_t score) = 0;
    virtual void ShowRecordEntry() = 0;
    virtual void ReturnToMenu() = 0;
};

}  // namespace tavrix::core
