// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// SIGTERM, SIGINT and SIGHUP (a logout, kill, Ctrl+C, a closed terminal) end the game as closing
// its main window does. The signals are caught from the program's first instant: the handler only
// sets a flag and writes a byte into a pipe, so nothing of Qt ever runs inside it. Before the
// windows exist the program entry asks the flag and ends at once; once the application object
// exists the event loop reads the pipe and calls back, also for a signal that came before. A
// signal that comes while a blocking effect holds the loop is answered when the effect is over.

#include <QPointer>
#include <QSocketNotifier>

#include <functional>

namespace tavrix::screens {

class TQuitSignals {
public:
    // Catches the signals from now on. Only one instance at a time.
    TQuitSignals();
    // Catches them and listens at once: needs the application object.
    explicit TQuitSignals(std::function<void()> onSignal);
    // The signals' default actions come back.
    ~TQuitSignals();
    TQuitSignals(const TQuitSignals&) = delete;
    TQuitSignals& operator=(const TQuitSignals&) = delete;

    // Whether one of the signals has come since the constructor.
    bool Heard() const;
    // Calls `onSignal` from the event loop after each signal (signals that come together may be
    // answered once), the first time for one that came before. Needs the application object, which
    // then owns the pipe's notifier.
    void Listen(std::function<void()> onSignal);

private:
    std::function<void()> OnSignal;
    QPointer<QSocketNotifier> Notifier;
};

}  // namespace tavrix::screens
