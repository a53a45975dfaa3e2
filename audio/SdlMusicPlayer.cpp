#include "audio/SdlMusicPlayer.h"

#include "audio/AudioDevice.h"
#include "audio/MusicError.h"

#include <QFile>

#include <SDL_mixer.h>

namespace tavrix::audio {

namespace {
// The player that SDL_mixer's music-finished hook reports to. The hook runs under the
// mixer's lock, and the owner changes only while the hook is unset.
std::atomic<TSdlMusicPlayer*> HookOwner{nullptr};

void ClaimHook(TSdlMusicPlayer* player)
{
    TSdlMusicPlayer* expected = nullptr;
    if (!HookOwner.compare_exchange_strong(expected, player) && expected != player)
        throw TMusicError("The music stream is in use by another player");
}
}  // namespace

struct TSdlMusicPlayer::TImpl {
    std::unique_ptr<TAudioDevice> Device;
    Mix_Music* Music = nullptr;
};

TSdlMusicPlayer::TSdlMusicPlayer(QObject* parent) : TMusicPlayer(parent), Impl(std::make_unique<TImpl>()) {}

TSdlMusicPlayer::~TSdlMusicPlayer()
{
    Close();
}

void TSdlMusicPlayer::DoOpen(const QString& fileName)
{
    auto device = std::make_unique<TAudioDevice>();
    if (!device->IsOpen())
        throw TMusicError(device->Error());
    ClaimHook(this);
    // The SoundFont list is dropped whenever the device closes: set it for every open.
    Mix_SetSoundFonts(SoundFontPath);
    Mix_Music* music = Mix_LoadMUS(QFile::encodeName(fileName).constData());
    if (music == nullptr) {
        const std::string error = Mix_GetError();
        HookOwner.store(nullptr);
        throw TMusicError(error);
    }
    Impl->Device = std::move(device);
    Impl->Music = music;
    Mix_HookMusicFinished(&TSdlMusicPlayer::OnMusicFinished);
}

void TSdlMusicPlayer::DoClose()
{
    // Unhooking takes the mixer's lock, so no hook is running or can run after it.
    Mix_HookMusicFinished(nullptr);
    HookOwner.store(nullptr);
    Mix_FreeMusic(Impl->Music);
    Impl->Music = nullptr;
    Impl->Device.reset();
}

bool TSdlMusicPlayer::DoStartFromBeginning(int run)
{
    ActiveRun.store(run);
    return Mix_PlayMusic(Impl->Music, 0) == 0;
}

void TSdlMusicPlayer::DoResume()
{
    Mix_ResumeMusic();
}

void TSdlMusicPlayer::DoPause()
{
    Mix_PauseMusic();
}

bool TSdlMusicPlayer::RunFinished(int run) const
{
    return EndedRun.load() == run;
}

// Runs on SDL_mixer's audio thread: it only records and posts, never calls SDL_mixer.
void TSdlMusicPlayer::OnMusicFinished()
{
    TSdlMusicPlayer* owner = HookOwner.load();
    if (owner == nullptr)
        return;
    const int run = owner->ActiveRun.load();
    owner->EndedRun.store(run);
    owner->ReportRunEnded(run);
}

}  // namespace tavrix::audio
