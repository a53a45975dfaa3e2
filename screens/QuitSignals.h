#pragma once
// SIGTERM, SIGINT and SIGHUP (a logout, kill, Ctrl+C, a closed terminal) end the game as closing
// its main window does. The signal handler only writes a byte into a pipe; the event loop reads
// it and calls back, so nothing of Qt ever runs inside the handler. A signal that comes while a
// blocking effect holds the loop is answered when the effect is over.

#include <QSocketNotifier>

#include <functional>
#include <memory>

namespace tavrix::screens {

class TQuitSignals {
public:
    // Calls `onSignal` from the event loop after each signal (signals that come together may be
    // answered once). Only one instance at a time.
    explicit TQuitSignals(std::function<void()> onSignal);
    // The signals' default actions come back.
    ~TQuitSignals();
    TQuitSignals(const TQuitSignals&) = delete;
    TQuitSignals& operator=(const TQuitSignals&) = delete;

private:
    std::function<void()> OnSignal;
    std::unique_ptr<QSocketNotifier> Notifier;
};

}  // namespace tavrix::screens
