// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/pacing/PaceRun.h"

#include <QCoreApplication>
#include <QTimer>

#include "screens/GameBox.h"
#include "screens/Windows.h"
#include "tools/pacing/PlayerShield.h"
#include "tools/pacing/ProcessTime.h"
#include "tools/pacing/TickProbe.h"

namespace tavrix::pacing {

namespace {

// Longer than the new-game timer by far: a game that has not begun by then never will.
constexpr std::chrono::seconds StartPatience{5};

// What the process has spent so far; read on the main thread, whose wake-ups it counts.
struct TWindow {
    TTickLog::TClock::time_point Wall;
    TPaceCosts Costs;

    static TWindow Now(const screens::TGameBox& box)
    {
        return {TTickLog::TClock::now(),
                {ProcessCpuTime(), ThreadWakeups(), box.Presents(), box.PresentedPixels(), ThreadCount()}};
    }
};

TPaceCosts Spent(const TWindow& start, const TWindow& end)
{
    return {end.Costs.Cpu - start.Costs.Cpu, end.Costs.Wakeups - start.Costs.Wakeups,
            end.Costs.Presents - start.Costs.Presents, end.Costs.PresentedPixels - start.Costs.PresentedPixels,
            end.Costs.Threads};
}

// The menu's "старт" once the splash has gone; the new-game timer does the rest.
void PressStart()
{
    screens::FTavrix->Timer1Timer();
    screens::Form2->BNameClick();
}

}  // namespace

TPaceRun MeasurePace(std::chrono::milliseconds length)
{
    TTickProbe probe(*screens::Form3);
    const auto& box =
        dynamic_cast<const screens::TGameBox&>(*screens::Form3->findChild<QWidget*>(QStringLiteral("GameBox")));
    TPlayerShield shield(*screens::Form3);
    TWindow start = TWindow::Now(box);
    bool started = false;
    QTimer stop;
    stop.setSingleShot(true);
    stop.setTimerType(Qt::PreciseTimer);  // a coarse timer may end a long window 5% early
    QObject::connect(&stop, &QTimer::timeout, [] { QCoreApplication::quit(); });
    // Connected after the window's own handler, so this runs once the new game has begun.
    QObject::connect(screens::Form3->findChild<QTimer*>(QStringLiteral("Tim")), &QTimer::timeout, &stop, [&] {
        probe.Clear();
        started = screens::Form3->Game().InProgress();
        start = TWindow::Now(box);
        stop.start(length);
    });

    PressStart();
    stop.start(StartPatience);
    QCoreApplication::exec();
    const TWindow end = TWindow::Now(box);

    TPaceRun run;
    run.Played = started && screens::Form3->Game().InProgress();
    run.Figures = Summarise(probe.Log().Intervals(), Spent(start, end), end.Wall - start.Wall);
    return run;
}

}  // namespace tavrix::pacing
