// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "audio/SdlEffectOutput.h"

#include "audio/AudioDevice.h"
#include "audio/DefaultBeep.h"
#include "audio/MixLevels.h"
#include "storage/CarefulFile.h"

#include <QTimer>

#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <map>
#include <mutex>
#include <vector>

namespace tavrix::audio {

namespace {
using TClock = std::chrono::steady_clock;

constexpr int EffectChannel = 0;
// A Sync effect never holds the game much past its own length, even if the device stalls.
constexpr auto StallMargin = std::chrono::seconds(1);
// The last buffers of an effect reach the device after the mixer is done with it.
constexpr auto ReleaseMargin = std::chrono::milliseconds(100);
// How often an opening that waits for the device's closing looks again.
constexpr auto ClosingPoll = std::chrono::milliseconds(5);

// The ends of effects, told by SDL_mixer (on its audio thread, or inside a call that halts
// the channel), so that a Sync effect sleeps until its end instead of polling for it.
class TEffectEnds {
public:
    void Tell()
    {
        {
            std::lock_guard guard(Lock);
            ++Count;
        }
        Ended.notify_all();
    }

    unsigned Seen()
    {
        std::lock_guard guard(Lock);
        return Count;
    }

    // False if no end came after `seen` before the deadline.
    bool WaitPast(unsigned seen, TClock::time_point deadline)
    {
        std::unique_lock lock(Lock);
        return Ended.wait_until(lock, deadline, [&] { return Count != seen; });
    }

private:
    std::mutex Lock;
    std::condition_variable Ended;
    unsigned Count = 0;
};

// SDL_mixer's channel-finished hook carries no data: the output that listens is kept here.
// It changes only while no hook is set.
std::atomic<TEffectEnds*> Listener{nullptr};

void OnChannelFinished(int channel)
{
    if (TEffectEnds* ends = Listener.load(); channel == EffectChannel && ends != nullptr)
        ends->Tell();
}

struct TChunkFree {
    void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
};
using TChunkPtr = std::unique_ptr<Mix_Chunk, TChunkFree>;

std::chrono::milliseconds ChunkLength(const Mix_Chunk& chunk)
{
    int frequency = 0;
    int channels = 0;
    Uint16 format = 0;
    if (Mix_QuerySpec(&frequency, &format, &channels) == 0 || frequency <= 0 || channels <= 0)
        return std::chrono::milliseconds(0);
    const long long bytesPerFrame = static_cast<long long>(SDL_AUDIO_BITSIZE(format) / 8) * channels;
    return std::chrono::milliseconds(chunk.alen * 1000LL / (bytesPerFrame * frequency));
}

// The effect decoded from the bytes read; null for a file that is missing, is no regular file
// of a sound's size, or is no sound.
TChunkPtr LoadEffect(const std::string& path)
{
    const storage::TFileBytes file = storage::ReadCarefully(path, storage::TLinks::Follow, MaxEffectBytes);
    if (!file.IsRead())
        return nullptr;
    return TChunkPtr(
        Mix_LoadWAV_RW(SDL_RWFromConstMem(file.Bytes.constData(), static_cast<int>(file.Bytes.size())), 1));
}

}  // namespace

// Members are freed in reverse: the chunks before the beep's samples, all before the device,
// and the device before the audio subsystem.
struct TSdlEffectOutput::TImpl {
    explicit TImpl(std::string folderName) : Folder(std::move(folderName))
    {
        Release.setSingleShot(true);
        QObject::connect(&Release, &QTimer::timeout, [this] { ReleaseIfQuiet(); });
        OpenSoon.setInterval(ClosingPoll);
        QObject::connect(&OpenSoon, &QTimer::timeout, [this] { OpenOnceClosed(); });
    }

    bool Open();
    void OpenOnceClosed();
    void ReleaseWhenQuiet();
    void ReleaseIfQuiet();
    Mix_Chunk* ChunkFor(std::string_view stem);
    void MakeBeep();

