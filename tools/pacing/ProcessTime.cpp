#include "tools/pacing/ProcessTime.h"

#include <sys/resource.h>

namespace tavrix::pacing {

namespace {

std::chrono::nanoseconds FromTimeval(const timeval& t)
{
    return std::chrono::seconds(t.tv_sec) + std::chrono::microseconds(t.tv_usec);
}

}  // namespace

std::chrono::nanoseconds ProcessCpuTime()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return FromTimeval(usage.ru_utime) + FromTimeval(usage.ru_stime);
}

}  // namespace tavrix::pacing
