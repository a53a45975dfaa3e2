// The player's rules, shown on the fake tune: positions, resumes and one notification
// per play, always delivered by the event loop.

#include "audio/FakeMusicPlayer.h"
#include "audio/MusicError.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace tavrix::audio {

namespace {
class TMusicPlayerTest : public testing::Test {
protected:
    TMusicPlayerTest()
    {
        QObject::connect(&player, &TMusicPlayer::Notify, [this] { ++notifications; });
        player.setFileName("tune.mid");
    }

    void Deliver() { QCoreApplication::sendPostedEvents(); }

    TFakeMusicPlayer player{100};
    int notifications = 0;
};

TEST_F(TMusicPlayerTest, NotifiesOnlyFromTheEventLoop)
{
    player.Open();
    player.Play();
    player.Stop();
    EXPECT_EQ(notifications, 0);
    Deliver();
    EXPECT_EQ(notifications, 1);
}

TEST_F(TMusicPlayerTest, ResumesWhereItWasStopped)
{
    player.Open();
    player.Play();
    player.Advance(30);
    player.Stop();
    player.Advance(20);
    EXPECT_FALSE(player.Sounding());
    EXPECT_EQ(player.Position(), 30);

    player.Play();
    EXPECT_TRUE(player.Sounding());
    EXPECT_EQ(player.Position(), 30);
    EXPECT_EQ(player.StartCount(), 1);
}

TEST_F(TMusicPlayerTest, StartsFromTheBeginningAfterTheEnd)
{
    player.Open();
    player.Play();
    player.FinishRun();
    EXPECT_TRUE(player.isPlaying()) << "not ended until the event loop says so";
    Deliver();
    EXPECT_EQ(notifications, 1);
    EXPECT_FALSE(player.isPlaying());

    player.Play();
    EXPECT_TRUE(player.Sounding());
    EXPECT_EQ(player.Position(), 0);
    EXPECT_EQ(player.StartCount(), 2);
}

TEST_F(TMusicPlayerTest, StopOfAStoppedTuneNotifiesNothing)
{
    player.Open();
    player.Stop();
    player.Play();
    player.Stop();
    player.Stop();
    Deliver();
    EXPECT_EQ(notifications, 1);
}

TEST_F(TMusicPlayerTest, PlayDuringAPlayTellsTheOldPlayAndGoesOn)
{
    player.Open();
    player.Play();
    player.Advance(40);
    player.Play();
    Deliver();
    EXPECT_EQ(notifications, 1);
    EXPECT_TRUE(player.Sounding());
    EXPECT_EQ(player.Position(), 40);

    player.FinishRun();
    Deliver();
    EXPECT_EQ(notifications, 2);
}

// The tune ends on the audio side and Stop comes before the end's report is delivered.
TEST_F(TMusicPlayerTest, StopRacingTheEndNotifiesOnceAndLeavesTheTuneAtItsEnd)
{
    player.Open();
    player.Play();
    player.FinishRun();
    player.Stop();
    Deliver();
    EXPECT_EQ(notifications, 1);

    player.Play();
    EXPECT_EQ(player.Position(), 0);
    EXPECT_TRUE(player.Sounding());
}

TEST_F(TMusicPlayerTest, PlayRacingTheEndStartsAgainAndNotifiesOnce)
{
    player.Open();
    player.Play();
    player.FinishRun();
    player.Play();
    Deliver();
    EXPECT_EQ(notifications, 1);
    EXPECT_TRUE(player.isPlaying());
    EXPECT_EQ(player.StartCount(), 2);
}

TEST_F(TMusicPlayerTest, CloseDropsNotificationsNotYetDelivered)
{
    player.Open();
    player.Play();
    player.Stop();
    player.Close();
    Deliver();
    EXPECT_EQ(notifications, 0);
    EXPECT_FALSE(player.isOpen());
    EXPECT_EQ(player.CloseCount(), 1);
}

TEST_F(TMusicPlayerTest, OpenOfAnOpenPlayerStartsAfresh)
{
    player.Open();
    player.Play();
    player.Advance(50);
    player.Stop();
    player.Open();
    EXPECT_EQ(player.CloseCount(), 1);
    EXPECT_EQ(player.OpenCount(), 2);
    player.Play();
    EXPECT_EQ(player.Position(), 0);
    Deliver();
    EXPECT_EQ(notifications, 0) << "the stop before the reopening is not told";
}

TEST_F(TMusicPlayerTest, FailedOpenThrowsItsTextAndLeavesThePlayerClosed)
{
    player.FailOpenWith("The file could not be read.");
    try {
        player.Open();
        FAIL() << "Open did not throw";
    } catch (const TMusicError& error) {
        EXPECT_STREQ(error.what(), "The file could not be read.");
    }
    EXPECT_FALSE(player.isOpen());
}

struct TClosedCall {
    const char* name;
    std::function<void(TMusicPlayer&)> prepare;
    std::function<void(TMusicPlayer&)> call;
};

void PrintTo(const TClosedCall& c, std::ostream* out) { *out << c.name; }

class TClosedPlayerTest : public testing::TestWithParam<TClosedCall> {};

TEST_P(TClosedPlayerTest, ThrowsNoDeviceOpen)
{
    TFakeMusicPlayer player;
    GetParam().prepare(player);
    try {
        GetParam().call(player);
        FAIL() << "no error";
    } catch (const TMusicError& error) {
        EXPECT_STREQ(error.what(), "No MCI device open");
    }
}

const auto Nothing = [](TMusicPlayer&) {};
const auto OpenedAndClosed = [](TMusicPlayer& p) { p.Open(); p.Play(); p.Close(); };
const auto FailedOpen = [](TMusicPlayer& p) {
    static_cast<TFakeMusicPlayer&>(p).FailOpenWith("missing");
    EXPECT_THROW(p.Open(), TMusicError);
};
const auto Play = [](TMusicPlayer& p) { p.Play(); };
const auto Stop = [](TMusicPlayer& p) { p.Stop(); };

INSTANTIATE_TEST_SUITE_P(Calls, TClosedPlayerTest,
                         testing::Values(TClosedCall{"PlayNeverOpened", Nothing, Play},
                                         TClosedCall{"StopNeverOpened", Nothing, Stop},
                                         TClosedCall{"PlayAfterClose", OpenedAndClosed, Play},
                                         TClosedCall{"StopAfterClose", OpenedAndClosed, Stop},
                                         TClosedCall{"PlayAfterFailedOpen", FailedOpen, Play},
                                         TClosedCall{"StopAfterFailedOpen", FailedOpen, Stop}),
                         [](const testing::TestParamInfo<TClosedCall>& info) { return std::string(info.param.name); });
}

} // namespace tavrix::audio
