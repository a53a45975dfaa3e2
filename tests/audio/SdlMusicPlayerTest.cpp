// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The tune rendered by FluidSynth and played through SDL_mixer's music hook, heard in the disk
// driver's output file: its loop, its ends, its errors and how loud it is beside the effects.

#include "audio/SdlMusicPlayer.h"
#include "DiskAudio.h"
#include "SoundFixtures.h"
#include "audio/AudioDevice.h"
#include "audio/MixLevels.h"
#include "audio/MusicControl.h"
#include "audio/MusicError.h"
#include "audio/SdlEffectOutput.h"

#include <QDir>
#include <QTest>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace tavrix::audio {

namespace {
constexpr int Notes = 4;
constexpr double NoteSeconds = 0.4;
constexpr double TuneSeconds = Notes * NoteSeconds;
constexpr int TimeoutMs = 20000;
// -50 dBFS: below it the music counts as silent.
constexpr double Silent = 32768.0 * 0.00316;
constexpr double Sounding = 150.0;

double AudioSecondsSoFar()
{
    std::error_code error;
    const auto bytes = std::filesystem::file_size(DiskOutputPath(), error);
    return error ? 0.0 : static_cast<double>(bytes) / (TAudioDevice::Frequency * TAudioDevice::Channels * 2);
}

std::vector<int16_t> Between(const std::vector<int16_t>& samples, double from, double to)
{
    const auto frame = [&samples](double seconds) {
        const auto index = static_cast<size_t>(std::max(seconds, 0.0) * TAudioDevice::Frequency) * 2;
        return std::min(index, samples.size());
    };
    return {samples.begin() + static_cast<long>(frame(from)), samples.begin() + static_cast<long>(frame(to))};
}

int ThreadCount()
{
    const auto tasks = std::filesystem::directory_iterator("/proc/self/task");
    return static_cast<int>(std::distance(begin(tasks), end(tasks)));
}

class TSdlMusicPlayerTest : public testing::Test {
protected:
    TSdlMusicPlayerTest() : Folder(TestFolder()), Start(QDir::currentPath())
    {
        WriteTinyTune(Folder / "tune.mid", Notes, NoteSeconds);
        Player.SetFileName(Path("tune.mid"));
        QObject::connect(&Player, &TMusicPlayer::Notify, [this] { ++Notifications; });
    }

    ~TSdlMusicPlayerTest() override { QDir::setCurrent(Start); }

    QString Path(const std::string& name) const { return QString::fromStdString((Folder / name).string()); }

    // Opens the tune and waits until it is rendered whole: the tests that time the sound against
    // the clock must not depend on how fast a loaded machine renders it.
    void OpenRendered()
    {
        Player.Open();
        ASSERT_TRUE(QTest::qWaitFor([this] { return Player.Rendered(); }, TimeoutMs));
    }

    // As the settings dialog does: every end starts the tune again.
    void LoopOnEveryEnd()
    {
        QObject::connect(&Player, &TMusicPlayer::Notify, [this] { Player.Play(); });
    }

    bool WaitForNotifications(int count)
    {
        return QTest::qWaitFor([&] { return Notifications >= count; }, TimeoutMs);
    }

    // As the effects do in a game with sound on: the device, and with it one output file, stays
    // open while the music stops and starts again.
    void HoldTheDeviceAsTheEffectsDo() { EffectsHold = std::make_unique<TAudioDevice>(System); }

    // Everything the device played since it was last opened; closes the player first.
    std::vector<int16_t> HeardSamples()
    {
        Player.Close();
        EffectsHold.reset();
        WaitUntilClosed();
        return ReadSamples(DiskOutputPath());
    }

    std::vector<TSpan> Heard()
    {
        return SoundingSpans(HeardSamples(), TAudioDevice::Frequency, TAudioDevice::Channels, Sounding);
    }

