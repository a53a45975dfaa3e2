// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "audio/TuneRenderer.h"

#include "audio/MixLevels.h"
#include "audio/PeakLimiter.h"
#include "audio/TuneCache.h"
#include "audio/TuneLoop.h"

#include <QDebug>

#include <fluidsynth.h>

#include <dlfcn.h>
#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <mutex>
#include <vector>

namespace tavrix::audio {

namespace {
// FluidSynth's own block; near the end of the tune the rendering goes in these steps, so the
// end is found to within 1.5 ms.
constexpr int SmallBlock = 64;
constexpr int LargeBlock = 1024;
// After its last event the tune rings on until it is this quiet (half a step of a 16-bit
// sample) for QuietSeconds, or for MaxTailSeconds at most.
constexpr float QuietLevel = 0.5f / 32768.0f;
constexpr double QuietSeconds = 0.2;
constexpr double MaxTailSeconds = 10.0;
// Rendering goes on beside the game: it must never take a core from the window.
constexpr int RenderNice = 10;

struct TSettingsFree {
    void operator()(fluid_settings_t* settings) const { delete_fluid_settings(settings); }
};
struct TSynthFree {
    void operator()(fluid_synth_t* synth) const { delete_fluid_synth(synth); }
};
struct TPlayerFree {
    void operator()(fluid_player_t* player) const { delete_fluid_player(player); }
};

// FluidSynth's error lines on the thread that renders: they become the library's text of
// the error the player is shown.
thread_local std::string* ErrorLines = nullptr;

void OnFluidLog(int level, const char* message, void* data)
{
    if (ErrorLines != nullptr && (level == FLUID_PANIC || level == FLUID_ERR)) {
        if (!ErrorLines->empty())
            *ErrorLines += '\n';
        *ErrorLines += message;
    }
    fluid_default_log_function(level, message, data);
}

void CaptureFluidErrors()
{
    static std::once_flag once;
    std::call_once(once, [] {
        fluid_set_log_function(FLUID_PANIC, OnFluidLog, nullptr);
        fluid_set_log_function(FLUID_ERR, OnFluidLog, nullptr);
    });
}

// FluidSynth loads a SoundFont's samples as OpenMP tasks. One thread does it in 40 ms, while
// a team of one worker per core spins for a third of a second and then waits for good.
// The runtime is the one FluidSynth was built with, so it is looked up, not linked.
void UseOneOpenMpThread()
{
    using TSetThreads = void (*)(int);
    if (auto setThreads = reinterpret_cast<TSetThreads>(dlsym(RTLD_DEFAULT, "omp_set_num_threads")))
        setThreads(1);
}

std::unique_ptr<fluid_settings_t, TSettingsFree> MakeSettings()
{
    std::unique_ptr<fluid_settings_t, TSettingsFree> settings(new_fluid_settings());
    fluid_settings_setnum(settings.get(), "synth.sample-rate", TTuneLoop::Rate);
    fluid_settings_setnum(settings.get(), "synth.gain", MusicGain);
    // One thread renders and nothing else calls the synthesiser; the player is timed by the
    // samples rendered, not by a timer thread.
    fluid_settings_setint(settings.get(), "synth.cpu-cores", 1);
    fluid_settings_setint(settings.get(), "synth.threadsafe-api", 0);
    fluid_settings_setstr(settings.get(), "player.timing-source", "sample");
    fluid_settings_setint(settings.get(), "synth.lock-memory", 0);
    return settings;
}

class TRendering {
public:
    TRendering(TTuneLoop& loop, const std::atomic<bool>& cancelled) : Loop(loop), Cancelled(cancelled) {}

    void Run(const QByteArray& midi, const std::string& soundFont);

private:
    bool AtTheEnd(fluid_player_t* player) const;
    int NextBlock(fluid_player_t* player) const;
    std::vector<float> RenderTail(fluid_synth_t* synth, std::vector<float> tail);

