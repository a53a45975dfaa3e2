#include "audio/SdlEffectOutput.h"

#include "audio/AudioDevice.h"
#include "audio/DefaultBeep.h"
#include "audio/MixLevels.h"

#include <SDL_mixer.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <map>
#include <mutex>
#include <vector>

namespace tavrix::audio {

namespace {
constexpr int EffectChannel = 0;
// A Sync effect never holds the game much past its own length, even if the device stalls.
constexpr auto StallMargin = std::chrono::seconds(1);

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
    bool WaitPast(unsigned seen, std::chrono::steady_clock::time_point deadline)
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

}  // namespace

// Members are freed in reverse: the chunks before the beep's samples, all before the device.
struct TSdlEffectOutput::TImpl {
    explicit TImpl(std::string folderName) : Folder(std::move(folderName)) {}

    Mix_Chunk* ChunkFor(std::string_view stem);
    void MakeBeep();

    std::string Folder;
    TAudioDevice Device;
    TEffectEnds Ends;
    std::vector<int16_t> BeepSamples;
    TChunkPtr Beep;
    // A stem whose file could not be loaded keeps a null entry and plays the beep.
    std::map<std::string, TChunkPtr, std::less<>> Chunks;
};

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
    if (found == Chunks.end()) {
        const std::string path = Folder + "/" + std::string(stem) + ".wav";
        found = Chunks.emplace(std::string(stem), TChunkPtr(Mix_LoadWAV(path.c_str()))).first;
    }
    return found->second ? found->second.get() : Beep.get();
}

TSdlEffectOutput::TSdlEffectOutput(std::string folder) : Impl(std::make_unique<TImpl>(std::move(folder)))
{
    if (!Impl->Device.IsOpen())
        return;
    Mix_ReserveChannels(EffectChannel + 1);
    Mix_Volume(EffectChannel, EffectVolume);
    Impl->MakeBeep();
    Listener.store(&Impl->Ends);
    Mix_ChannelFinished(&OnChannelFinished);
}

TSdlEffectOutput::~TSdlEffectOutput()
{
    if (!IsOpen())
        return;
    // Unhooking takes the mixer's lock: no hook runs after it.
    Mix_ChannelFinished(nullptr);
    Listener.store(nullptr);
}

bool TSdlEffectOutput::IsOpen() const
{
    return Impl->Device.IsOpen();
}

void TSdlEffectOutput::Play(std::string_view stem, TSoundMode mode)
{
    if (!IsOpen())
        return;
    Mix_Chunk* chunk = Impl->ChunkFor(stem);
    if (chunk == nullptr)
        return;
    // The effect still sounding ends here, so the next end told is this one's.
    Mix_HaltChannel(EffectChannel);
    const unsigned seen = Impl->Ends.Seen();
    if (Mix_PlayChannel(EffectChannel, chunk, 0) < 0 || mode != TSoundMode::Sync)
        return;
    const auto deadline = std::chrono::steady_clock::now() + ChunkLength(*chunk) + StallMargin;
    if (!Impl->Ends.WaitPast(seen, deadline))
        Mix_HaltChannel(EffectChannel);
}

}  // namespace tavrix::audio
