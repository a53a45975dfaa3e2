// The tune through SDL_mixer and FluidSynth, heard in the disk driver's output file.

#include "audio/AudioDevice.h"
#include "audio/MusicError.h"
#include "audio/SdlMusicPlayer.h"
#include "DiskAudio.h"
#include "SoundFixtures.h"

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
        player.setFileName(QString::fromStdString((folder / "tune.mid").string()));
        QObject::connect(&player, &TMusicPlayer::Notify, [this] { ++notifications; });
    }

    bool WaitForNotifications(int count)
    {
        return QTest::qWaitFor([&] { return notifications >= count; }, EndTimeoutMs);
    }

    // The sounding stretches of what the device played; closes the player first.
    std::vector<TSpan> Heard()
    {
        player.Close();
        const auto samples = ReadSamples(DiskOutputPath());
        return SoundingSpans(samples, TAudioDevice::Frequency, TAudioDevice::Channels, 150.0);
    }

    TSdlMusicPlayer player;
    int notifications = 0;
};

TEST_F(TSdlMusicPlayerTest, PlaysTheTuneToItsEndAndNotifiesOnce)
{
    player.Open();
    const auto start = TClock::now();
    player.Play();
    ASSERT_TRUE(WaitForNotifications(1));
    EXPECT_GE(std::chrono::duration<double>(TClock::now() - start).count(), 0.8 * TuneSeconds);
    QTest::qWait(200);
    EXPECT_EQ(notifications, 1);
    EXPECT_FALSE(player.isPlaying());

    const auto spans = Heard();
    ASSERT_EQ(spans.size(), 1u);
    EXPECT_GE(spans[0].length, 0.9 * TuneSeconds);
}

TEST_F(TSdlMusicPlayerTest, StopKeepsThePositionAndPlayResumesThere)
{
    player.Open();
    player.Play();
    QTest::qWait(700);
    player.Stop();
    EXPECT_EQ(notifications, 0) << "notified inside Stop";
    QTest::qWait(400);
    EXPECT_EQ(notifications, 1);

    player.Play();
    ASSERT_TRUE(WaitForNotifications(2));
    const auto spans = Heard();
    ASSERT_EQ(spans.size(), 2u) << "a silent gap where the tune was stopped";
    const double before = spans[0].length;
    const double after = spans[1].length;
    ASSERT_GT(before, 0.25);
    // From the beginning again, the second stretch would be the whole tune.
    EXPECT_LT(after, TuneSeconds - before / 2);
    EXPECT_GT(before + after, 0.9 * TuneSeconds);
}

TEST_F(TSdlMusicPlayerTest, PlayAtTheEndStartsFromTheBeginning)
{
    player.Open();
    player.Play();
    ASSERT_TRUE(WaitForNotifications(1));
    player.Play();
    ASSERT_TRUE(WaitForNotifications(2));
    const auto spans = Heard();
    ASSERT_EQ(spans.size(), 2u);
    EXPECT_GE(spans[1].length, 0.9 * TuneSeconds);
}

TEST_F(TSdlMusicPlayerTest, OpenOfAMissingFileThrowsTheLibrarysText)
{
    player.setFileName(QString::fromStdString((TestFolder() / "missing.mid").string()));
    try {
        player.Open();
        FAIL() << "Open did not throw";
    } catch (const TMusicError& error) {
        EXPECT_NE(std::string(error.what()).find("missing.mid"), std::string::npos) << error.what();
    }
    EXPECT_FALSE(player.isOpen());
    EXPECT_THROW(player.Play(), TMusicError);
}

TEST_F(TSdlMusicPlayerTest, OnlyOnePlayerHoldsTheMusicStream)
{
    player.Open();
    TSdlMusicPlayer second;
    second.setFileName(player.fileName());
    EXPECT_THROW(second.Open(), TMusicError);
    player.Close();
    EXPECT_NO_THROW(second.Open());
}
}

} // namespace tavrix::audio
