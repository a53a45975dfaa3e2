// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Whether pixels live in memory that the process shares with another, as a window's backing
// store does whose X server reads it straight from shared memory (MIT-SHM).

namespace tavrix::screens {

// True when `address` lies in a shared mapping of this process (Linux: /proc/self/maps).
bool InSharedMemory(const void* address);

}  // namespace tavrix::screens
