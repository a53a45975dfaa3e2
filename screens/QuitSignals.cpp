#include "screens/QuitSignals.h"

#include <array>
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

void WakeEventLoop(int)
{
    const int saved = errno;
    const char byte = 1;
    // A full pipe already holds a wake-up: nothing is lost when this write fails.
    [[maybe_unused]] const ssize_t written = write(WakePipe[1], &byte, 1);
    errno = saved;
}

void HandleEndingSignals(void (*handler)(int))
{
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signal : EndingSignals)
        sigaction(signal, &action, nullptr);
}

}  // namespace

TQuitSignals::TQuitSignals(std::function<void()> onSignal) : OnSignal(std::move(onSignal))
{
    if (pipe2(WakePipe.data(), O_CLOEXEC | O_NONBLOCK) != 0)
        throw std::runtime_error(std::string("no pipe for the signals: ") + std::strerror(errno));
    Notifier = std::make_unique<QSocketNotifier>(WakePipe[0], QSocketNotifier::Read);
    QObject::connect(Notifier.get(), &QSocketNotifier::activated, [this] {
        std::array<char, 64> bytes;
        while (read(WakePipe[0], bytes.data(), bytes.size()) > 0) {
        }
        OnSignal();
    });
    HandleEndingSignals(WakeEventLoop);
}

TQuitSignals::~TQuitSignals()
{
    HandleEndingSignals(SIG_DFL);
    Notifier.reset();
    for (int& end : WakePipe) {
        close(end);
        end = -1;
    }
}

}  // namespace tavrix::screens
