// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// One copy of the game at a time works on the files of a folder: an exclusive flock on a lock
// file inside it, held for one save and let go when the lock goes out of scope. Every copy of
// the game that saves into the folder takes the same lock, so a save always reads, merges and
// writes with no other save in between, and the temporaries found under the lock are leftovers
// of saves that were cut short, never another copy's work in flight.

#include "storage/OpenFolder.h"
#include "storage/SaveResult.h"

#include <chrono>
#include <functional>

namespace tavrix::storage {

inline constexpr const char* LockFileName = ".tavrix.lock";
// Another copy's save takes milliseconds; one that holds the lock longer has stopped, and the
// player hears that the save failed rather than waiting for ever.
inline constexpr std::chrono::milliseconds LockPatience{5000};

class TFolderLock {
public:
    TFolderLock(const TOpenFolder& folder, std::chrono::milliseconds patience);
    TFolderLock(const TFolderLock&) = delete;
    TFolderLock& operator=(const TFolderLock&) = delete;
    ~TFolderLock();

    bool IsHeld() const { return Held; }
    // Why the lock is not held: a save that cannot go on, with the lock file as its path.
    TSaveResult Failure() const { return Refusal; }

private:
    int Fd = -1;
    bool Held = false;
    TSaveResult Refusal;
};

// Opens `folder` (making it when missing), takes its lock, removes the leftovers of interrupted
// saves of `fileName` and runs `work` in it. `work` returns how the save went; a failure before
// it runs is told with `fileName` in the folder as the path.
TSaveResult WithFolderLocked(const QString& folder, const QString& fileName, std::chrono::milliseconds patience,
                             const std::function<TSaveResult(const TOpenFolder& open)>& work);

}  // namespace tavrix::storage
