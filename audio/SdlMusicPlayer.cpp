// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "audio/SdlMusicPlayer.h"

#include "audio/AudioDevice.h"
#include "audio/LoopCursor.h"
#include "audio/MusicError.h"
#include "audio/TuneLoop.h"
#include "audio/TuneRenderer.h"
#include "storage/CarefulFile.h"

#include <QFile>
#include <QTimer>

#include <SDL_mixer.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <mutex>

namespace tavrix::audio {

namespace {
// How often a play that waits for the device's closing looks again.
constexpr auto ClosingPoll = std::chrono::milliseconds(5);

// The player that SDL_mixer's music hook plays; it changes only while no hook is set.
std::atomic<TSdlMusicPlayer*> HookOwner{nullptr};

void ClaimHook(TSdlMusicPlayer* player)
{
    TSdlMusicPlayer* expected = nullptr;
    if (!HookOwner.compare_exchange_strong(expected, player) && expected != player)
        throw TMusicError("Музыку уже играет другой проигрыватель.", "The music stream is in use by another player");
}
}  // namespace

// Members are freed in reverse: the renderer's thread stops before the loop goes, and the
// loop goes before the device.
struct TSdlMusicPlayer::TImpl {
    TImpl(QString soundFontPath, QString cacheFolderPath)
        : SoundFont(std::move(soundFontPath)), CacheFolder(std::move(cacheFolderPath))
    {}

