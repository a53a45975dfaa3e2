// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A recorded game watched in the game window: the replay's own game given its commands one by one
// at the pace they came in play (the ticks on the game's schedule, the new-game and death timers'
// waits), at 1, 2, 4, 8 or 16 times that pace, paused or a tick at a time. What the watched game
// sends out reaches the window's labels, banner, play field and speakers as in play; at the
// normal pace a blocking effect holds the picture as it does in play, faster it does not. Nothing
// the watcher does reaches the watched game, and nothing of the watched game reaches the records.

#include <QElapsedTimer>
#include <QString>
#include <QTimer>

#include <array>
#include <chrono>

#include "core/GameEvents.h"
#include "core/ReplayPlayer.h"
#include "screens/TickSchedule.h"

namespace tavrix::screens {

// What a watched game shows, given by the game window.
class TWatchScreen {
public:
    virtual ~TWatchScreen() = default;
    // `now`: on the screen at once, as in play, rather than with the next picture.
    virtual void ShowGameLabel(core::TGameLabel label, const QString& text, bool now) = 0;
    virtual void ShowGamePause(bool shown) = 0;
    // `holds`: sounded to its end before anything goes on.
    virtual void SoundEffect(const core::TEffect& effect, bool holds) = 0;
    virtual void ShowPicture(const core::TGameState& state) = 0;
    virtual void ShowWatchBanner(const QString& text) = 0;
    // The replay has reached its end or stopped at a fault: the verdict is known.
    virtual void WatchJudged() = 0;
    // The watch is over: back to the menu, telling `mismatch` first when it is not empty.
    virtual void WatchOver(const QString& mismatch) = 0;
};

inline constexpr std::array<int, 5> WatchSpeeds = {1, 2, 4, 8, 16};
// How long the end of a replay stays on the screen when no key is pressed.
inline constexpr std::chrono::milliseconds WatchEndHold{3000};
// A pause in play lasted as long as the player liked; watched, its banner stands this long.
inline constexpr std::chrono::milliseconds WatchPauseHold{1000};

// What the player is told of a replay that does not go as recorded.
QString ReplayMismatchText(const core::TReplayPlayer& player);

class TReplayWatch {
public:
    TReplayWatch(core::TReplay replay, TWatchScreen& screen);
    TReplayWatch(const TReplayWatch&) = delete;
    TReplayWatch& operator=(const TReplayWatch&) = delete;

    // The replay begins: the menu's start of the recorded game.
    void Start();

    void TogglePause();
    // The window lost the keyboard: the watch stops as a game would.
    void Pause();
    void Faster();
    void Slower();
    // While paused: the next tick and the commands before it.
    void StepTick();
    // At the end, any key goes on to the menu at once.
    void KeyAtEnd();

    int Speed() const { return WatchSpeeds[SpeedIndex]; }
    bool IsPaused() const { return Paused; }
    // The replay has reached its end and shows it.
    bool IsAtEnd() const { return Phase == TPhase::AtEnd; }
    bool IsOver() const { return Phase == TPhase::Over; }
    const core::TReplayPlayer& Player() const { return Replay; }
    // The banner's words now.
    QString BannerText() const;

private:
    enum class TPhase { Playing, AtEnd, Over };

    void Advance();
    // One command, and what it sent out shown.
    void Step(bool holds);
    void Deliver(const core::TGameEvent& event, bool holds);
    // The wait in play before the next command: a timer's, or a pause's banner.
    std::chrono::milliseconds WaitBefore(core::TCommand command) const;
    void ArmForNextTick();
    void ShowPictureDue();
    void Finish();
    void End();
    void UpdateBanner();
    TTickSchedule::TDuration Now() const;

    core::TReplayPlayer Replay;
    TWatchScreen& Screen;
    QTimer Pace;
    QTimer EndHold;
    // The window hears of the end after the step that found it, never inside it.
    QTimer Ending;
    QString Mismatch;
    QElapsedTimer Clock;
    TTickSchedule Schedule;
    TPhase Phase = TPhase::Playing;
    size_t SpeedIndex = 0;
    bool Paused = false;
    bool Waited = false;
    // The watched game stands paused and the pause has not been held yet; its tick timer switched
    // on anew.
    bool PauseHoldDue = false;
    bool TickRestarted = false;
    bool PictureDue = false;
};

}  // namespace tavrix::screens