    const std::filesystem::path Folder;
    const QString Start;
    const TAudioSystem System;
    TSdlMusicPlayer Player;
    int Notifications = 0;
    std::unique_ptr<TAudioDevice> EffectsHold;
};

TEST_F(TSdlMusicPlayerTest, PlaysTheTuneToItsEndAndNotifiesOnce)
{
    OpenRendered();
    Player.Play();
    ASSERT_TRUE(WaitForNotifications(1));
    QTest::qWait(300);
    EXPECT_EQ(Notifications, 1);
    EXPECT_FALSE(Player.IsPlaying());
    EXPECT_FALSE(Player.HoldsDevice()) << "nothing sounds, yet the device is kept";

    const auto spans = Heard();
    ASSERT_EQ(spans.size(), 1u);
    EXPECT_GE(spans[0].Length, 0.9 * TuneSeconds);
    EXPECT_LE(spans[0].Length, TuneSeconds + 0.3) << "nobody started it again, so it stopped at its end";
}

TEST_F(TSdlMusicPlayerTest, StopKeepsThePositionAndPlayResumesThere)
{
    HoldTheDeviceAsTheEffectsDo();
    OpenRendered();
    Player.Play();
    QTest::qWait(700);
    Player.Stop();
    EXPECT_EQ(Notifications, 0) << "notified inside Stop";
    QTest::qWait(400);
    EXPECT_EQ(Notifications, 1);

    Player.Play();
    ASSERT_TRUE(WaitForNotifications(2));
    const auto spans = Heard();
    ASSERT_EQ(spans.size(), 2u) << "a silent gap where the tune was stopped";
    const double before = spans[0].Length;
    const double after = spans[1].Length;
    ASSERT_GT(before, 0.25);
    // From the beginning again, the second stretch would be the whole tune.
    EXPECT_LT(after, TuneSeconds - before / 2);
    EXPECT_GT(before + after, 0.9 * TuneSeconds);
}

// With nothing else to play, SDL's audio thread stops while the music is stopped.
TEST_F(TSdlMusicPlayerTest, LetsTheDeviceGoWhileStoppedAndResumesWhereItStopped)
{
    const int idle = ThreadCount();
    OpenRendered();
    Player.Play();
    QTest::qWait(700);
    EXPECT_TRUE(Player.HoldsDevice());
    Player.Stop();
    EXPECT_FALSE(Player.HoldsDevice());
    WaitUntilClosed();
    EXPECT_TRUE(QTest::qWaitFor([idle] { return ThreadCount() <= idle; }, 2000)) << "SDL's audio thread still runs";
    const double before = TotalLength(
        SoundingSpans(ReadSamples(DiskOutputPath()), TAudioDevice::Frequency, TAudioDevice::Channels, Sounding));

    Player.Play();
    EXPECT_TRUE(Player.HoldsDevice());
    ASSERT_TRUE(WaitForNotifications(2));
    const auto after = Heard();
    ASSERT_EQ(after.size(), 1u);
    ASSERT_GT(before, 0.25);
    EXPECT_LT(after[0].Length, TuneSeconds - before / 2) << "started from the beginning again";
    EXPECT_GT(before + after[0].Length, 0.9 * TuneSeconds);
}

TEST_F(TSdlMusicPlayerTest, ResumingWhileTheDeviceClosesWaitsForNothing)
{
    OpenRendered();
    Player.Play();
    QTest::qWait(500);
    Player.Stop();
    ASSERT_TRUE(IsClosing()) << "SDL closed the device at once: nothing to show";
    Player.Play();
    EXPECT_FALSE(Player.HoldsDevice());
    EXPECT_TRUE(IsClosing()) << "the caller was held until the device had closed";
    EXPECT_TRUE(QTest::qWaitFor([this] { return Player.HoldsDevice(); }, 2000));
    ASSERT_TRUE(WaitForNotifications(2));
    const auto after = Heard();
    ASSERT_EQ(after.size(), 1u);
    EXPECT_LT(after[0].Length, TuneSeconds - 0.2) << "started from the beginning again";
}

TEST_F(TSdlMusicPlayerTest, PlayAfterTheEndStartsFromTheBeginning)
{
    HoldTheDeviceAsTheEffectsDo();
    OpenRendered();
    Player.Play();
    ASSERT_TRUE(WaitForNotifications(1));
    QTest::qWait(400);
    Player.Play();
    ASSERT_TRUE(WaitForNotifications(2));
    const auto spans = Heard();
    ASSERT_EQ(spans.size(), 2u);
    EXPECT_GE(spans[1].Length, 0.9 * TuneSeconds);
}

TEST_F(TSdlMusicPlayerTest, LoopsWithoutASilentSeam)
{
    LoopOnEveryEnd();
    OpenRendered();
    Player.Play();
    ASSERT_TRUE(WaitForNotifications(3));
    QTest::qWait(300);
    const auto samples = HeardSamples();
    EXPECT_LT(LongestQuiet(samples, TAudioDevice::Frequency, TAudioDevice::Channels, Silent), 0.05);
    EXPECT_GE(AudioSecondsSoFar(), 3 * TuneSeconds);
}

// A blocking effect holds the GUI thread over the end of the tune: the loop does not wait for
// it, and the run that the late notification starts is the pass already sounding.
TEST_F(TSdlMusicPlayerTest, LoopGoesOnWhileTheGuiThreadIsHeld)
{
    LoopOnEveryEnd();
    OpenRendered();
    const double start = AudioSecondsSoFar();
    Player.Play();
    QTest::qWait(static_cast<int>(1000 * (TuneSeconds - 0.6)));
    std::this_thread::sleep_for(std::chrono::milliseconds(1200));
    ASSERT_TRUE(WaitForNotifications(2));
    const double secondEnd = AudioSecondsSoFar() - start;
    // Started again only once the hold was over, the second run would end 0.6 s later.
    EXPECT_LT(secondEnd, 2 * TuneSeconds + 0.35);
    const auto samples = HeardSamples();
    EXPECT_LT(LongestQuiet(samples, TAudioDevice::Frequency, TAudioDevice::Channels, Silent), 0.05);
}

TEST_F(TSdlMusicPlayerTest, OpenOfAMissingFileSaysWhichAndWhy)
{
    Player.SetFileName(Path("missing.mid"));
    try {
        Player.Open();
        FAIL() << "Open did not throw";
    } catch (const TMusicError& error) {
        EXPECT_NE(error.Advice().find("missing.mid"), std::string::npos) << error.what();
        EXPECT_FALSE(error.LibraryText().empty());
    }
    EXPECT_FALSE(Player.IsOpen());
    EXPECT_THROW(Player.Play(), TMusicError);
}

TEST_F(TSdlMusicPlayerTest, OpenOfAFileThatIsNoMidiThrows)
{
    WriteSineWav(Folder / "sound.mid", 0.2, 440.0);
    Player.SetFileName(Path("sound.mid"));
    try {
        Player.Open();
        FAIL() << "Open did not throw";
    } catch (const TMusicError& error) {
        EXPECT_EQ(error.Advice(), NotMidiError(Path("sound.mid")).Advice());
    }
    EXPECT_FALSE(Player.IsOpen());
}

// Whoever can write to the sound folder gets at worst one box about the music, never a start-up
// held for good or a game grown to gigabytes.
TEST_F(TSdlMusicPlayerTest, OpenRefusesATuneThatIsNoRegularFileOfATunesSize)
{
    namespace fs = std::filesystem;
    const std::vector<std::pair<const char*, std::function<void(const fs::path&)>>> cases = {
        {"fifo", [](const fs::path& p) { ::mkfifo(p.c_str(), 0644); }},
        {"link to zeros", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); }},
        {"folder", [](const fs::path& p) { fs::create_directory(p); }},
        {"tune with a huge tail",
         [this](const fs::path& p) {
             fs::copy_file(Folder / "tune.mid", p);
             fs::resize_file(p, uintmax_t{400} << 20);
         }},
        {"a byte over the bound",
         [this](const fs::path& p) {
             fs::copy_file(Folder / "tune.mid", p);
             fs::resize_file(p, MaxTuneBytes + 1);
         }},
    };
    int made = 0;
    for (const auto& [name, make] : cases) {
        SCOPED_TRACE(name);
        const fs::path tune = Folder / ("bad" + std::to_string(++made) + ".mid");
        make(tune);
        Player.SetFileName(QString::fromStdString(tune.string()));
        try {
            Player.Open();
            ADD_FAILURE() << "Open did not throw";
        } catch (const TMusicError& error) {
            EXPECT_EQ(error.Advice(), DamagedTuneError(Player.FileName(), {}).Advice());
            EXPECT_FALSE(error.LibraryText().empty());
        }
        EXPECT_FALSE(Player.IsOpen());
    }

    fs::copy_file(Folder / "tune.mid", Folder / "grown.mid");
    fs::resize_file(Folder / "grown.mid", MaxTuneBytes);
    fs::create_symlink(Folder / "tune.mid", Folder / "linked.mid");
    for (const char* name : {"grown.mid", "linked.mid"}) {
        SCOPED_TRACE(name);
        Player.SetFileName(Path(name));
        EXPECT_NO_THROW(Player.Open());
        EXPECT_TRUE(Player.IsOpen());
        Player.Close();
    }
}

