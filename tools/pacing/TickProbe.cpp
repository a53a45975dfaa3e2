#include "tools/pacing/TickProbe.h"

#include <QEvent>

#include "screens/GameBox.h"
#include "screens/UGame.h"

namespace tavrix::pacing {

TTickProbe::TTickProbe(screens::TForm3& game)
    : Game(game), Box(dynamic_cast<screens::TGameBox*>(game.findChild<QWidget*>(QStringLiteral("GameBox"))))
{
    Box->installEventFilter(this);
}

void TTickProbe::Clear()
{
    Ticks.Clear();
}

bool TTickProbe::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Box && event->type() == QEvent::Paint)
        OnPaint();
    return false;
}

void TTickProbe::OnPaint()
{
    const auto now = TTickLog::TClock::now();
    // Repaints of a picture already shown (an expose, a pause) are not ticks.
    const int64_t presents = Box->Presents();
    if (!Game.TickRunning() || Game.ShownField().isNull() || presents == LastPresents)
        return;
    LastPresents = presents;
    Ticks.Tick(now, TimerRestarted());
    LevelsPassed = Game.Game().State().LevelsPassed;
    Lives = Game.Game().State().Lives;
}

bool TTickProbe::TimerRestarted() const
{
    const core::TGameState& s = Game.Game().State();
    return s.LevelsPassed != LevelsPassed || s.Lives < Lives;
}

}  // namespace tavrix::pacing
