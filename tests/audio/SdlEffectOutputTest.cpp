// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Effects through SDL_mixer, heard in the disk driver's output file: how they sound, the files
// they will not read, and when the output holds the device.

#include "audio/SdlEffectOutput.h"
#include "DiskAudio.h"
#include "SoundFixtures.h"
#include "audio/AudioDevice.h"
#include "audio/DefaultBeep.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTest>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <thread>

namespace tavrix::audio {

namespace {
using TClock = std::chrono::steady_clock;

constexpr double Loud = 1000.0;  // window RMS of a sounding effect; silence is 0
constexpr double ToneSeconds = 0.4;

double SecondsSince(TClock::time_point start)
{
    return std::chrono::duration<double>(TClock::now() - start).count();
}

// What the device played since it was last opened, once it is closed.
std::vector<int16_t> Output()
{
    WaitUntilClosed();
    return ReadSamples(DiskOutputPath());
}

std::vector<TSpan> Spans(const std::vector<int16_t>& samples)
{
    return SoundingSpans(samples, TAudioDevice::Frequency, TAudioDevice::Channels, Loud / 4);
}

struct TEffectCase {
    const char* Name;
    std::optional<std::string> Stem;  // none: nothing is played
    bool FileExists;
    double Seconds;  // how long it sounds
};

void PrintTo(const TEffectCase& c, std::ostream* out)
{
    *out << c.Name;
}

class TSdlEffectPlayTest : public testing::TestWithParam<TEffectCase> {};

TEST_P(TSdlEffectPlayTest, SyncHoldsForTheSoundAndItReachesTheOutput)
{
    const TEffectCase& param = GetParam();
    const auto folder = TestFolder();
    if (param.FileExists)
        WriteSineWav(folder / (*param.Stem + ".wav"), param.Seconds, 440.0);
    double held = 0.0;
    {
        TSdlEffectOutput output(folder.string());
        output.Expect(true);
        ASSERT_TRUE(output.IsOpen());
        const auto start = TClock::now();
        if (param.Stem)
            output.Play(*param.Stem, TSoundMode::Sync);
        else
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
        held = SecondsSince(start);
    }
    const auto samples = Output();
    ASSERT_FALSE(samples.empty());
    if (!param.Stem) {
        EXPECT_EQ(Rms(samples), 0.0);
        return;
    }
    EXPECT_GE(held, 0.8 * param.Seconds);
    EXPECT_LT(held, param.Seconds + 0.3) << "held past the end of the sound";
    EXPECT_GT(Rms(samples), Loud / 10);
    EXPECT_NEAR(TotalLength(Spans(samples)), param.Seconds, 0.06);
}

INSTANTIATE_TEST_SUITE_P(Cases, TSdlEffectPlayTest,
                         testing::Values(TEffectCase{"NothingPlayedIsSilence", std::nullopt, false, 0.0},
                                         TEffectCase{"WavEffect", "money", true, ToneSeconds},
                                         TEffectCase{"MissingWavPlaysTheDefaultBeep", "nosuchsound", false,
                                                     DefaultBeepSeconds}),
                         [](const testing::TestParamInfo<TEffectCase>& info) { return std::string(info.param.Name); });

TEST(SdlEffectOutput, AsyncReturnsWhileTheSoundGoesOn)
{
    const auto folder = TestFolder();
    WriteSineWav(folder / "long.wav", 1.0, 440.0);
    TSdlEffectOutput output(folder.string());
    const auto start = TClock::now();
    output.Play("long", TSoundMode::Async);
    EXPECT_LT(SecondsSince(start), 0.5);
}

TEST(SdlEffectOutput, NewEffectCutsOffTheOnePlaying)
{
    const auto folder = TestFolder();
    WriteSineWav(folder / "long.wav", 2.0, 440.0);
    WriteSineWav(folder / "short.wav", 0.2, 660.0);
    {
        TSdlEffectOutput output(folder.string());
        output.Play("long", TSoundMode::Async);
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        output.Play("short", TSoundMode::Sync);
        // Left alone, the long effect would sound all through this wait.
        std::this_thread::sleep_for(std::chrono::milliseconds(1000));
    }
    const auto spans = Spans(Output());
    ASSERT_FALSE(spans.empty());
    EXPECT_LT(TotalLength(spans), 0.9) << "the long effect went on under the short one";
}

// Whoever can write to the sound folder gets at worst the default beep, never a game held for
// good or grown to gigabytes; a link to a sound file is fine.
struct TEffectFileCase {
    const char* Name;
    std::function<void(const std::filesystem::path&)> Make;
    double Seconds;
};

void PrintTo(const TEffectFileCase& c, std::ostream* out)
{
    *out << c.Name;
}

class TSdlEffectFileTest : public testing::TestWithParam<TEffectFileCase> {};

TEST_P(TSdlEffectFileTest, PlaysWhatARegularSoundFileHoldsAndTheBeepForAnythingElse)
{
    const auto folder = TestFolder();
    WriteSineWav(folder / "tone.wav", ToneSeconds, 440.0);
    GetParam().Make(folder / "ai.wav");
    double held = 0.0;
    {
        TSdlEffectOutput output(folder.string());
        output.Expect(true);
        const auto start = TClock::now();
        output.Play("ai", TSoundMode::Sync);
        held = SecondsSince(start);
    }
    EXPECT_LT(held, GetParam().Seconds + 0.3);
    EXPECT_NEAR(TotalLength(Spans(Output())), GetParam().Seconds, 0.06);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TSdlEffectFileTest,
    testing::Values(
        TEffectFileCase{
            "LinkToASoundFile",
            [](const std::filesystem::path& p) { std::filesystem::create_symlink(p.parent_path() / "tone.wav", p); },
            ToneSeconds},
        TEffectFileCase{"Fifo", [](const std::filesystem::path& p) { ::mkfifo(p.c_str(), 0644); }, DefaultBeepSeconds},
        TEffectFileCase{"LinkToZeros",
                        [](const std::filesystem::path& p) { std::filesystem::create_symlink("/dev/zero", p); },
                        DefaultBeepSeconds},
        TEffectFileCase{"Folder", [](const std::filesystem::path& p) { std::filesystem::create_directory(p); },
                        DefaultBeepSeconds},
        TEffectFileCase{"SoundWithAHugeTail",
                        [](const std::filesystem::path& p) {
                            std::filesystem::copy_file(p.parent_path() / "tone.wav", p);
                            std::filesystem::resize_file(p, uintmax_t{400} << 20);
                        },
                        DefaultBeepSeconds},
        TEffectFileCase{"NoSound", [](const std::filesystem::path& p) { WriteBytes(p, std::string(3000, 'x')); },
                        DefaultBeepSeconds}),
    [](const testing::TestParamInfo<TEffectFileCase>& info) { return std::string(info.param.Name); });

// Outside a game nothing holds the device: with the music off, SDL's audio thread stops.
TEST(SdlEffectOutput, HoldsTheDeviceOnlyWhileEffectsMayCome)
{
    const auto folder = TestFolder();
    WriteSineWav(folder / "long.wav", 0.6, 440.0);
    TSdlEffectOutput output(folder.string());
    EXPECT_FALSE(output.IsOpen()) << "opened before any effect was expected";
    output.Expect(true);
    EXPECT_TRUE(output.IsOpen()) << "not opened ahead of the first effect";
    QTest::qWait(300);
    EXPECT_TRUE(output.IsOpen());

    output.Play("long", TSoundMode::Async);
    const auto start = TClock::now();
    output.Expect(false);
    ASSERT_TRUE(QTest::qWaitFor([&output] { return !output.IsOpen(); }, 3000)) << "the device was kept";
    EXPECT_GE(SecondsSince(start), 0.6) << "the last effect was cut off";
    EXPECT_NEAR(TotalLength(Spans(Output())), 0.6, 0.06);

    // An effect played all the same opens the device itself, and lets it go once it has ended.
    output.Play("long", TSoundMode::Sync);
    EXPECT_TRUE(output.IsOpen());
    EXPECT_TRUE(QTest::qWaitFor([&output] { return !output.IsOpen(); }, 3000));
    EXPECT_NEAR(TotalLength(Spans(Output())), 0.6, 0.06);
}

// Closing waits for the device's last buffers: a game started meanwhile is not held for it, and
// its first effect still sounds whole.
TEST(SdlEffectOutput, ExpectingEffectsWhileTheDeviceClosesWaitsForNothing)
{
    const auto folder = TestFolder();
    WriteSineWav(folder / "tone.wav", ToneSeconds, 440.0);
    TSdlEffectOutput output(folder.string());
    output.Expect(true);
    output.Expect(false);
    // Straight after the event that lets the device go, while it is closing.
    const auto deadline = TClock::now() + std::chrono::seconds(2);
    while (output.IsOpen() && TClock::now() < deadline)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    ASSERT_FALSE(output.IsOpen());
    ASSERT_TRUE(IsClosing()) << "SDL closed the device at once: nothing to show";
    output.Expect(true);
    EXPECT_FALSE(output.IsOpen());
    EXPECT_TRUE(IsClosing()) << "the caller was held until the device had closed";
    EXPECT_TRUE(QTest::qWaitFor([&output] { return output.IsOpen(); }, 2000));
    output.Play("tone", TSoundMode::Sync);
    output.Expect(false);
    ASSERT_TRUE(QTest::qWaitFor([&output] { return !output.IsOpen(); }, 2000));
    EXPECT_NEAR(TotalLength(Spans(Output())), ToneSeconds, 0.06);
}

TEST(SdlEffectOutput, KeepsAnEffectOnceLoaded)
{
    const auto folder = TestFolder();
    WriteSineWav(folder / "coin.wav", ToneSeconds, 440.0);
    TSdlEffectOutput output(folder.string());
    output.Expect(true);
    output.Play("coin", TSoundMode::Sync);
    std::filesystem::remove(folder / "coin.wav");

    const auto start = TClock::now();
    output.Play("coin", TSoundMode::Sync);
    EXPECT_GE(SecondsSince(start), 0.8 * ToneSeconds) << "the shorter default beep played instead";
}
}  // namespace

}  // namespace tavrix::audio