TEST_F(TSdlMusicPlayerTest, MissingSoundFontIsReportedAtOpenWithItsPackage)
{
    TSdlMusicPlayer player(Path("no-such.sf2"));
    player.SetFileName(Path("tune.mid"));
    try {
        player.Open();
        FAIL() << "Open did not throw";
    } catch (const TMusicError& error) {
        EXPECT_NE(error.Advice().find(SoundFontPackage), std::string::npos) << error.what();
        EXPECT_NE(error.Advice().find("no-such.sf2"), std::string::npos) << error.what();
        EXPECT_FALSE(error.LibraryText().empty());
    }
    EXPECT_FALSE(player.IsOpen());
}

TEST_F(TSdlMusicPlayerTest, OnlyOnePlayerHoldsTheMusicStream)
{
    Player.Open();
    TSdlMusicPlayer second;
    second.SetFileName(Player.FileName());
    EXPECT_THROW(second.Open(), TMusicError);
    Player.Close();
    EXPECT_NO_THROW(second.Open());
}

// The synthesiser runs on a thread of its own only until the tune is rendered, and leaves no
// OpenMP workers behind.
TEST_F(TSdlMusicPlayerTest, LeavesNoThreadOnceTheTuneIsRendered)
{
    TAudioDevice device(System);
    ASSERT_TRUE(device.IsOpen());
    const int before = ThreadCount();
    Player.Open();
    Player.Play();
    ASSERT_TRUE(QTest::qWaitFor([this] { return Player.Rendered(); }, TimeoutMs));
    ASSERT_TRUE(QTest::qWaitFor([before] { return ThreadCount() <= before; }, 2000))
        << ThreadCount() - before << " thread(s) more than before the tune was opened";
}

