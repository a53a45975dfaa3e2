// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the process has used so far: time of every thread, the calling thread's wake-ups, threads.

#include <chrono>
#include <cstdint>

namespace tavrix::pacing {

std::chrono::nanoseconds ProcessCpuTime();
// Voluntary context switches of the calling thread: each is a sleep that ended in a wake-up.
int64_t ThreadWakeups();
int ThreadCount();

}  // namespace tavrix::pacing
