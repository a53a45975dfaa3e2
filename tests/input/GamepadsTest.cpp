// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The pads through SDL itself, with SDL's virtual joysticks standing in for hardware.

#include "input/Gamepads.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/input/VirtualPad.h"

namespace tavrix::input {

namespace {

class TRecordingListener : public TPadListener {
public:
    TPadMode Mode = TPadMode::Play;
    std::vector<TPadAction> Actions;
    std::vector<std::string> Failures;

    TPadMode PadMode() const override { return Mode; }
    void PadAction(TPadAction action) override { Actions.push_back(action); }
    void PadFailed(const std::string& name, const std::string& error) override
    {
        Failures.push_back(name + ": " + error);
    }

    std::vector<TPadAction> Take() { return std::exchange(Actions, {}); }
};

using TActions = std::vector<TPadAction>;

class TGamepadsTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(Pads.IsReady()) << Pads.Error(); }
    void TearDown() override { EXPECT_EQ(Listener.Failures, std::vector<std::string>{}); }

    // One reading; what it asked for.
    TActions Read()
    {
        Pads.Read();
        return Listener.Take();
    }

    TRecordingListener Listener;
    TGamepads Pads{Listener};
};

TEST_F(TGamepadsTest, PadPluggedInAndOutWhileTheGameRuns)
{
    EXPECT_EQ(Read(), TActions{});
    EXPECT_EQ(Pads.PadCount(), 0u);
    {
        TVirtualPad pad = TVirtualPad::Standard();
        EXPECT_EQ(Read(), TActions{});
        EXPECT_EQ(Pads.PadCount(), 1u);
        TVirtualPad second = TVirtualPad::Standard("Second pad");
        Read();
        EXPECT_EQ(Pads.PadCount(), 2u);

        pad.SetButton(SDL_CONTROLLER_BUTTON_DPAD_LEFT, true);
        EXPECT_EQ(Read(), TActions{TPadAction::TurnLeft});
        // Unplugged with the d-pad held: SDL lets go of it, which asks for nothing.
        pad.Detach();
        EXPECT_EQ(Read(), TActions{});
        EXPECT_EQ(Pads.PadCount(), 1u);

        second.SetButton(SDL_CONTROLLER_BUTTON_START, true);
        EXPECT_EQ(Read(), TActions{TPadAction::Pause});
    }
    EXPECT_EQ(Read(), TActions{});
    EXPECT_EQ(Pads.PadCount(), 0u);
}

TEST_F(TGamepadsTest, PluggedInAndOutBetweenTwoReadings)
{
    Read();
    {
        TVirtualPad pad = TVirtualPad::Standard();
    }
    EXPECT_EQ(Read(), TActions{});
    EXPECT_EQ(Pads.PadCount(), 0u);
}

struct TControlCase {
    const char* Name;
    int Button;  // or -1
    int Axis;    // with Value, or -1
    int16_t Value;
    TPadMode Mode;
    TActions Expected;
};

const std::vector<TControlCase> Controls = {
    {"d-pad left", SDL_CONTROLLER_BUTTON_DPAD_LEFT, -1, 0, TPadMode::Play, {TPadAction::TurnLeft}},
    {"d-pad right", SDL_CONTROLLER_BUTTON_DPAD_RIGHT, -1, 0, TPadMode::Play, {TPadAction::TurnRight}},
    {"d-pad up", SDL_CONTROLLER_BUTTON_DPAD_UP, -1, 0, TPadMode::Play, {TPadAction::TurnUp}},
    {"d-pad down", SDL_CONTROLLER_BUTTON_DPAD_DOWN, -1, 0, TPadMode::Play, {TPadAction::TurnDown}},
    {"stick left", -1, SDL_CONTROLLER_AXIS_LEFTX, -32768, TPadMode::Play, {TPadAction::TurnLeft}},
    {"stick down", -1, SDL_CONTROLLER_AXIS_LEFTY, 32767, TPadMode::Play, {TPadAction::TurnDown}},
    {"stick up, barely", -1, SDL_CONTROLLER_AXIS_LEFTY, -14000, TPadMode::Play, {TPadAction::TurnUp}},
    {"stick in the dead zone", -1, SDL_CONTROLLER_AXIS_LEFTX, 9000, TPadMode::Play, {}},
    {"right stick", -1, SDL_CONTROLLER_AXIS_RIGHTX, 32767, TPadMode::Play, {}},
    {"Start", SDL_CONTROLLER_BUTTON_START, -1, 0, TPadMode::Play, {TPadAction::Pause}},
    {"Back", SDL_CONTROLLER_BUTTON_BACK, -1, 0, TPadMode::Play, {TPadAction::Leave}},
    {"A on the record panel", SDL_CONTROLLER_BUTTON_A, -1, 0, TPadMode::Play, {TPadAction::Press}},
    {"X", SDL_CONTROLLER_BUTTON_X, -1, 0, TPadMode::Play, {}},
    {"Guide", SDL_CONTROLLER_BUTTON_GUIDE, -1, 0, TPadMode::Play, {}},
    {"d-pad down on the menu", SDL_CONTROLLER_BUTTON_DPAD_DOWN, -1, 0, TPadMode::Navigate, {TPadAction::FocusNext}},
    {"stick up on the menu", -1, SDL_CONTROLLER_AXIS_LEFTY, -32768, TPadMode::Navigate, {TPadAction::FocusPrevious}},
    {"A on the menu", SDL_CONTROLLER_BUTTON_A, -1, 0, TPadMode::Navigate, {TPadAction::Press}},
    {"B in a dialog", SDL_CONTROLLER_BUTTON_B, -1, 0, TPadMode::Navigate, {TPadAction::Close}},
    {"Start on the menu", SDL_CONTROLLER_BUTTON_START, -1, 0, TPadMode::Navigate, {}},
};