// As the settings dialog plays it: "Muzik/milodiy.mid" in the working folder.
class TBrokenMusicTest : public TSdlMusicPlayerTest {
protected:
    TBrokenMusicTest()
    {
        std::filesystem::create_directories(Folder / "Muzik");
        QDir::setCurrent(QString::fromStdString(Folder.string()));
    }

    void PlayAsTheDialogDoes(TSdlMusicPlayer& player)
    {
        TMusicControl control(player);
        control.SetUnplayableHandler([this](const TMusicError& error) { Reports.push_back(error); });
        ASSERT_NO_THROW(control.FormCreate());
        ASSERT_TRUE(QTest::qWaitFor([this] { return !Reports.empty(); }, TimeoutMs));
        QTest::qWait(500);
        EXPECT_TRUE(control.GaveUp());
        EXPECT_FALSE(player.IsPlaying());
        control.FormDestroy();
    }

    std::vector<TMusicError> Reports;
};

TEST_F(TBrokenMusicTest, DamagedTuneEndsAtOnceTwiceAndIsReportedOnce)
{
    WriteDamagedTune(Folder / "Muzik" / "milodiy.mid");
    PlayAsTheDialogDoes(Player);
    EXPECT_EQ(Notifications, 2) << "started twice, then given up";
    ASSERT_EQ(Reports.size(), 1u);
    EXPECT_EQ(Reports[0].Advice(), UnplayableTuneError(Player.FileName(), {}).Advice());
    EXPECT_FALSE(Reports[0].LibraryText().empty()) << "FluidSynth's own words";
}

TEST_F(TBrokenMusicTest, DamagedSoundFontIsReportedOnceWithItsPackage)
{
    WriteTinyTune(Folder / "Muzik" / "milodiy.mid", Notes, NoteSeconds);
    WriteBytes(Folder / "broken.sf2", "RIFF\x10\x00\x00\x00sfbkLIST this is not a SoundFont");
    TSdlMusicPlayer player(Path("broken.sf2"));
    QObject::connect(&player, &TMusicPlayer::Notify, [this] { ++Notifications; });
    PlayAsTheDialogDoes(player);
    EXPECT_EQ(Notifications, 2);
    ASSERT_EQ(Reports.size(), 1u);
    EXPECT_EQ(Reports[0].Advice(), DamagedSoundFontError(Path("broken.sf2"), {}).Advice());
    EXPECT_NE(Reports[0].Advice().find(SoundFontPackage), std::string::npos);
    EXPECT_FALSE(Reports[0].LibraryText().empty()) << "FluidSynth's own words";
}

