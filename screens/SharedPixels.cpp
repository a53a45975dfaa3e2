// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screens/SharedPixels.h"

#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <memory>

namespace tavrix::screens {

bool InSharedMemory(const void* address)
{
    const std::unique_ptr<FILE, int (*)(FILE*)> maps(std::fopen("/proc/self/maps", "re"), std::fclose);
    if (!maps)
        return false;
    const auto at = reinterpret_cast<uintptr_t>(address);
    // Each line: start-end perms offset device inode [path]; the fourth letter of perms is 's'
    // for a shared mapping, 'p' for a private one.
    uintptr_t start = 0;
    uintptr_t end = 0;
    char perms[5] = {};
    while (std::fscanf(maps.get(), "%" SCNxPTR "-%" SCNxPTR " %4s%*[^\n]", &start, &end, perms) == 3) {
        if (at >= start && at < end)
            return perms[3] == 's';
    }
    return false;
}

}  // namespace tavrix::screens