TEST_F(TGamepadsTest, EachControlAsksForItsAction)
{
    TVirtualPad pad = TVirtualPad::Standard();
    Read();
    for (const TControlCase& c : Controls) {
        Listener.Mode = c.Mode;
        if (c.Button >= 0)
            pad.SetButton(c.Button, true);
        else
            pad.SetAxis(c.Axis, c.Value);
        EXPECT_EQ(Read(), c.Expected) << c.Name;
        if (c.Button >= 0)
            pad.SetButton(c.Button, false);
        else
            pad.SetAxis(c.Axis, 0);
        EXPECT_EQ(Read(), TActions{}) << c.Name << ", let go";
    }
}

TEST_F(TGamepadsTest, StartPausesAndResumesBackLeaves)
{
    TVirtualPad pad = TVirtualPad::Standard();
    Read();
    TActions asked;
    for (int press = 0; press < 2; ++press) {
        pad.SetButton(SDL_CONTROLLER_BUTTON_START, true);
        for (const TPadAction action : Read())
            asked.push_back(action);
        pad.SetButton(SDL_CONTROLLER_BUTTON_START, false);
        Read();
    }
    pad.SetButton(SDL_CONTROLLER_BUTTON_BACK, true);
    for (const TPadAction action : Read())
        asked.push_back(action);
    EXPECT_EQ(asked, (TActions{TPadAction::Pause, TPadAction::Pause, TPadAction::Leave}));
}

TEST_F(TGamepadsTest, HeldWayIsAskedAgainAtEveryReadingInAGame)
{
    TVirtualPad pad = TVirtualPad::Standard();
    Read();
    pad.SetAxis(SDL_CONTROLLER_AXIS_LEFTX, 30000);
    EXPECT_EQ(Read(), TActions{TPadAction::TurnRight});
    EXPECT_EQ(Read(), TActions{TPadAction::TurnRight});
    Listener.Mode = TPadMode::Navigate;
    EXPECT_EQ(Read(), TActions{});
    pad.SetAxis(SDL_CONTROLLER_AXIS_LEFTX, 0);
    Listener.Mode = TPadMode::Play;
    EXPECT_EQ(Read(), TActions{});
}

// A pad the mapping database does not know is a bare joystick and is left alone; once a mapping
// names it (as SDL_GAMECONTROLLERCONFIG would), plugging it in makes it a pad like any other.
TEST_F(TGamepadsTest, JoystickIsAPadOnlyWithAMapping)
{
    std::string guid;
    {
        TVirtualPad stick = TVirtualPad::Bare("Home-made stick");
        guid = stick.Guid();
        stick.SetButton(7, true);
        EXPECT_EQ(Read(), TActions{});
        EXPECT_EQ(Pads.PadCount(), 0u);
    }
    Read();
    const std::string mapping = guid + ",Home-made stick,a:b0,b:b1,back:b6,start:b7,dpup:h0.1,dpright:h0.2,"
                                       "dpdown:h0.4,dpleft:h0.8,leftx:a0,lefty:a1,";
    ASSERT_GE(SDL_GameControllerAddMapping(mapping.c_str()), 0) << SDL_GetError();
    TVirtualPad stick = TVirtualPad::Bare("Home-made stick");
    Read();
    EXPECT_EQ(Pads.PadCount(), 1u);
    stick.SetHat(SDL_HAT_LEFT);
    EXPECT_EQ(Read(), TActions{TPadAction::TurnLeft});
    stick.SetHat(SDL_HAT_CENTERED);
    stick.SetButton(7, true);
    EXPECT_EQ(Read(), TActions{TPadAction::Pause});
}

TEST_F(TGamepadsTest, TickReadsThePadsOnceOneIsPluggedIn)
{
    Read();
    TVirtualPad pad = TVirtualPad::Standard();
    pad.SetButton(SDL_CONTROLLER_BUTTON_DPAD_UP, true);
    Pads.ReadInTick();  // a new pad is for the timer to notice
    EXPECT_EQ(Pads.PadCount(), 0u);
    Read();
    ASSERT_EQ(Pads.PadCount(), 1u);
    pad.SetButton(SDL_CONTROLLER_BUTTON_DPAD_UP, false);
    pad.SetButton(SDL_CONTROLLER_BUTTON_DPAD_LEFT, true);
    Pads.ReadInTick();
    EXPECT_EQ(Listener.Take(), TActions{TPadAction::TurnLeft});
}

// Nobody calls Read here: the pads' own timer reads them.
TEST_F(TGamepadsTest, ReadsThePadsByItselfWhenNoTickDoes)
{
    TVirtualPad pad = TVirtualPad::Standard();
    QElapsedTimer clock;
    clock.start();
    while (Pads.PadCount() == 0 && clock.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    ASSERT_EQ(Pads.PadCount(), 1u);
    Listener.Mode = TPadMode::Navigate;
    pad.SetButton(SDL_CONTROLLER_BUTTON_A, true);
    while (Listener.Actions.empty() && clock.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    EXPECT_EQ(Listener.Take(), TActions{TPadAction::Press});
}

}  // namespace

}  // namespace tavrix::input
