// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The settings dialog's music, step by step on the fake tune of 100 steps. After every
// step the tune's state is checked; notifications reach the dialog only at Deliver.

#include "audio/MusicControl.h"
#include "audio/FakeMusicPlayer.h"
#include "audio/MusicError.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tavrix::audio {

namespace {
enum class TAct { Create, Advance, Finish, Tick, Untick, Deliver, Destroy };

struct TStep {
    TAct Act;
    int Steps;      // for Advance
    bool Sounding;  // then: whether the tune sounds,
    int Position;   // where it is,
    bool Skip;      // and SkipNextNotify
};

struct TScenario {
    const char* Name;
    std::vector<TStep> Steps;
};

void PrintTo(const TScenario& s, std::ostream* out)
{
    *out << s.Name;
}

const char* ActName(TAct act)
{
    switch (act) {
    case TAct::Create: return "Create";
    case TAct::Advance: return "Advance";
    case TAct::Finish: return "Finish";
    case TAct::Tick: return "Tick";
    case TAct::Untick: return "Untick";
    case TAct::Deliver: return "Deliver";
    case TAct::Destroy: return "Destroy";
    }
    return "?";
}

void Apply(TAct act, int steps, TFakeMusicPlayer& player, TMusicControl& control)
{
    switch (act) {
    case TAct::Create: control.FormCreate(); break;
    case TAct::Advance: player.Advance(steps); break;
    case TAct::Finish: player.FinishRun(); break;
    case TAct::Tick: control.CheckMuzClick(true); break;
    case TAct::Untick: control.CheckMuzClick(false); break;
    case TAct::Deliver: QCoreApplication::sendPostedEvents(); break;
    case TAct::Destroy: control.FormDestroy(); break;
    }
}

constexpr bool On = true;
constexpr bool Off = false;

class TMusicControlTest : public testing::TestWithParam<TScenario> {};

TEST_P(TMusicControlTest, FollowsTheDialog)
{
    TFakeMusicPlayer player(100);
    TMusicControl control(player);
    int index = 0;
    for (const TStep& step : GetParam().Steps) {
        SCOPED_TRACE(std::to_string(index++) + ": " + ActName(step.Act));
        ASSERT_NO_THROW(Apply(step.Act, step.Steps, player, control));
        EXPECT_EQ(player.Sounding(), step.Sounding);
        EXPECT_EQ(player.Position(), step.Position);
        EXPECT_EQ(control.SkipsNextNotify(), step.Skip);
    }
}

INSTANTIATE_TEST_SUITE_P(Scenarios, TMusicControlTest,
                         testing::Values(TScenario{"FinishedPlayStartsAgain",
                                                   {{TAct::Create, 0, On, 0, false},
                                                    {TAct::Advance, 40, On, 40, false},
                                                    {TAct::Finish, 0, Off, 100, false},
                                                    {TAct::Deliver, 0, On, 0, false},
                                                    {TAct::Finish, 0, Off, 100, false},
                                                    {TAct::Deliver, 0, On, 0, false}}},
                                         TScenario{"UntickIsAbsorbedOnceAndTheMusicStaysOff",
                                                   {{TAct::Create, 0, On, 0, false},
                                                    {TAct::Advance, 30, On, 30, false},
                                                    {TAct::Untick, 0, Off, 30, true},
                                                    {TAct::Deliver, 0, Off, 30, false},
                                                    {TAct::Advance, 10, Off, 30, false},
                                                    {TAct::Deliver, 0, Off, 30, false}}},
                                         TScenario{"TickResumesWhereTheUntickStopped",
                                                   {{TAct::Create, 0, On, 0, false},
                                                    {TAct::Advance, 30, On, 30, false},
                                                    {TAct::Untick, 0, Off, 30, true},
                                                    {TAct::Deliver, 0, Off, 30, false},
                                                    {TAct::Tick, 0, On, 30, false},
                                                    {TAct::Advance, 20, On, 50, false}}},
                                         TScenario{"TickAfterTheEndStartsFromTheBeginning",
                                                   {{TAct::Create, 0, On, 0, false},
                                                    {TAct::Finish, 0, Off, 100, false},
                                                    {TAct::Untick, 0, Off, 100, true},
                                                    {TAct::Deliver, 0, Off, 100, false},
                                                    {TAct::Tick, 0, On, 0, false}}},
                                         TScenario{"ResumedTuneLoopsAgainAfterItsEnd",
                                                   {{TAct::Create, 0, On, 0, false},
                                                    {TAct::Advance, 30, On, 30, false},
                                                    {TAct::Untick, 0, Off, 30, true},
                                                    {TAct::Deliver, 0, Off, 30, false},
                                                    {TAct::Tick, 0, On, 30, false},
                                                    {TAct::Finish, 0, Off, 100, false},
                                                    {TAct::Deliver, 0, On, 0, false},
                                                    {TAct::Finish, 0, Off, 100, false},
                                                    {TAct::Deliver, 0, On, 0, false}}},
                                         TScenario{"TickBeforeTheStopIsDeliveredKeepsPlaying",
                                                   {{TAct::Create, 0, On, 0, false},
                                                    {TAct::Advance, 30, On, 30, false},
                                                    {TAct::Untick, 0, Off, 30, true},
                                                    {TAct::Tick, 0, On, 30, true},
                                                    {TAct::Deliver, 0, On, 30, false},
                                                    {TAct::Finish, 0, Off, 100, false},
                                                    {TAct::Deliver, 0, On, 0, false}}},
                                         TScenario{"DestroyStopsTheTuneForGood",
                                                   {{TAct::Create, 0, On, 0, false},
                                                    {TAct::Advance, 10, On, 10, false},
                                                    {TAct::Destroy, 0, Off, 10, false},
                                                    {TAct::Deliver, 0, Off, 10, false}}}),
                         [](const testing::TestParamInfo<TScenario>& info) { return std::string(info.param.Name); });

TEST(MusicControl, OpensTheTuneOfTheMuzikFolder)
{
    TFakeMusicPlayer player;
    TMusicControl control(player);
    control.FormCreate();
    EXPECT_EQ(player.OpenedFile(), "Muzik/milodiy.mid");
    control.FormDestroy();
    EXPECT_FALSE(player.IsOpen());
    EXPECT_EQ(player.CloseCount(), 1);
}

// The tune could not be opened: one error at start-up, one for each click, none at exit.
TEST(MusicControl, UnopenedTuneFailsOnClicksButNotAtExit)
{
    TFakeMusicPlayer player;
    player.FailOpenWith("Cannot find the file.");
    TMusicControl control(player);
    try {
        control.FormCreate();
        FAIL() << "start-up did not report the tune";
    } catch (const TMusicError& error) {
        EXPECT_STREQ(error.what(), "Cannot find the file.");
    }

    for (bool ticked : {false, true, false}) {
        SCOPED_TRACE(ticked ? "tick" : "untick");
        try {
            control.CheckMuzClick(ticked);
            FAIL() << "the click did not fail";
        } catch (const TMusicError& error) {
            EXPECT_EQ(error.LibraryText(), NoDeviceOpenText);
            EXPECT_FALSE(error.Advice().empty());
        }
        EXPECT_FALSE(control.SkipsNextNotify());
    }

    EXPECT_NO_THROW(control.FormDestroy());
    EXPECT_EQ(player.CloseCount(), 0);
    EXPECT_FALSE(player.Sounding());
}

// A tune of one step ends a moment after every start, as a damaged file does.
class TUnplayableTuneTest : public testing::Test {
protected:
    TUnplayableTuneTest()
    {
        Control.SetUnplayableHandler([this](const TMusicError& error) { Reports.push_back(error.what()); });
    }

