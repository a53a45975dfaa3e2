// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screens/ReplayWatch.h"

#include <type_traits>
#include <utility>
#include <variant>

namespace tavrix::screens {

namespace {

// The waits of the game window's one-shot timers before the command each of them gives.
constexpr std::chrono::milliseconds NewGameWait{200};
constexpr std::chrono::milliseconds DeathWait{100};

}  // namespace

// Tells the player why the replay failed, or gives a null string when there is no fault.
QString ReplayMismatchText(const core::TReplayPlayer& player)
{
    const core::TReplayResult& recorded = player.Replay().Result;
    const core::TReplayResult reached = player.Reached();
    const QString tick = QString::number(player.Ticks());
    QString why;
    switch (player.Fault()) {
    case core::TReplayFault::None: return QString();
    case core::TReplayFault::StateDiffers:
        why = QStringLiteral("на такте %1 игра пошла не так, как записано").arg(tick);
        break;
    case core::TReplayFault::EndedEarly:
        why = QStringLiteral("игра окончилась на такте %1, раньше записи").arg(tick);
        break;
    case core::TReplayFault::DidNotEnd:
        why = QStringLiteral("запись кончилась на такте %1, а игра ещё идёт").arg(tick);
        break;
    case core::TReplayFault::ResultDiffers:
        // Levels passed are counted from zero and shown from one: 4 passed reads as level 5. The
        // four values must keep this order, as arg fills the lowest-numbered place left.
        why = QStringLiteral("игра окончилась на уровне %1 со счетом %2, а записаны уровень %3 и счет %4")
                  .arg(reached.LevelsPassed + 1)
                  .arg(reached.Score)
                  .arg(recorded.LevelsPassed + 1)
                  .arg(recorded.Score);
        break;
    }
    return QStringLiteral("Повтор не совпадает с записанной игрой: %1.\n\nЕго записала другая версия игры, или "
                          "файл испорчен. Повтор остановлен.")
        .arg(why);
}

// Sets up three one-shot timers: Pace drives the playback, EndHold keeps the last picture up, and
// Ending reports the end. Their handlers hold `this`, so the object must stay where it was built.
TReplayWatch::TReplayWatch(core::TReplay replay, TWatchScreen& screen) : Replay(std::move(replay)), Screen(screen)
{
    Clock.start();
    Pace.setSingleShot(true);
    Pace.setTimerType(Qt::PreciseTimer);
    QObject::connect(&Pace, &QTimer::timeout, [this] { Advance(); });
    EndHold.setSingleShot(true);
    EndHold.setInterval(WatchEndHold);
    QObject::connect(&EndHold, &QTimer::timeout, [this] { End(); });
    Ending.setSingleShot(true);
    // A zero wait still goes through the event loop, so WatchOver is not called from inside Finish
    // or End.
    Ending.setInterval(0);
    QObject::connect(&Ending, &QTimer::timeout, [this] { Screen.WatchOver(Mismatch); });
}

TTickSchedule::TDuration TReplayWatch::Now() const
{
    return TTickSchedule::TDuration(Clock.nsecsElapsed());
}

void TReplayWatch::Start()
{
    UpdateBanner();
    Schedule.Restart(Now());
    Advance();
}

// Zero means the command may run at once. Tick commands do not come here from Advance; the
// schedule times them.
std::chrono::milliseconds TReplayWatch::WaitBefore(core::TCommand command) const
{
    switch (command) {
    case core::TCommand::NewGame: return NewGameWait;
    case core::TCommand::OnPlayerDeath: return DeathWait;
    // Once for each pause, as long as the game stands in it.
    default: return PauseHoldDue && !Replay.Game().TickRuns() ? WatchPauseHold : std::chrono::milliseconds(0);
    }
}

// Runs commands until something has to be waited for, arms Pace and returns; the timer then calls
// it again. It also returns once the replay is finished.
void TReplayWatch::Advance()
{
    if (Phase != TPhase::Playing || Paused)
        return;
    // At the normal pace a tick a time, as in play; faster, as many as the speed to a tick's time.
    const bool holds = Speed() == 1;
    int ticks = 0;
    while (Phase == TPhase::Playing) {
        const std::optional<core::TCommand> next = Replay.Next();
        if (!next) {
            Finish();
            return;
        }
        if (*next == core::TCommand::Ticks) {
            // At speed 4 four ticks run in one call. The fifth is only looked at, not stepped, so
            // the next call begins with it.
            if (ticks == Speed()) {
                ShowPictureDue();
                Schedule.TickDone(Now());
                ArmForNextTick();
                return;
            }
            ++ticks;
        } else if (const std::chrono::milliseconds wait = WaitBefore(*next); wait.count() > 0 && !Waited) {
            ShowPictureDue();
            Waited = true;
            // The wait shrinks with the speed: 200 ms at speed 4 is 50 ms. Waited lets the same
            // command through when the timer calls back, instead of waiting for it again.
            Pace.start(wait / Speed());
            return;
        }
        Waited = false;
        // Cleared before Step, whose events may show a new pause banner and set it again.
        if (*next != core::TCommand::Ticks)
            PauseHoldDue = false;
        Step(holds);
        // The tick's timer started anew, as after a new level, a lost life or the pause: in play
        // its first tick comes a tick's time later.
        if (TickRestarted && Phase == TPhase::Playing) {
            TickRestarted = false;
            ShowPictureDue();
            Schedule.Restart(Now());
            ArmForNextTick();
            return;
        }
    }
}

void TReplayWatch::ArmForNextTick()
{
    Pace.start(Schedule.WaitFrom(Now()));
}

// Runs one command and hands over all the events it caused before looking whether the replay is
// over, so the last events reach the screen ahead of the verdict.
void TReplayWatch::Step(bool holds)
{
    Replay.Step();
    while (const std::optional<core::TGameEvent> event = Replay.Game().TakeEvent())
        Deliver(*event, holds);
    if (Replay.IsOver())
        Finish();
}

// Turns a game event into a call on the screen or a flag for Advance to act on; event types not
// named here are passed over. `holds` is true at normal speed only.
void TReplayWatch::Deliver(const core::TGameEvent& event, bool holds)
{
    std::visit(
        [this, holds](const auto& e) {
            using TEvent = std::decay_t<decltype(e)>;
            if constexpr (std::is_same_v<TEvent, core::TShowLabel>) {
                Screen.ShowGameLabel(e.Label, QString::fromStdString(e.Text), holds);
            } else if constexpr (std::is_same_v<TEvent, core::TSwitchTimer>) {
                // Only noted here: the rest of the step's events must be delivered before Advance
                // starts the schedule anew.
                if (e.Timer == core::TGameTimer::Tick && e.On)
                    TickRestarted = true;
            } else if constexpr (std::is_same_v<TEvent, core::TShowPauseBanner>) {
                // Hiding the banner also cancels a hold that has not been taken yet.
                PauseHoldDue = e.Shown;
                Screen.ShowGamePause(e.Shown);
            } else if constexpr (std::is_same_v<TEvent, core::TEffect>) {
                Screen.SoundEffect(e, holds && e.Blocking);
            } else if constexpr (std::is_same_v<TEvent, core::TPresentFrame>) {
                // In stream order while effects hold the picture; faster, once for all the ticks
                // of a tick's time.
                PictureDue = true;
                if (holds)
                    ShowPictureDue();
            }
            // The end of the watched game is the replay's to judge: no record rule, no menu yet.
        },
        event);
}

void TReplayWatch::ShowPictureDue()
{
    // Cleared once shown, so callers may ask freely without painting the same picture twice.
    if (!PictureDue)
        return;
    PictureDue = false;
    Screen.ShowPicture(Replay.Game().State());
}

void TReplayWatch::TogglePause()
{
    if (Phase != TPhase::Playing)
        return;
    Paused = !Paused;
    Pace.stop();
    // A wait cut short by the pause is given in full after it.
    Waited = false;
    UpdateBanner();
    if (Paused)
        return;
    // The schedule starts from now, so the time spent paused is not counted as ticks that are
    // late.
    Schedule.Restart(Now());
    ArmForNextTick();
}

// Unlike TogglePause, does nothing when already paused, so a repeated call cannot resume the game.
void TReplayWatch::Pause()
{
    if (Phase == TPhase::Playing && !Paused)
        TogglePause();
}

void TReplayWatch::Faster()
{
    // Stops at the last speed. A Pace timer already running keeps its length; the new speed counts
    // from the next Advance.
    if (SpeedIndex + 1 < WatchSpeeds.size())
        ++SpeedIndex;
    UpdateBanner();
}

void TReplayWatch::Slower()
{
    if (SpeedIndex > 0)
        --SpeedIndex;
    UpdateBanner();
}

// While paused, runs commands up to and including the next tick, without the waits Advance would
// make before them.
void TReplayWatch::StepTick()
{
    if (Phase != TPhase::Playing || !Paused)
        return;
    bool ticked = false;
    while (Phase == TPhase::Playing && !ticked) {
        const std::optional<core::TCommand> next = Replay.Next();
        if (!next)
            break;
        ticked = *next == core::TCommand::Ticks;
        // Not holding gathers the pictures of all these commands into the one shown at the end.
        Step(false);
    }
    // Resuming restarts the schedule anyway; left set, the flag would cut short the first Advance
    // after the pause.
    TickRestarted = false;
    ShowPictureDue();
}

void TReplayWatch::KeyAtEnd()
{
    if (Phase == TPhase::AtEnd)
        End();
}

void TReplayWatch::Finish()
{
    // Both Step and Advance can get here; the phase set below makes a second call do nothing.
    if (Phase != TPhase::Playing)
        return;
    ShowPictureDue();
    Pace.stop();
    Screen.WatchJudged();
    // A match holds the last picture until EndHold runs out or a key comes. A mismatch skips the
    // hold and goes on to report its text.
    if (Replay.Matched()) {
        Phase = TPhase::AtEnd;
        UpdateBanner();
        EndHold.start();
        return;
    }
    Phase = TPhase::Over;
    Mismatch = ReplayMismatchText(Replay);
    Ending.start();
}

void TReplayWatch::End()
{
    // The timer and KeyAtEnd both lead here; whichever is first moves the phase on, so the end is
    // reported once.
    if (Phase != TPhase::AtEnd)
        return;
    Phase = TPhase::Over;
    EndHold.stop();
    Ending.start();
}

QString TReplayWatch::BannerText() const
{
    if (Phase != TPhase::Playing)
        return QStringLiteral("ПОВТОР  —  конец");
    const QString text = QStringLiteral("ПОВТОР  %1×").arg(Speed());
    return Paused ? text + QStringLiteral("  —  стоп") : text;
}

void TReplayWatch::UpdateBanner()
{
    Screen.ShowWatchBanner(BannerText());
}

}  // namespace tavrix::screens