    std::string Folder;
    TAudioSystem System;
    std::unique_ptr<TAudioDevice> Device;
    TEffectEnds Ends;
    std::vector<int16_t> BeepSamples;
    TChunkPtr Beep;
    // A stem whose file could not be loaded keeps a null entry and plays the beep.
    std::map<std::string, TChunkPtr, std::less<>> Chunks;
    bool Hooked = false;
    bool Expected = false;
    // A device that would not open is not asked again until effects are expected anew.
    bool Refused = false;
    TClock::time_point SoundingUntil;
    QTimer Release;
    QTimer OpenSoon;
};

bool TSdlEffectOutput::TImpl::Open()
{
    if (Device)
        return true;
    if (!System.IsUp() || Refused)
        return false;
    auto device = std::make_unique<TAudioDevice>(System);
    if (!device->IsOpen()) {
        Refused = true;
        return false;
    }
    Device = std::move(device);
    // SDL_mixer sets its channels up afresh at every opening.
    Mix_ReserveChannels(EffectChannel + 1);
    Mix_Volume(EffectChannel, EffectVolume);
    if (!Hooked) {
        MakeBeep();
        Listener.store(&Ends);
        Mix_ChannelFinished(&OnChannelFinished);
        Hooked = true;
    }
    return true;
}

void TSdlEffectOutput::TImpl::OpenOnceClosed()
{
    if (IsClosing() && Expected)
        return;
    OpenSoon.stop();
    if (Expected)
        Open();
}

void TSdlEffectOutput::TImpl::ReleaseWhenQuiet()
{
    if (!Device)
        return;
    const auto wait = std::max(SoundingUntil - TClock::now(), TClock::duration::zero()) + ReleaseMargin;
    Release.start(std::chrono::ceil<std::chrono::milliseconds>(wait));
}

void TSdlEffectOutput::TImpl::ReleaseIfQuiet()
{
    if (Expected || !Device)
        return;
    if (Mix_Playing(EffectChannel) != 0) {
        Release.start(ReleaseMargin);
        return;
    }
    Device.reset();
}

void TSdlEffectOutput::TImpl::MakeBeep()
{
    int frequency = 0;
    int channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&frequency, &format, &channels);
    BeepSamples = MakeDefaultBeep(frequency, channels);
    Beep.reset(Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(BeepSamples.data()),
                                 static_cast<Uint32>(BeepSamples.size() * sizeof(int16_t))));
}

Mix_Chunk* TSdlEffectOutput::TImpl::ChunkFor(std::string_view stem)
{
    auto found = Chunks.find(stem);
    if (found == Chunks.end())
        found = Chunks.emplace(std::string(stem), LoadEffect(Folder + "/" + std::string(stem) + ".wav")).first;
    return found->second ? found->second.get() : Beep.get();
}

TSdlEffectOutput::TSdlEffectOutput(std::string folder) : Impl(std::make_unique<TImpl>(std::move(folder))) {}

TSdlEffectOutput::~TSdlEffectOutput()
{
    // The chunks are freed, and the hook taken off, with the device held or closed.
    WaitUntilClosed();
    if (!Impl->Hooked)
        return;
    // Unhooking takes the mixer's lock: no hook runs after it.
    Mix_ChannelFinished(nullptr);
    Listener.store(nullptr);
}

bool TSdlEffectOutput::IsOpen() const
{
    return Impl->Device != nullptr;
}

void TSdlEffectOutput::Play(std::string_view stem, TSoundMode mode)
{
    if (!Impl->Open())
        return;
    Mix_Chunk* chunk = Impl->ChunkFor(stem);
    if (chunk == nullptr)
        return;
    // The effect still sounding ends here, so the next end told is this one's.
    Mix_HaltChannel(EffectChannel);
    const unsigned seen = Impl->Ends.Seen();
    if (Mix_PlayChannel(EffectChannel, chunk, 0) >= 0) {
        Impl->SoundingUntil = TClock::now() + ChunkLength(*chunk);
        if (mode == TSoundMode::Sync && !Impl->Ends.WaitPast(seen, Impl->SoundingUntil + StallMargin))
            Mix_HaltChannel(EffectChannel);
    }
    if (!Impl->Expected)
        Impl->ReleaseWhenQuiet();
}

void TSdlEffectOutput::Expect(bool expected)
{
    Impl->Expected = expected;
    if (!expected) {
        Impl->ReleaseWhenQuiet();
        return;
    }
    Impl->Release.stop();
    Impl->Refused = false;
    // The device still closing from the last game is opened once it is closed, without
    // holding the window meanwhile; an effect that comes first waits for it.
    if (IsClosing())
        Impl->OpenSoon.start();
    else
        Impl->Open();
}

}  // namespace tavrix::audio