    QString SoundFont;
    QString CacheFolder;
    // Looks again for the end of a closing that a play waits for.
    QTimer HoldSoon;
    // Kept while the tune is open, so that the device opens again quickly.
    std::unique_ptr<TAudioSystem> System;
    std::unique_ptr<TAudioDevice> Device;
    std::unique_ptr<TTuneLoop> Loop;
    std::unique_ptr<TTuneRenderer> Renderer;
    // The cursor is moved by SDL's audio thread in the hook and by the GUI thread's calls.
    mutable std::mutex Lock;
    std::unique_ptr<TLoopCursor> Cursor;
};

TSdlMusicPlayer::TSdlMusicPlayer(const QString& soundFont, const QString& cacheFolder, QObject* parent)
    : TMusicPlayer(parent), Impl(std::make_unique<TImpl>(soundFont, cacheFolder))
{
    Impl->HoldSoon.setInterval(ClosingPoll);
    QObject::connect(&Impl->HoldSoon, &QTimer::timeout, this, [this] {
        if (IsClosing())
            return;
        Impl->HoldSoon.stop();
        bool sounding = false;
        if (Impl->Cursor) {
            std::lock_guard guard(Impl->Lock);
            sounding = Impl->Cursor->IsSounding();
        }
        if (sounding)
            HoldDevice();
    });
}

TSdlMusicPlayer::~TSdlMusicPlayer()
{
    Close();
}

void TSdlMusicPlayer::DoOpen(const QString& fileName)
{
    auto system = std::make_unique<TAudioSystem>();
    auto device = std::make_unique<TAudioDevice>(*system);
    if (!device->IsOpen())
        throw NoSoundDeviceError(device->Error());
    // A link to a regular file is fine: packages link shared data.
    const storage::TFileBytes tune =
        storage::ReadCarefully(QFile::encodeName(fileName).toStdString(), storage::TLinks::Follow, MaxTuneBytes);
    if (tune.Failure == storage::TReadFailure::Open)
        throw MissingTuneError(fileName, tune.ErrorText);
    if (!tune.IsRead())
        throw DamagedTuneError(fileName, tune.ErrorText);
    if (!tune.Bytes.startsWith("MThd"))
        throw NotMidiError(fileName);
    // Only whether it is there: it is opened and read once, where the tune is rendered.
    std::error_code error;
    if (!std::filesystem::is_regular_file(QFile::encodeName(Impl->SoundFont).constData(), error))
        throw MissingSoundFontError(Impl->SoundFont, error ? error.message() : "not a regular file");
    ClaimHook(this);

    Impl->System = std::move(system);
    Impl->Device = std::move(device);
    Impl->Loop = std::make_unique<TTuneLoop>();
    Impl->Cursor = std::make_unique<TLoopCursor>(*Impl->Loop);
    Impl->Renderer = std::make_unique<TTuneRenderer>(tune.Bytes, QFile::encodeName(Impl->SoundFont).toStdString(),
                                                     QFile::encodeName(Impl->CacheFolder).toStdString(), *Impl->Loop);
    Mix_HookMusic(&TSdlMusicPlayer::OnMusic, this);
}

bool TSdlMusicPlayer::HoldDevice()
{
    if (Impl->Device)
        return true;
    // A device still closing is opened once it is closed, without holding the window meanwhile.
    if (IsClosing()) {
        Impl->HoldSoon.start();
        return true;
    }
    auto device = std::make_unique<TAudioDevice>(*Impl->System);
    if (!device->IsOpen())
        return false;
    Impl->Device = std::move(device);
    Mix_HookMusic(&TSdlMusicPlayer::OnMusic, this);
    return true;
}

void TSdlMusicPlayer::LetDeviceGoUnlessSounding()
{
    {
        std::lock_guard guard(Impl->Lock);
        if (Impl->Cursor->IsSounding())
            return;
    }
    Impl->Device.reset();
}

bool TSdlMusicPlayer::HoldsDevice() const
{
    return Impl->Device != nullptr;
}

void TSdlMusicPlayer::DoClose()
{
    // Unhooking takes the mixer's lock, so no hook is running or can run after it.
    Impl->HoldSoon.stop();
    WaitUntilClosed();
    Mix_HookMusic(nullptr, nullptr);
    HookOwner.store(nullptr);
    Impl->Renderer.reset();
    Impl->Cursor.reset();
    Impl->Loop.reset();
    Impl->Device.reset();
    Impl->System.reset();
}

bool TSdlMusicPlayer::DoStartFromBeginning(int run)
{
    // A device that will not open again refuses the play: there is simply no music.
    if (!HoldDevice())
        return false;
    std::lock_guard guard(Impl->Lock);
    Impl->Cursor->StartFromBeginning(run);
    return true;
}

void TSdlMusicPlayer::DoResume()
{
    if (!HoldDevice())
        return;
    std::lock_guard guard(Impl->Lock);
    Impl->Cursor->Resume();
}

void TSdlMusicPlayer::DoPause()
{
    {
        std::lock_guard guard(Impl->Lock);
        Impl->Cursor->Pause();
    }
    LetDeviceGoUnlessSounding();
}

void TSdlMusicPlayer::DoSettleEnd()
{
    {
        std::lock_guard guard(Impl->Lock);
        Impl->Cursor->SettleEnd();
    }
    LetDeviceGoUnlessSounding();
}

bool TSdlMusicPlayer::RunFinished(int run) const
{
    std::lock_guard guard(Impl->Lock);
    return Impl->Cursor->EndedRun() == run;
}

double TSdlMusicPlayer::SoundedSeconds(int run) const
{
    std::lock_guard guard(Impl->Lock);
    return Impl->Cursor->SoundedSeconds(run);
}

bool TSdlMusicPlayer::Rendered() const
{
    return Impl->Loop && Impl->Loop->Complete();
}

TMusicError TSdlMusicPlayer::UnplayableError() const
{
    if (!Impl->Loop)
        return TMusicPlayer::UnplayableError();
    switch (Impl->Loop->Failure()) {
    case TTuneLoop::TFailure::SoundFont: return DamagedSoundFontError(Impl->SoundFont, Impl->Loop->FailureText());
    case TTuneLoop::TFailure::Tune: return UnplayableTuneError(FileName(), Impl->Loop->FailureText());
    case TTuneLoop::TFailure::None: break;
    }
    return TMusicPlayer::UnplayableError();
}

// Runs on SDL's audio thread.
void TSdlMusicPlayer::OnMusic(void* player, unsigned char* stream, int bytes)
{
    auto* self = static_cast<TSdlMusicPlayer*>(player);
    std::lock_guard guard(self->Impl->Lock);
    self->Impl->Cursor->Fill(reinterpret_cast<int16_t*>(stream), bytes / (2 * static_cast<int>(sizeof(int16_t))),
                             [self](int run) { self->ReportRunEnded(run); });
}

}  // namespace tavrix::audio
