#pragma once
// Holds on SDL's audio. SDL counts the holds of its audio subsystem and SDL_mixer those of
// the device, so the effects and the music each keep their own: the device closes when the
// last hold on it goes, and with it SDL's audio thread, which otherwise wakes for every
// buffer even to play silence.

#include <string>

namespace tavrix::audio {

// SDL's audio subsystem, without a device: kept up while the device comes and goes, so that
// opening it again costs only the device's own opening.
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

    TAudioDevice();
    ~TAudioDevice();
    TAudioDevice(const TAudioDevice&) = delete;
    TAudioDevice& operator=(const TAudioDevice&) = delete;

    bool IsOpen() const { return Open; }
    // SDL's own words for why the device could not be opened.
    const std::string& Error() const { return ErrorText; }

private:
    TAudioSystem System;
    bool Open = false;
    std::string ErrorText;
};

}  // namespace tavrix::audio
