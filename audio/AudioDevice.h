#pragma once
// One hold on the SDL audio device. SDL counts the holds, so the effects and the music
// each keep their own and the device closes when the last one goes.

#include <string>

namespace tavrix::audio {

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
    bool Subsystem = false;
    bool Open = false;
    std::string ErrorText;
};

}  // namespace tavrix::audio
