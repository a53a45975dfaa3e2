// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// tavrix-padcost: what reading the pads costs the program, in CPU time, on the menu and in a game,
// with no pad plugged in and with one (SDL's virtual joystick). Each case runs for a while in this
// process with the timers the game itself would have running, and is set against the same timers
// without the pads. Prints one line per case:
//   <case> cpu_percent=N added_percent=N
// cpu_percent is the process's CPU time over the wall time of the case, in percent of one core;
// added_percent is what the pads add to the case without them.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <optional>
#include <string>

#include "input/Gamepads.h"

namespace tavrix::padcost {

namespace {

using namespace std::chrono_literals;
using TNanoseconds = std::chrono::nanoseconds;

constexpr auto MenuTickerInterval = 200ms;        // the menu's credits ticker
constexpr TNanoseconds TickInterval{15'625'000};  // 64 ticks a second

TNanoseconds ProcessCpuTime()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return std::chrono::seconds(t.tv_sec) + TNanoseconds(t.tv_nsec);
}

class TSilentListener : public input::TPadListener {
public:
    input::TPadMode Mode = input::TPadMode::Navigate;
    input::TPadMode PadMode() const override { return Mode; }
    void PadAction(input::TPadAction) override {}
    void PadFailed(const std::string& name, const std::string& error) override
    {
        std::fprintf(stderr, "tavrix-padcost: pad %s: %s\n", name.c_str(), error.c_str());
    }
};

// A pad as SDL's virtual joystick, plugged in for the life of the object.
class TPluggedPad {
public:
    TPluggedPad()
    {
        SDL_VirtualJoystickDesc desc;
        SDL_zero(desc);
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        desc.naxes = SDL_CONTROLLER_AXIS_MAX;
        desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        desc.axis_mask = (1u << SDL_CONTROLLER_AXIS_MAX) - 1;
        desc.button_mask = (1u << SDL_CONTROLLER_BUTTON_MAX) - 1;
        desc.name = "Measuring pad";
        Instance = SDL_JoystickGetDeviceInstanceID(SDL_JoystickAttachVirtualEx(&desc));
    }
    ~TPluggedPad()
    {
        for (int index = 0; index < SDL_NumJoysticks(); ++index)
            if (SDL_JoystickGetDeviceInstanceID(index) == Instance)
                SDL_JoystickDetachVirtual(index);
    }
    TPluggedPad(const TPluggedPad&) = delete;
    TPluggedPad& operator=(const TPluggedPad&) = delete;

private:
    SDL_JoystickID Instance = -1;
};

enum class TScreen { Menu, Game };

struct TCase {
    const char* Name;
    TScreen Screen;
    bool WithPads;
    bool PadPlugged;
};

// The menu's ticker always runs; in a game the tick runs too, on the game's fixed schedule, and
// reads the pads.
double CpuPercent(const TCase& c, std::chrono::milliseconds length)
{
    TSilentListener listener;
    listener.Mode = c.Screen == TScreen::Game ? input::TPadMode::Play : input::TPadMode::Navigate;
    std::optional<input::TGamepads> pads;
    std::unique_ptr<TPluggedPad> pad;
    if (c.WithPads) {
        pads.emplace(listener);
        if (c.PadPlugged)
            pad = std::make_unique<TPluggedPad>();
        pads->Read();
    }

    QTimer ticker;
    ticker.setInterval(MenuTickerInterval);
    QObject::connect(&ticker, &QTimer::timeout, [] {});
    ticker.start();

    QElapsedTimer clock;
    long ticks = 0;
    QTimer tick;
    tick.setSingleShot(true);
    tick.setTimerType(Qt::PreciseTimer);
    // Due at whole multiples of the interval from the start; a timer rounds up to whole
    // milliseconds, so it never fires before a tick is due.
    auto armTick = [&] {
        const TNanoseconds due = TickInterval * (ticks + 1) - TNanoseconds(clock.nsecsElapsed());
        tick.start(std::max(0ms, std::chrono::ceil<std::chrono::milliseconds>(due)));
    };
    QObject::connect(&tick, &QTimer::timeout, [&] {
        ++ticks;
        if (pads)
            pads->ReadInTick();
        armTick();
    });

    QTimer stop;
    stop.setSingleShot(true);
    stop.setTimerType(Qt::PreciseTimer);
    QObject::connect(&stop, &QTimer::timeout, [] { QCoreApplication::quit(); });

    clock.start();
    if (c.Screen == TScreen::Game)
        armTick();
    const TNanoseconds cpuStart = ProcessCpuTime();
    stop.start(length);
    QCoreApplication::exec();
    const TNanoseconds cpu = ProcessCpuTime() - cpuStart;
    const double wall = static_cast<double>(clock.nsecsElapsed());
    return 100.0 * static_cast<double>(cpu.count()) / wall;
}

}  // namespace

int Run(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int seconds = argc > 1 ? std::atoi(argv[1]) : 30;
    if (seconds <= 0) {
        std::fprintf(stderr, "usage: tavrix-padcost [seconds per case, default 30]\n");
        return 2;
    }
    const auto length = std::chrono::milliseconds(seconds * 1000);
    const TCase cases[] = {
        {"menu", TScreen::Menu, false, false},       {"menu_no_pad", TScreen::Menu, true, false},
        {"menu_one_pad", TScreen::Menu, true, true}, {"game", TScreen::Game, false, false},
        {"game_no_pad", TScreen::Game, true, false}, {"game_one_pad", TScreen::Game, true, true},
    };
    double baseline = 0;
    for (const TCase& c : cases) {
        const double cpu = CpuPercent(c, length);
        if (!c.WithPads)
            baseline = cpu;
        std::printf("%-13s cpu_percent=%.4f added_percent=%.4f\n", c.Name, cpu, cpu - baseline);
        std::fflush(stdout);
    }
    return 0;
}

}  // namespace tavrix::padcost

int main(int argc, char** argv)
{
    return tavrix::padcost::Run(argc, argv);
}
