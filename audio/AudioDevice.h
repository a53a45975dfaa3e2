// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Holds on SDL's audio. SDL counts the holds of its audio subsystem and SDL_mixer those of
// the device, so the effects and the music each keep their own: the device closes when the
// last hold on it goes, and with it SDL's audio thread, which otherwise wakes for every
// buffer even to play silence.
//
// Closing the device waits for its last buffers to drain: tens of milliseconds, and seconds on
// some sound servers. The last hold's closing therefore runs on a thread of its own, and every
// use of SDL's audio or of the mixer made without a hold on the device waits for it first
// (WaitUntilClosed); a use made while holding the device never meets a closing. Who would
// rather not wait asks IsClosing first and opens later.

#include <string>

namespace tavrix::audio {

// SDL's audio subsystem, without a device: kept up while the device comes and goes, so that
// opening it again costs only the device's own opening. Whoever holds the device holds this too.
class TAudioSystem {
public:
    TAudioSystem();
    ~TAudioSystem();
    TAudioSystem(const TAudioSystem&) = delete;
    TAudioSystem& operator=(const TAudioSystem&) = delete;

    bool IsUp() const { return Up; }
    // SDL's own words for why the subsystem could not be brought up.
    const std::string& Error() const { return ErrorText; }

private:
    bool Up = false;
    std::string ErrorText;
};

// The device itself, opened for as long as the hold lives.
class TAudioDevice {
public:
    static constexpr int Frequency = 44100;
    static constexpr int Channels = 2;

    explicit TAudioDevice(const TAudioSystem& system);
    ~TAudioDevice();
    TAudioDevice(const TAudioDevice&) = delete;
    TAudioDevice& operator=(const TAudioDevice&) = delete;

    bool IsOpen() const { return Open; }
    // SDL's own words for why the device could not be opened.
    const std::string& Error() const { return ErrorText; }

private:
    bool Open = false;
    std::string ErrorText;
};

// Whether a device is being closed now: an opening would wait for it.
bool IsClosing();
// Returns once no device is being closed.
void WaitUntilClosed();

}  // namespace tavrix::audio
