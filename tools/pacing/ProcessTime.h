#pragma once
// The user and system time the whole process (every thread) has used so far.

#include <chrono>

std::chrono::nanoseconds ProcessCpuTime();
