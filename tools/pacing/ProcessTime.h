#pragma once
// The user and system time the whole process (every thread) has used so far.

#include <chrono>

namespace tavrix::pacing {

std::chrono::nanoseconds ProcessCpuTime();

}  // namespace tavrix::pacing
