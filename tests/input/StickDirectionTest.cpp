// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "input/StickDirection.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace tavrix::input {

namespace {

using TWay = std::optional<TPadDirection>;
constexpr TWay None = std::nullopt;

struct TStickCase {
    const char* Name;
    int32_t X;
    int32_t Y;
    TWay Expected;
};

// From the centre, one reading each.
const std::vector<TStickCase> FromCentre = {
    {"centre", 0, 0, None},
    {"inside the dead zone", 13000, -13000, None},
    {"just past the dead zone to the right", TStickDirection::HoldThreshold, 0, TPadDirection::Right},
    {"full left", -32768, 0, TPadDirection::Left},
    {"full up", 0, -32768, TPadDirection::Up},
    {"full down", 0, 32767, TPadDirection::Down},
    {"down and a little right: the stronger axis", 9000, 30000, TPadDirection::Down},
    {"left and a little up", -30000, -20000, TPadDirection::Left},
    {"weak axis past the dead zone, strong one further", 14000, -20000, TPadDirection::Up},
    {"exact diagonal from the centre reads as across", -20000, 20000, TPadDirection::Left},
};

TEST(StickDirection, ReadsTheWayOfTheStrongerAxisPastTheDeadZone)
{
    for (const TStickCase& c : FromCentre) {
        TStickDirection stick;
        stick.Move(TPadAxis::LeftX, c.X);
        EXPECT_EQ(stick.Move(TPadAxis::LeftY, c.Y), c.Expected) << c.Name;
        EXPECT_EQ(stick.Direction(), c.Expected) << c.Name;
    }
}

TEST(StickDirection, HoldsUntilBackUnderTheLowerThreshold)
{
    TStickDirection stick;
    EXPECT_EQ(stick.Move(TPadAxis::LeftX, 12000), None);  // not yet
    EXPECT_EQ(stick.Move(TPadAxis::LeftX, 14000), TPadDirection::Right);
    EXPECT_EQ(stick.Move(TPadAxis::LeftX, 10000), TPadDirection::Right);  // resting near the edge
    EXPECT_EQ(stick.Move(TPadAxis::LeftX, 12000), TPadDirection::Right);
    EXPECT_EQ(stick.Move(TPadAxis::LeftX, 9000), None);   // let go
    EXPECT_EQ(stick.Move(TPadAxis::LeftX, 12000), None);  // must pass the dead zone again
}

TEST(StickDirection, TurnsWhenTheOtherAxisGrowsStronger)
{
    TStickDirection stick;
    stick.Move(TPadAxis::LeftY, -30000);
    EXPECT_EQ(stick.Direction(), TPadDirection::Up);
    EXPECT_EQ(stick.Move(TPadAxis::LeftX, 30000), TPadDirection::Up);  // the diagonal keeps the held axis
    EXPECT_EQ(stick.Move(TPadAxis::LeftY, -20000), TPadDirection::Right);
    EXPECT_EQ(stick.Move(TPadAxis::LeftY, 0), TPadDirection::Right);
    EXPECT_EQ(stick.Move(TPadAxis::LeftX, 0), None);
}

}  // namespace

}  // namespace tavrix::input