    TTuneLoop& Loop;
    const std::atomic<bool>& Cancelled;
    std::string Errors;
    double TicksPerFrame = 0.0;
};

bool TRendering::AtTheEnd(fluid_player_t* player) const
{
    // FluidSynth's player counts as playing until every voice has died away: the tune's end
    // is its last tick.
    return fluid_player_get_status(player) != FLUID_PLAYER_PLAYING ||
           fluid_player_get_current_tick(player) >= fluid_player_get_total_ticks(player);
}

int TRendering::NextBlock(fluid_player_t* player) const
{
    if (TicksPerFrame <= 0.0)
        return SmallBlock;
    const int ticksLeft = fluid_player_get_total_ticks(player) - fluid_player_get_current_tick(player);
    return ticksLeft > 4 * LargeBlock * TicksPerFrame ? LargeBlock : SmallBlock;
}

std::vector<float> TRendering::RenderTail(fluid_synth_t* synth, std::vector<float> tail)
{
    const auto quietFrames = static_cast<long>(QuietSeconds * TTuneLoop::Rate);
    const auto maxFrames = static_cast<long>(MaxTailSeconds * TTuneLoop::Rate);
    std::vector<float> block(2 * LargeBlock);
    long quiet = 0;
    while (quiet < quietFrames && static_cast<long>(tail.size() / 2) < maxFrames && !Cancelled) {
        fluid_synth_write_float(synth, LargeBlock, block.data(), 0, 2, block.data(), 1, 2);
        const float peak = std::fabs(*std::max_element(block.begin(), block.end(),
                                                       [](float a, float b) { return std::fabs(a) < std::fabs(b); }));
        quiet = peak < QuietLevel ? quiet + LargeBlock : 0;
        tail.insert(tail.end(), block.begin(), block.end());
    }
    return tail;
}

void TRendering::Run(const QByteArray& midi, const std::string& soundFont)
{
    ErrorLines = &Errors;
    auto settings = MakeSettings();
    std::unique_ptr<fluid_synth_t, TSynthFree> synth(new_fluid_synth(settings.get()));
    if (!synth || fluid_synth_sfload(synth.get(), soundFont.c_str(), 1) == FLUID_FAILED) {
        Loop.Fail(TTuneLoop::TFailure::SoundFont, Errors);
        return;
    }
    std::unique_ptr<fluid_player_t, TPlayerFree> player(new_fluid_player(synth.get()));
    if (!player || fluid_player_add_mem(player.get(), midi.constData(), static_cast<size_t>(midi.size())) != FLUID_OK ||
        fluid_player_play(player.get()) != FLUID_OK) {
        Loop.Fail(TTuneLoop::TFailure::Tune, Errors);
        return;
    }

    TPeakLimiter limiter(MusicCeiling, TTuneLoop::Rate);
    std::vector<float> block(2 * LargeBlock);
    int count = 0;
    while (!Cancelled) {
        const int tickBefore = fluid_player_get_current_tick(player.get());
        count = NextBlock(player.get());
        fluid_synth_write_float(synth.get(), count, block.data(), 0, 2, block.data(), 1, 2);
        // The block after the last tick is the first of the tail.
        if (AtTheEnd(player.get()))
            break;
        TicksPerFrame = std::max(TicksPerFrame,
                                 static_cast<double>(fluid_player_get_current_tick(player.get()) - tickBefore) / count);
        limiter.Process(block.data(), count);
        if (!Loop.Append(block.data(), count)) {
            // Too long to keep: the part kept loops without a tail.
            Loop.Finish({}, limiter);
            return;
        }
    }
    if (Cancelled)
        return;
    if (Loop.FramesWritten() == 0) {
        Loop.Fail(TTuneLoop::TFailure::Tune, Errors);
        return;
    }
    block.resize(2 * static_cast<size_t>(count));
    const std::vector<float> tail = RenderTail(synth.get(), std::move(block));
    Loop.Finish(tail, limiter);
}

void Render(const QByteArray& midi, const std::string& soundFont, TTuneLoop& loop, const std::atomic<bool>& cancelled)
{
    UseOneOpenMpThread();
    CaptureFluidErrors();
    TRendering(loop, cancelled).Run(midi, soundFont);
    ErrorLines = nullptr;
    // The synthesiser's memory lies below the rendered pieces: hand its pages back.
    malloc_trim(0);
}

void Make(const QByteArray& midi, const std::string& soundFont, const std::string& cacheFolder, TTuneLoop& loop,
          const std::atomic<bool>& cancelled)
{
    setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), RenderNice);
    const QByteArray key = cacheFolder.empty() ? QByteArray() : TuneKey(midi, soundFont);
    if (!key.isEmpty() && LoadKeptTune(cacheFolder, key, loop))
        return;
    Render(midi, soundFont, loop, cancelled);
    if (key.isEmpty() || cancelled || !loop.Complete() || loop.Failure() != TTuneLoop::TFailure::None)
        return;
    // Not kept, the tune is only rendered again at the next start.
    if (const std::string failed = KeepTune(cacheFolder, key, loop); !failed.empty())
        qWarning().noquote() << QStringLiteral("Музыка не сохранена в кэше «%1»: %2. При следующем запуске она будет "
                                               "подготовлена снова.")
                                    .arg(QString::fromStdString(cacheFolder), QString::fromStdString(failed));
}
}  // namespace

TTuneRenderer::TTuneRenderer(QByteArray midi, std::string soundFont, std::string cacheFolder, TTuneLoop& loop)
    : Worker(
          [this](const QByteArray& tune, const std::string& font, const std::string& cache, TTuneLoop& into) {
              Make(tune, font, cache, into, Cancelled);
              Finished.store(true, std::memory_order_release);
          },
          std::move(midi), std::move(soundFont), std::move(cacheFolder), std::ref(loop))
{}

TTuneRenderer::~TTuneRenderer()
{
    Cancelled = true;
    Worker.join();
}

}  // namespace tavrix::audio
