// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "audio/AudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <atomic>
#include <thread>

namespace tavrix::audio {

namespace {
constexpr int BufferFrames = 1024;

// The thread that closes the device once its last hold has gone; at most one at a time.
struct TClosing {
    ~TClosing() { Wait(); }

    void Wait()
    {
        if (Thread.joinable())
            Thread.join();
    }

    std::thread Thread;
    std::atomic<bool> Running{false};
};

TClosing& Closing()
{
    static TClosing closing;
    return closing;
}
}  // namespace

bool IsClosing()
{
    return Closing().Running.load(std::memory_order_acquire);
}

void WaitUntilClosed()
{
    Closing().Wait();
}

TAudioSystem::TAudioSystem()
{
    WaitUntilClosed();
    // The audio brings SDL's event subsystem up, which would take SIGINT and SIGTERM for an SDL
    // quit event that nobody reads: the program routes those signals itself.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        ErrorText = SDL_GetError();
        return;
    }
    Up = true;
}

TAudioSystem::~TAudioSystem()
{
    WaitUntilClosed();
    if (Up)
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

TAudioDevice::TAudioDevice(const TAudioSystem& system)
{
    if (!system.IsUp()) {
        ErrorText = system.Error();
        return;
    }
    WaitUntilClosed();
    // No format changes allowed: SDL converts, so every hold asks for the same format,
    // SDL_mixer shares the open device instead of reopening it, and sounds loaded while it
    // was open once still fit it when it is opened again.
    if (Mix_OpenAudioDevice(Frequency, AUDIO_S16SYS, Channels, BufferFrames, nullptr, 0) != 0) {
        ErrorText = Mix_GetError();
        return;
    }
    Open = true;
}

TAudioDevice::~TAudioDevice()
{
    if (!Open)
        return;
    // Another hold keeps the device: only SDL_mixer's count goes down.
    if (Mix_QuerySpec(nullptr, nullptr, nullptr) > 1) {
        Mix_CloseAudio();
        return;
    }
    WaitUntilClosed();
    Closing().Running.store(true, std::memory_order_release);
    Closing().Thread = std::thread([] {
        Mix_CloseAudio();
        Closing().Running.store(false, std::memory_order_release);
    });
}

}  // namespace tavrix::audio
