// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The coin sound beside the tune as the game mixes them: the tune rendered
// by FluidSynth at the game's gain through its limiter, the coin at the
// effects' volume, restarted by every coin taken.
#include <gtest/gtest.h>

#include <QFile>

#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>

#include "SoundMeasures.h"
#include "WavReader.h"
#include "audio/LoopCursor.h"
#include "audio/MixLevels.h"
#include "audio/SdlMusicPlayer.h"
#include "audio/TuneLoop.h"
#include "audio/TuneRenderer.h"

namespace tavrix::assets {

namespace {

constexpr double ListenSeconds = 60;

// The first seconds of milodiy.mid as the game plays them, stereo.
TWav RenderedTune(double seconds)
{
    QFile file(TAVRIX_MUZIK_DIR "/milodiy.mid");
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read milodiy.mid");
    audio::TTuneLoop loop;
    {
        audio::TTuneRenderer renderer(file.readAll(), audio::TSdlMusicPlayer::DefaultSoundFont, {}, loop);
        // A loaded machine renders it in seconds; a renderer that never ends is a fault.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(2);
        while (!loop.Complete() && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    if (!loop.Complete())
        throw std::runtime_error("the tune was not rendered within two minutes");
    if (loop.Failure() != audio::TTuneLoop::TFailure::None)
        throw std::runtime_error("the tune was not rendered: " + loop.FailureText());
    TWav tune{.Channels = 2, .SampleRate = audio::TTuneLoop::Rate, .BitsPerSample = 16, .Samples = {}};
    const auto frames = static_cast<long>(seconds * tune.SampleRate);
    tune.Samples.resize(2 * static_cast<std::size_t>(frames));
    audio::TLoopCursor cursor(loop);
    cursor.StartFromBeginning(1);
    cursor.Fill(tune.Samples.data(), frames, [](int) {});
    return tune;
}

// The effect started every `every` seconds for `seconds`, each start cutting
// off the one before, at the volume of the effects' channel.
TWav Repeated(const TWav& effect, double every, double seconds)
{
    TWav stream{.Channels = 1, .SampleRate = effect.SampleRate, .BitsPerSample = 16, .Samples = {}};
    stream.Samples.resize(static_cast<std::size_t>(seconds * effect.SampleRate));
    const auto step = static_cast<std::size_t>(every * effect.SampleRate);
    for (std::size_t at = 0; at < stream.Samples.size(); ++at) {
        const std::size_t into = at % step;
        if (into < effect.Frames())
            stream.Samples[at] = static_cast<std::int16_t>(
                effect.Samples[into * static_cast<std::size_t>(effect.Channels)] * audio::EffectVolume / 128);
    }
    return stream;
}

// Coins come about ten a second, up to one every five ticks at 64 ticks a
// second. Over a minute of them the coin must not stand over the tune in the
// band where the ear is most sensitive, nor above it; it is heard in its own
// octave, under that band.
TEST(CoinsOverTheMusic, StayOutOfTheHarshBandAndSoftAtTheTop)
{
    const TWav tune = RenderedTune(ListenSeconds);
    const TWav coin = ParseWav(ReadFile(TAVRIX_MUZIK_DIR "/money.wav"));
    ASSERT_EQ(coin.SampleRate, tune.SampleRate);
    const struct {
        double LowHz;
        double HighHz;
        double MostDbOverMusic;
    } bands[] = {{1000, 4000, 4}, {4000, 16000, -3}};
    for (const double perSecond : {10.0, 12.8}) {
        const TWav coins = Repeated(coin, 1 / perSecond, ListenSeconds);
        for (const auto& band : bands) {
            SCOPED_TRACE(testing::Message()
                         << perSecond << " coins a second, " << band.LowHz << " to " << band.HighHz << " Hz");
            const double over =
                BandLevelDb(coins, band.LowHz, band.HighHz) - BandLevelDb(tune, band.LowHz, band.HighHz);
            EXPECT_LE(over, band.MostDbOverMusic);
        }
        EXPECT_GE(BandLevelDb(coins, 500, 1000) - BandLevelDb(tune, 500, 1000), 6)
            << "the coin is not heard over the tune under that band";
    }
}

}  // namespace

}  // namespace tavrix::assets
