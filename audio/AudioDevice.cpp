#include "audio/AudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

namespace tavrix::audio {

namespace {
constexpr int BufferFrames = 1024;
}  // namespace

TAudioSystem::TAudioSystem()
{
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
    if (Up)
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

TAudioDevice::TAudioDevice()
{
    if (!System.IsUp()) {
        ErrorText = System.Error();
        return;
    }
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
    if (Open)
        Mix_CloseAudio();
}

}  // namespace tavrix::audio
