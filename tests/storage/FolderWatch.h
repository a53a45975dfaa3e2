// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Counts what happens in a folder while it is watched (inotify): any file of it opened, written,
// made, removed, renamed or changed. A save that keeps to its own folder leaves another folder
// with a count of 0.

#include <QString>
#include <QStringList>

namespace tavrix::storage {

class TFolderWatch {
public:
    explicit TFolderWatch(const QString& folder);
    ~TFolderWatch();
    TFolderWatch(const TFolderWatch&) = delete;
    TFolderWatch& operator=(const TFolderWatch&) = delete;

    bool IsWatching() const { return Watch >= 0; }
    // The events so far, one "<what> <name>" each.
    QStringList Events();

private:
    int Fd = -1;
    int Watch = -1;
    QStringList Seen;
};

}  // namespace tavrix::storage
