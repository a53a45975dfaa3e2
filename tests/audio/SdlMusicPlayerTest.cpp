// The tune through SDL_mixer and FluidSynth, heard in the disk driver's output file.

#include "audio/SdlMusicPlayer.h"
#include "DiskAudio.h"
#include "SoundFixtures.h"
#include "audio/AudioDevice.h"
#include "audio/MusicError.h"

#include <QTest>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

namespace tavrix::audio {

namespace {
using TClock = std::chrono::steady_clock;

constexpr int Notes = 4;
constexpr double NoteSeconds = 0.4;
constexpr double TuneSeconds = Notes * NoteSeconds;
// FluidSynth lets the last notes ring for a while before a tune counts as ended.
constexpr int EndTimeoutMs = 20000;

class TSdlMusicPlayerTest : public testing::Test {
protected:
    TSdlMusicPlayerTest()
    {
        const auto folder = TestFolder();
        WriteTinyTune(folder / "tune.mid", Notes, NoteSeconds);
        Player.SetFileName(QString::fromStdString((folder / "tune.mid").string()));
        QObject::connect(&Player, &TMusicPlayer::Notify, [this] { ++Notifications; });
    }

    bool WaitForNotifications(int count)
    {
        return QTest::qWaitFor([&] { return Notifications >= count; }, EndTimeoutMs);
    }

    // The sounding stretches of what the device played; closes the player first.
    std::vector<TSpan> Heard()
    {
        Player.Close();
        const auto samples = ReadSamples(DiskOutputPath());
        return SoundingSpans(samples, TAudioDevice::Frequency, TAudioDevice::Channels, 150.0);
    }

    TSdlMusicPlayer Player;
    int Notifications = 0;
};

TEST_F(TSdlMusicPlayerTest, PlaysTheTuneToItsEndAndNotifiesOnce)
{
    Player.Open();
    const auto start = TClock::now();
    Player.Play();
    ASSERT_TRUE(WaitForNotifications(1));
    EXPECT_GE(std::chrono::duration<double>(TClock::now() - start).count(), 0.8 * TuneSeconds);
    QTest::qWait(200);
    EXPECT_EQ(Notifications, 1);
    EXPECT_FALSE(Player.IsPlaying());

    const auto spans = Heard();
    ASSERT_EQ(spans.size(), 1u);
    EXPECT_GE(spans[0].Length, 0.9 * TuneSeconds);
}

TEST_F(TSdlMusicPlayerTest, StopKeepsThePositionAndPlayResumesThere)
{
    Player.Open();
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

TEST_F(TSdlMusicPlayerTest, PlayAtTheEndStartsFromTheBeginning)
{
    Player.Open();
    Player.Play();
    ASSERT_TRUE(WaitForNotifications(1));
    Player.Play();
    ASSERT_TRUE(WaitForNotifications(2));
    const auto spans = Heard();
    ASSERT_EQ(spans.size(), 2u);
    EXPECT_GE(spans[1].Length, 0.9 * TuneSeconds);
}

TEST_F(TSdlMusicPlayerTest, OpenOfAMissingFileThrowsTheLibrarysText)
{
    Player.SetFileName(QString::fromStdString((TestFolder() / "missing.mid").string()));
    try {
        Player.Open();
        FAIL() << "Open did not throw";
    } catch (const TMusicError& error) {
        EXPECT_NE(std::string(error.what()).find("missing.mid"), std::string::npos) << error.what();
    }
    EXPECT_FALSE(Player.IsOpen());
    EXPECT_THROW(Player.Play(), TMusicError);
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
}  // namespace

}  // namespace tavrix::audio