// However loud a tune is, the music stays under its ceiling, and a full-scale effect on top
// of it does not reach full scale.
TEST_F(TSdlMusicPlayerTest, LoudTuneUnderAFullScaleEffectNeverClips)
{
    WriteSquareWav(Folder / "boom.wav", 0.4, 220.0);
    TSdlEffectOutput effects(Folder.string());
    WriteLoudTune(Folder / "loud.mid", 4.0);
    Player.SetFileName(Path("loud.mid"));
    Player.Open();
    const double start = AudioSecondsSoFar();
    Player.Play();
    QTest::qWait(1200);
    const double musicAlone = AudioSecondsSoFar();
    for (int i = 0; i < 3; ++i)
        effects.Play("boom", TSoundMode::Sync);
    const auto samples = HeardSamples();

    EXPECT_EQ(FullScaleSamples(samples), 0);
    const int musicPeak = Peak(Between(samples, start, musicAlone));
    EXPECT_LE(musicPeak, std::lround(MusicCeiling * 32768) + 1);
    EXPECT_GE(musicPeak, std::lround(0.9 * MusicCeiling * 32768)) << "the tune was not loud enough to be held";
    EXPECT_GT(Peak(Between(samples, musicAlone, AudioSecondsSoFar())), musicPeak) << "the effect was not heard";
}

// The game's own tune and effects: never at full scale together, and every effect stands out
// over the music.
TEST_F(TSdlMusicPlayerTest, GameSoundsNeverClipAndEveryEffectStandsOut)
{
    const std::string muzik = TAVRIX_MUZIK_DIR;
    TSdlEffectOutput effects(muzik);
    Player.SetFileName(QString::fromStdString(muzik + "/milodiy.mid"));
    Player.Open();
    Player.Play();
    ASSERT_TRUE(QTest::qWaitFor([this] { return Player.Rendered(); }, TimeoutMs));
    QTest::qWait(500);
    struct TPlayed {
        const char* Stem;
        double From;
        double To;
    };
    std::vector<TPlayed> played;
    std::vector<std::pair<double, double>> musicAlone;
    for (const char* stem :
         {"money", "meschok", "hehe", "live", "oklevel", "newlevel", "ai", "smeh", "hana", "hana1"}) {
        const double gap = AudioSecondsSoFar();
        QTest::qWait(400);
        const double from = AudioSecondsSoFar();
        musicAlone.emplace_back(gap + 0.05, from - 0.1);
        effects.Play(stem, TSoundMode::Sync);
        played.push_back({stem, from, AudioSecondsSoFar()});
    }
    const auto samples = HeardSamples();

    EXPECT_EQ(FullScaleSamples(samples), 0);
    // Where the effect lies in the file is known only to a buffer or two: its loudest 50 ms
    // must stand 5 dB over the music's loud moments (the loudest tenth of the music alone).
    std::vector<double> musicLevels;
    for (const auto& [from, to] : musicAlone)
        for (double t = from; t + 0.05 <= to; t += 0.025)
            musicLevels.push_back(Rms(Between(samples, t, t + 0.05)));
    std::sort(musicLevels.begin(), musicLevels.end());
    ASSERT_FALSE(musicLevels.empty());
    const double loudMusic = musicLevels[musicLevels.size() * 9 / 10];
    ASSERT_GT(loudMusic, Silent) << "no music under the effects";
    for (const TPlayed& effect : played) {
        SCOPED_TRACE(effect.Stem);
        double loudest = 0.0;
        for (double t = effect.From - 0.1; t + 0.05 <= effect.To + 0.1; t += 0.01)
            loudest = std::max(loudest, Rms(Between(samples, t, t + 0.05)));
        EXPECT_GT(20.0 * std::log10(loudest / loudMusic), 5.0);
    }
}
}  // namespace

}  // namespace tavrix::audio
