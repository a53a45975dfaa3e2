// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screens/QuitSignals.h"

#include <QCoreApplication>

#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <stdexcept>
#include <string>
#include <unistd.h>

namespace tavrix::screens {

namespace {

constexpr int EndingSignals[] = {SIGTERM, SIGINT, SIGHUP};
// The pipe's two ends: the handler writes into [1], the event loop reads [0].
std::array<int, 2> WakePipe = {-1, -1};
// Set by the handler: lock-free, so safe to set inside it.
std::atomic<bool> SignalCame = false;
static_assert(std::atomic<bool>::is_always_lock_free);

void WakeEventLoop(int)
{
    const int saved = errno;
    SignalCame = true;
    const char byte = 1;
    // A full pipe already holds a wake-up: nothing is lost when this write fails.
    [[maybe_unused]] const ssize_t written = write(WakePipe[1], &byte, 1);
    errno = saved;
}

// All three at once: held back while their handlers change, a signal is answered by the new one.
void HandleEndingSignals(void (*handler)(int))
{
    sigset_t ending;
    sigemptyset(&ending);
    for (int signal : EndingSignals)
        sigaddset(&ending, signal);
    sigset_t before;
    pthread_sigmask(SIG_BLOCK, &ending, &before);
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signal : EndingSignals)
        sigaction(signal, &action, nullptr);
    // A launcher may have started the game with them held back: caught, they must reach it, and
    // one already waiting is answered at once.
    if (handler != SIG_DFL) {
        for (int signal : EndingSignals)
            sigdelset(&before, signal);
    }
    pthread_sigmask(SIG_SETMASK, &before, nullptr);
}

}  // namespace

TQuitSignals::TQuitSignals()
{
    if (pipe2(WakePipe.data(), O_CLOEXEC | O_NONBLOCK) != 0)
        throw std::runtime_error(std::string("no pipe for the signals: ") + std::strerror(errno));
    SignalCame = false;
    HandleEndingSignals(WakeEventLoop);
}

TQuitSignals::TQuitSignals(std::function<void()> onSignal) : TQuitSignals()
{
    Listen(std::move(onSignal));
}

TQuitSignals::~TQuitSignals()
{
    HandleEndingSignals(SIG_DFL);
    delete Notifier;
    for (int& end : WakePipe) {
        close(end);
        end = -1;
    }
}

bool TQuitSignals::Heard() const
{
    return SignalCame;
}

void TQuitSignals::Listen(std::function<void()> onSignal)
{
    OnSignal = std::move(onSignal);
    // The application's child: gone with it, before the event loop it belongs to.
    Notifier = new QSocketNotifier(WakePipe[0], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(Notifier, &QSocketNotifier::activated, [this] {
        std::array<char, 64> bytes;
        while (read(WakePipe[0], bytes.data(), bytes.size()) > 0) {
        }
        OnSignal();
    });
}

}  // namespace tavrix::screens
