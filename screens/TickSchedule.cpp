#include "screens/TickSchedule.h"

namespace tavrix::screens {

void TTickSchedule::Restart(Duration now)
{
    Origin = now;
    Count = 1;
}

bool TTickSchedule::IsDue(Duration now) const
{
    return now >= NextDue();
}

void TTickSchedule::TickDone(Duration now)
{
    ++Count;
    if (NextDue() <= now)
        Restart(now);
}

std::chrono::milliseconds TTickSchedule::WaitFrom(Duration now) const
{
    const Duration left = NextDue() - now;
    if (left <= Duration::zero())
        return std::chrono::milliseconds(0);
    return std::chrono::ceil<std::chrono::milliseconds>(left);
}

} // namespace tavrix::screens
