#include "tools/pacing/PaceRun.h"

#include <QCoreApplication>
#include <QTimer>

#include "screens/Windows.h"
#include "tools/pacing/PlayerShield.h"
#include "tools/pacing/ProcessTime.h"
#include "tools/pacing/TickProbe.h"

namespace tavrix::pacing {

namespace {

// Longer than the new-game timer by far: a game that has not begun by then never will.
constexpr std::chrono::seconds StartPatience{5};

struct TWindow {
    TTickLog::TClock::time_point Wall;
    std::chrono::nanoseconds Cpu{0};

    static TWindow Now() { return {TTickLog::TClock::now(), ProcessCpuTime()}; }
};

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
    TPlayerShield shield(*screens::Form3);
    TWindow start;
    bool started = false;
    QTimer stop;
    stop.setSingleShot(true);
    stop.setTimerType(Qt::PreciseTimer);  // a coarse timer may end a long window 5% early
    QObject::connect(&stop, &QTimer::timeout, [] { QCoreApplication::quit(); });
    // Connected after the window's own handler, so this runs once the new game has begun.
    QObject::connect(screens::Form3->findChild<QTimer*>(QStringLiteral("Tim")), &QTimer::timeout, &stop, [&] {
        probe.Clear();
        started = screens::Form3->Game().InProgress();
        start = TWindow::Now();
        stop.start(length);
    });

    PressStart();
    stop.start(StartPatience);
    QCoreApplication::exec();
    const TWindow end = TWindow::Now();

    TPaceRun run;
    run.Played = started && screens::Form3->Game().InProgress();
    run.Figures = Summarise(probe.Log().Intervals(), end.Cpu - start.Cpu, end.Wall - start.Wall);
    return run;
}

}  // namespace tavrix::pacing
