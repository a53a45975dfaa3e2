// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Places where a save fails for real: a size limit on files, a folder the process may not write,
// a small file system of its own. The last two need a child process, which reports back.

#include "storage/SaveResult.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <sys/resource.h>

namespace tavrix::storage {

// Files may grow only to a few bytes; root cannot write past it either.
class TFileSizeLimit {
public:
    explicit TFileSizeLimit(rlim_t bytes);
    ~TFileSizeLimit();
    TFileSizeLimit(const TFileSizeLimit&) = delete;
    TFileSizeLimit& operator=(const TFileSizeLimit&) = delete;

private:
    rlimit OldLimit{};
    void (*OldHandler)(int) = nullptr;
};

// What a save in a child process saw: its result, and the folder's files afterwards.
struct TChildSave {
    // Set when the child could not set up its fixture; the test is skipped with it.
    QString Skipped;
    TSaveResult Result;
    QByteArray RecordsBytes;
    QStringList Entries;
};

// Runs `body` in a child process: a fixture that changes the process itself (its user, its
// mounts) stays there. `body` returns an empty text, or why its fixture could not be set up.
TChildSave InChild(const std::function<QString(TChildSave& report)>& body);

// The user a root process becomes to meet permissions as players do.
inline constexpr unsigned NobodyId = 65534;

// Turns a root process into the nobody user; any other process stays as it is. Empty on
// success, else why not.
QString DropRoot();

// Mounts a tmpfs with `options` on `folder`, seen by this process alone. Empty on success,
// else why not.
QString MountSmallFilesystem(const QString& folder, const char* options);

QStringList Entries(const QString& folder);

}  // namespace tavrix::storage
