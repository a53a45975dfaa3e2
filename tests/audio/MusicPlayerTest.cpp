// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The player's rules, shown on the fake tune: positions, resumes and one notification
// per play, always delivered by the event loop.

#include "audio/FakeMusicPlayer.h"
#include "audio/MusicError.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace tavrix::audio {

namespace {
class TMusicPlayerTest : public testing::Test {
protected:
    TMusicPlayerTest()
    {
        QObject::connect(&Player, &TMusicPlayer::Notify, [this] { ++Notifications; });
        Player.SetFileName("tune.mid");
    }

    void Deliver() { QCoreApplication::sendPostedEvents(); }

    TFakeMusicPlayer Player{100};
    int Notifications = 0;
};

TEST_F(TMusicPlayerTest, NotifiesOnlyFromTheEventLoop)
{
    Player.Open();
    Player.Play();
    Player.Stop();
    EXPECT_EQ(Notifications, 0);
    Deliver();
    EXPECT_EQ(Notifications, 1);
}

TEST_F(TMusicPlayerTest, ResumesWhereItWasStopped)
{
    Player.Open();
    Player.Play();
    Player.Advance(30);
    Player.Stop();
    Player.Advance(20);
    EXPECT_FALSE(Player.Sounding());
    EXPECT_EQ(Player.Position(), 30);

    Player.Play();
    EXPECT_TRUE(Player.Sounding());
    EXPECT_EQ(Player.Position(), 30);
    EXPECT_EQ(Player.StartCount(), 1);
}

TEST_F(TMusicPlayerTest, StartsFromTheBeginningAfterTheEnd)
{
    Player.Open();
    Player.Play();
    Player.FinishRun();
    EXPECT_TRUE(Player.IsPlaying()) << "not ended until the event loop says so";
    Deliver();
    EXPECT_EQ(Notifications, 1);
    EXPECT_FALSE(Player.IsPlaying());

    Player.Play();
    EXPECT_TRUE(Player.Sounding());
    EXPECT_EQ(Player.Position(), 0);
    EXPECT_EQ(Player.StartCount(), 2);
}

TEST_F(TMusicPlayerTest, StopOfAStoppedTuneNotifiesNothing)
{
    Player.Open();
    Player.Stop();
    Player.Play();
    Player.Stop();
    Player.Stop();
    Deliver();
    EXPECT_EQ(Notifications, 1);
}

TEST_F(TMusicPlayerTest, PlayDuringAPlayTellsTheOldPlayAndGoesOn)
{
    Player.Open();
    Player.Play();
    Player.Advance(40);
    Player.Play();
    Deliver();
    EXPECT_EQ(Notifications, 1);
    EXPECT_TRUE(Player.Sounding());
    EXPECT_EQ(Player.Position(), 40);

    Player.FinishRun();
    Deliver();
    EXPECT_EQ(Notifications, 2);
}

// The tune ends on the audio side and Stop comes before the end's report is delivered.
TEST_F(TMusicPlayerTest, StopRacingTheEndNotifiesOnceAndLeavesTheTuneAtItsEnd)
{
    Player.Open();
    Player.Play();
    Player.FinishRun();
    Player.Stop();
    Deliver();
    EXPECT_EQ(Notifications, 1);

    Player.Play();
    EXPECT_EQ(Player.Position(), 0);
    EXPECT_TRUE(Player.Sounding());
}

TEST_F(TMusicPlayerTest, PlayRacingTheEndStartsAgainAndNotifiesOnce)
{
    Player.Open();
    Player.Play();
    Player.FinishRun();
    Player.Play();
    Deliver();
    EXPECT_EQ(Notifications, 1);
    EXPECT_TRUE(Player.IsPlaying());
    EXPECT_EQ(Player.StartCount(), 2);
}

TEST_F(TMusicPlayerTest, CloseDropsNotificationsNotYetDelivered)
{
    Player.Open();
    Player.Play();
    Player.Stop();
    Player.Close();
    Deliver();
    EXPECT_EQ(Notifications, 0);
    EXPECT_FALSE(Player.IsOpen());
    EXPECT_EQ(Player.CloseCount(), 1);
}

TEST_F(TMusicPlayerTest, OpenOfAnOpenPlayerStartsAfresh)
{
    Player.Open();
    Player.Play();
    Player.Advance(50);
    Player.Stop();
    Player.Open();
    EXPECT_EQ(Player.CloseCount(), 1);
    EXPECT_EQ(Player.OpenCount(), 2);
    Player.Play();
    EXPECT_EQ(Player.Position(), 0);
    Deliver();
    EXPECT_EQ(Notifications, 0) << "the stop before the reopening is not told";
}

TEST_F(TMusicPlayerTest, FailedOpenThrowsItsTextAndLeavesThePlayerClosed)
{
    Player.FailOpenWith("The file could not be read.");
    try {
        Player.Open();
        FAIL() << "Open did not throw";
    } catch (const TMusicError& error) {
        EXPECT_STREQ(error.what(), "The file could not be read.");
    }
    EXPECT_FALSE(Player.IsOpen());
}

TEST_F(TMusicPlayerTest, TellsWhetherTheRunBeingToldOfEndedAtOnce)
{
    std::vector<bool> heard;
    QObject::connect(&Player, &TMusicPlayer::Notify, [this, &heard] { heard.push_back(Player.EndedAtOnce()); });
    Player.Open();
    Player.Play();
    Player.FinishRun();
    Deliver();
    Player.Play();
    Player.Advance(100 - 10);
    Player.Stop();
    Deliver();
    Player.Play();
    Player.FinishRun();
    Deliver();
    EXPECT_EQ(heard, (std::vector<bool>{false, false, true})) << "a full run, a stop, 10 steps after resuming";
    EXPECT_FALSE(Player.EndedAtOnce());
}

TEST_F(TMusicPlayerTest, EndThatNobodyAnswersWithPlayIsSettled)
{
    Player.Open();
    Player.Play();
    Player.FinishRun();
    Deliver();
    EXPECT_EQ(Player.SettleCount(), 1);

    auto restart = QObject::connect(&Player, &TMusicPlayer::Notify, [this] { Player.Play(); });
    Player.FinishRun();
    Deliver();
    EXPECT_EQ(Player.SettleCount(), 1) << "started again from inside the notification";
    QObject::disconnect(restart);

    Player.Stop();
    Deliver();
    EXPECT_EQ(Player.SettleCount(), 1) << "a stop is no end";
}

struct TClosedCall {
    const char* Name;
    std::function<void(TMusicPlayer&)> Prepare;
    std::function<void(TMusicPlayer&)> Call;
};

void PrintTo(const TClosedCall& c, std::ostream* out)
{
    *out << c.Name;
}

class TClosedPlayerTest : public testing::TestWithParam<TClosedCall> {};

TEST_P(TClosedPlayerTest, ThrowsNoDeviceOpen)
{
    TFakeMusicPlayer player;
    GetParam().Prepare(player);
    try {
        GetParam().Call(player);
        FAIL() << "no error";
    } catch (const TMusicError& error) {
        EXPECT_EQ(error.LibraryText(), NoDeviceOpenText);
        EXPECT_STREQ(error.what(), NotOpenError().what());
    }
}

const auto Nothing = [](TMusicPlayer&) {};
const auto OpenedAndClosed = [](TMusicPlayer& p) {
    p.Open();
    p.Play();
    p.Close();
};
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
                         [](const testing::TestParamInfo<TClosedCall>& info) { return std::string(info.param.Name); });
}  // namespace

}  // namespace tavrix::audio
