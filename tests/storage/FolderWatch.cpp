// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FolderWatch.h"

#include <QFile>
#include <cerrno>
#include <sys/inotify.h>
#include <unistd.h>

namespace tavrix::storage {

namespace {

// Turns inotify records into readable lines. The constructor makes a non-blocking queue and sets
// one watch on the folder; Events drains what the queue holds, names each record through
// WhatHappened and adds it to a list kept by the object. A later call therefore gives the earlier
// events again, followed by the new ones.
QString WhatHappened(uint32_t mask)
{
    const struct {
        uint32_t Bit;
        const char* Name;
    } kinds[] = {{IN_OPEN, "opened"},           {IN_MODIFY, "written"}, {IN_CLOSE_WRITE, "closed after writing"},
                 {IN_CREATE, "made"},           {IN_DELETE, "removed"}, {IN_MOVED_FROM, "renamed away"},
                 {IN_MOVED_TO, "renamed in"},   {IN_ATTRIB, "changed"}, {IN_DELETE_SELF, "folder removed"},
                 {IN_MOVE_SELF, "folder moved"}};
    QStringList names;
    for (const auto& kind : kinds)
        if ((mask & kind.Bit) != 0)
            names << QLatin1String(kind.Name);
    // Bits outside the table add nothing: a new folder arrives as IN_CREATE with IN_ISDIR and
    // reads as "made".
    return names.join(QLatin1Char('+'));
}

}  // namespace

TFolderWatch::TFolderWatch(const QString& folder)
{
    Fd = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (Fd >= 0)
        Watch = ::inotify_add_watch(Fd, QFile::encodeName(folder).constData(),
                                    IN_ALL_EVENTS & ~(IN_ACCESS | IN_CLOSE_NOWRITE));
}

TFolderWatch::~TFolderWatch()
{
    if (Fd >= 0)
        ::close(Fd);
}

QStringList TFolderWatch::Events()
{
    alignas(inotify_event) char buffer[4096];
    for (;;) {
        // The descriptor is non-blocking, so an empty queue gives -1 instead of waiting, and that
        // ends the loop.
        const ssize_t got = ::read(Fd, buffer, sizeof buffer);
        if (got <= 0)
            break;
        for (ssize_t at = 0; at < got;) {
            const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
            Seen << WhatHappened(event->mask) + QLatin1Char(' ') +
                        (event->len > 0 ? QFile::decodeName(event->name) : QStringLiteral("(the folder)"));
            // Records vary in size: len counts the name with its zero padding, so header plus len
            // is where the next record starts.
            at += ssize_t(sizeof(inotify_event) + event->len);
        }
    }
    return Seen;
}

}  // namespace tavrix::storage
