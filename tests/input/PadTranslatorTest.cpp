// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "input/PadTranslator.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace tavrix::input {

namespace {

using TMaybe = std::optional<TPadAction>;
constexpr TMaybe Nothing = std::nullopt;
constexpr TPadMode Play = TPadMode::Play;
constexpr TPadMode Navigate = TPadMode::Navigate;

struct TButtonCase {
    TPadButton Button;
    TMaybe InPlay;
    TMaybe OnMenu;
};

// Each button pressed once on a pad at rest.
const std::vector<TButtonCase> Buttons = {
    {TPadButton::DpadLeft, TPadAction::TurnLeft, TPadAction::StepLeft},
    {TPadButton::DpadRight, TPadAction::TurnRight, TPadAction::StepRight},
    {TPadButton::DpadUp, TPadAction::TurnUp, TPadAction::FocusPrevious},
    {TPadButton::DpadDown, TPadAction::TurnDown, TPadAction::FocusNext},
    {TPadButton::Start, TPadAction::Pause, Nothing},
    {TPadButton::Back, TPadAction::Leave, TPadAction::Close},
    {TPadButton::A, TPadAction::Press, TPadAction::Press},
    {TPadButton::B, Nothing, TPadAction::Close},
};

TEST(PadTranslator, EachButtonAsksWhatItsKeyWouldOnEachScreen)
{
    for (const TButtonCase& c : Buttons) {
        TPadTranslator inGame;
        EXPECT_EQ(inGame.ButtonDown(c.Button, Play), c.InPlay) << static_cast<int>(c.Button);
        inGame.ButtonUp(c.Button);
        EXPECT_EQ(inGame.EndOfReading(Play), Nothing) << static_cast<int>(c.Button);

        TPadTranslator onMenu;
        EXPECT_EQ(onMenu.ButtonDown(c.Button, Navigate), c.OnMenu) << static_cast<int>(c.Button);
        EXPECT_EQ(onMenu.EndOfReading(Navigate), Nothing) << static_cast<int>(c.Button);
    }
}

TEST(PadTranslator, StickSteersOnceItTakesAWayAndCentringAsksNothing)
{
    TPadTranslator pad;
    EXPECT_EQ(pad.AxisMoved(TPadAxis::LeftX, 8000, Play), Nothing);
    EXPECT_EQ(pad.AxisMoved(TPadAxis::LeftX, 20000, Play), TPadAction::TurnRight);
    EXPECT_EQ(pad.AxisMoved(TPadAxis::LeftX, 32767, Play), Nothing);  // the same way, already asked
    EXPECT_EQ(pad.AxisMoved(TPadAxis::LeftY, -32768, Play), TPadAction::TurnUp);
    EXPECT_EQ(pad.AxisMoved(TPadAxis::LeftX, 0, Play), Nothing);
    EXPECT_EQ(pad.AxisMoved(TPadAxis::LeftY, 0, Play), Nothing);
    pad.EndOfReading(Play);
    EXPECT_EQ(pad.EndOfReading(Play), Nothing);
}

TEST(PadTranslator, HeldWayRepeatsInAGameAsAHeldArrowKeyDoes)
{
    TPadTranslator pad;
    EXPECT_EQ(pad.ButtonDown(TPadButton::DpadDown, Play), TPadAction::TurnDown);
    EXPECT_EQ(pad.EndOfReading(Play), Nothing);  // this reading asked already
    EXPECT_EQ(pad.EndOfReading(Play), TPadAction::TurnDown);
    EXPECT_EQ(pad.EndOfReading(Play), TPadAction::TurnDown);
    pad.ButtonUp(TPadButton::DpadDown);
    EXPECT_EQ(pad.EndOfReading(Play), Nothing);

    EXPECT_EQ(pad.AxisMoved(TPadAxis::LeftX, -30000, Play), TPadAction::TurnLeft);
    pad.EndOfReading(Play);
    EXPECT_EQ(pad.EndOfReading(Play), TPadAction::TurnLeft);
    pad.AxisMoved(TPadAxis::LeftX, 0, Play);
    EXPECT_EQ(pad.EndOfReading(Play), Nothing);
}

TEST(PadTranslator, OnlyTheWayPressedLastRepeats)
{
    TPadTranslator pad;
    pad.ButtonDown(TPadButton::DpadLeft, Play);
    pad.AxisMoved(TPadAxis::LeftY, -30000, Play);  // stick up while the d-pad holds left
    pad.EndOfReading(Play);
    EXPECT_EQ(pad.EndOfReading(Play), TPadAction::TurnUp);
    pad.ButtonUp(TPadButton::DpadLeft);  // not the one repeating
    EXPECT_EQ(pad.EndOfReading(Play), TPadAction::TurnUp);
    pad.AxisMoved(TPadAxis::LeftY, 0, Play);
    // Left is still held, but like a key held under another it no longer repeats.
    pad.ButtonDown(TPadButton::DpadRight, Play);
    pad.ButtonUp(TPadButton::DpadRight);
    pad.EndOfReading(Play);
    EXPECT_EQ(pad.EndOfReading(Play), Nothing);
}

TEST(PadTranslator, MenuMovesOnePlacePerPressAndNeverRepeats)
{
    TPadTranslator pad;
    EXPECT_EQ(pad.ButtonDown(TPadButton::DpadDown, Navigate), TPadAction::FocusNext);
    for (int reading = 0; reading < 5; ++reading)
        EXPECT_EQ(pad.EndOfReading(Navigate), Nothing);
    pad.ButtonUp(TPadButton::DpadDown);

    // A stick resting near the edge of the dead zone moves the focus once.
    EXPECT_EQ(pad.AxisMoved(TPadAxis::LeftY, 15000, Navigate), TPadAction::FocusNext);
    EXPECT_EQ(pad.AxisMoved(TPadAxis::LeftY, 11000, Navigate), Nothing);
    EXPECT_EQ(pad.AxisMoved(TPadAxis::LeftY, 14000, Navigate), Nothing);
    EXPECT_EQ(pad.AxisMoved(TPadAxis::LeftY, 0, Navigate), Nothing);
    EXPECT_EQ(pad.AxisMoved(TPadAxis::LeftY, -20000, Navigate), TPadAction::FocusPrevious);
}

TEST(PadTranslator, WayHeldFromTheMenuRepeatsOnceTheGameReadsThePad)
{
    TPadTranslator pad;
    pad.ButtonDown(TPadButton::DpadRight, Navigate);
    pad.EndOfReading(Navigate);
    EXPECT_EQ(pad.EndOfReading(Play), TPadAction::TurnRight);
}

}  // namespace

}  // namespace tavrix::input
