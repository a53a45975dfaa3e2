#include "audio/AudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

namespace tavrix::audio {

namespace {
constexpr int BufferFrames = 1024;
}

TAudioDevice::TAudioDevice()
{
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error_ = SDL_GetError();
        return;
    }
    subsystem_ = true;
    // No format changes allowed: SDL converts, so every hold asks for the same format
    // and SDL_mixer shares the open device instead of reopening it.
    if (Mix_OpenAudioDevice(Frequency, AUDIO_S16SYS, Channels, BufferFrames, nullptr, 0) != 0) {
        error_ = Mix_GetError();
        return;
    }
    open_ = true;
}

TAudioDevice::~TAudioDevice()
{
    if (open_)
        Mix_CloseAudio();
    if (subsystem_)
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

} // namespace tavrix::audio