    void EndAndDeliver()
    {
        Player.FinishRun();
        QCoreApplication::sendPostedEvents();
    }

    TFakeMusicPlayer Player{1};
    TMusicControl Control{Player};
    std::vector<std::string> Reports;
};

TEST_F(TUnplayableTuneTest, SecondEndInARowAtOnceStopsTheRestartsAndIsReportedOnce)
{
    Control.FormCreate();
    EndAndDeliver();
    EXPECT_EQ(Player.StartCount(), 2) << "one end at once is tried again";
    EXPECT_TRUE(Reports.empty());

    EndAndDeliver();
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(Player.StartCount(), 2);
    EXPECT_FALSE(Player.Sounding());
    EXPECT_TRUE(Control.GaveUp());
    ASSERT_EQ(Reports.size(), 1u);
    EXPECT_EQ(Reports[0], UnplayableTuneError("Muzik/milodiy.mid", {}).what());

    EndAndDeliver();
    EXPECT_EQ(Player.StartCount(), 2);
    EXPECT_EQ(Reports.size(), 1u);
}

TEST_F(TUnplayableTuneTest, TickingTheBoxAgainTriesAgain)
{
    Control.FormCreate();
    EndAndDeliver();
    EndAndDeliver();
    QCoreApplication::sendPostedEvents();
    ASSERT_TRUE(Control.GaveUp());

    ASSERT_NO_THROW(Control.CheckMuzClick(false));
    EXPECT_FALSE(Control.SkipsNextNotify()) << "nothing was playing, so nothing is to be absorbed";
    ASSERT_NO_THROW(Control.CheckMuzClick(true));
    EXPECT_FALSE(Control.GaveUp());
    EXPECT_EQ(Player.StartCount(), 3);
    EXPECT_TRUE(Player.Sounding());

    EndAndDeliver();
    EXPECT_EQ(Player.StartCount(), 4);
    EndAndDeliver();
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(Player.StartCount(), 4);
    EXPECT_EQ(Reports.size(), 2u);
}

// Resumed just before its end, a tune ends a moment later once; the full run after it resets
// the count.
TEST(MusicControl, OneShortRunBetweenFullOnesKeepsTheTuneLooping)
{
    TFakeMusicPlayer player(100);
    TMusicControl control(player);
    int reports = 0;
    control.SetUnplayableHandler([&reports](const TMusicError&) { ++reports; });
    control.FormCreate();
    for (int round = 0; round < 3; ++round) {
        player.Advance(90);
        control.CheckMuzClick(false);
        QCoreApplication::sendPostedEvents();
        control.CheckMuzClick(true);
        player.FinishRun();
        QCoreApplication::sendPostedEvents();
        ASSERT_TRUE(player.Sounding()) << "round " << round;
        player.FinishRun();
        QCoreApplication::sendPostedEvents();
        ASSERT_TRUE(player.Sounding()) << "round " << round;
    }
    EXPECT_FALSE(control.GaveUp());
    EXPECT_EQ(reports, 0);
}
}  // namespace

}  // namespace tavrix::audio
