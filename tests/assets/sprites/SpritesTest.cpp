// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The looks of the player's pinwheel and of the guard's skull.

#include "GamePictures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <map>
#include <numbers>
#include <set>
#include <utility>
#include <vector>

namespace tavrix::assets {

namespace {

// The pixel a quarter turn clockwise about the middle of the 16 x 16 cell.
QPoint QuarterTurned(QPoint p)
{
    return {15 - p.y(), p.x()};
}

std::vector<QPoint> Sorted(std::vector<QPoint> points)
{
    std::sort(points.begin(), points.end(),
              [](QPoint a, QPoint b) { return std::pair(a.y(), a.x()) < std::pair(b.y(), b.x()); });
    return points;
}

std::vector<QPoint> Arms(int frame)
{
    return PixelsOf(FrameImage(PlayerBand, frame), Azure);
}

double DistanceFromMiddle(QPoint p)
{
    return std::hypot(p.x() - 7.5, p.y() - 7.5);
}

// Degrees clockwise from straight up, about the middle of the cell.
double Bearing(QPoint p)
{
    return std::atan2(p.x() - 7.5, 7.5 - p.y()) * 180.0 / std::numbers::pi;
}

// The pixel a pixel's middle falls in when the cell is turned back (anticlockwise) by an eighth.
QPoint EighthTurnedBack(QPoint p)
{
    const double k = std::sqrt(0.5);
    const double dx = p.x() - 7.5;
    const double dy = p.y() - 7.5;
    return {static_cast<int>(std::floor(8.0 + (dx + dy) * k)), static_cast<int>(std::floor(8.0 + (dy - dx) * k))};
}

// The 8-connected pieces of a set of pixels of one cell.
std::vector<std::vector<QPoint>> Pieces(const std::vector<QPoint>& pixels)
{
    std::set<std::pair<int, int>> left;
    for (QPoint p : pixels)
        left.insert({p.x(), p.y()});
    std::vector<std::vector<QPoint>> found;
    while (!left.empty()) {
        std::vector<QPoint> piece;
        std::vector<std::pair<int, int>> todo{*left.begin()};
        left.erase(left.begin());
        while (!todo.empty()) {
            const auto [x, y] = todo.back();
            todo.pop_back();
            piece.emplace_back(x, y);
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    if (left.erase({x + dx, y + dy}))
                        todo.push_back({x + dx, y + dy});
        }
        found.push_back(piece);
    }
    return found;
}

// The 4 x 4 square round the hub, where the roots of the arms crowd together.
bool NearHub(QPoint p)
{
    return p.x() >= 6 && p.x() <= 9 && p.y() >= 6 && p.y() <= 9;
}

std::vector<std::vector<QPoint>> ArmsAwayFromHub(int frame)
{
    std::vector<QPoint> away;
    for (QPoint p : Arms(frame))
        if (!NearHub(p))
            away.push_back(p);
    return Pieces(away);
}

// How far clockwise round the hub a pixel of an arm lies from the arm's innermost pixel.
double TurnFromRoot(const std::vector<QPoint>& arm, QPoint p)
{
    const QPoint root = *std::min_element(
        arm.begin(), arm.end(), [](QPoint a, QPoint b) { return DistanceFromMiddle(a) < DistanceFromMiddle(b); });
    return std::remainder(Bearing(p) - Bearing(root), 360.0);
}

struct TSparkColours {
    int Frame;
    std::set<QRgb> Sparks;
};

void PrintTo(const TSparkColours& c, std::ostream* os)
{
    *os << "frame " << c.Frame;
}

class TPinwheelFrame : public testing::TestWithParam<TSparkColours> {};

TEST_P(TPinwheelFrame, UsesArmsHubAndThatFramesSparkColours)
{
    std::set<QRgb> expected = GetParam().Sparks;
    expected.insert({Black, Azure, Red});
    EXPECT_EQ(ColoursOf(FrameImage(PlayerBand, GetParam().Frame)), expected);
}

TEST_P(TPinwheelFrame, HasATwoByTwoRedHubInTheMiddle)
{
    for (TBand band : {PlayerBand, InvulnerableBand}) {
        const std::vector<QPoint> hub = PixelsOf(FrameImage(band, GetParam().Frame), Red);
        EXPECT_EQ(Sorted(hub), (std::vector<QPoint>{{7, 7}, {8, 7}, {7, 8}, {8, 8}}));
    }
}

TEST_P(TPinwheelFrame, ArmsLookTheSameAfterAQuarterTurn)
{
    std::vector<QPoint> turned;
    for (QPoint p : Arms(GetParam().Frame))
        turned.push_back(QuarterTurned(p));
    EXPECT_EQ(Sorted(turned), Sorted(Arms(GetParam().Frame)));
}

TEST_P(TPinwheelFrame, IsAboutFourteenPixelsAcrossAroundTheHub)
{
    const QRect wheel = BoundsOf(FrameImage(PlayerBand, GetParam().Frame), Azure);
    EXPECT_GE(wheel.width(), 13);
    EXPECT_LE(wheel.width(), 15);
    EXPECT_EQ(wheel.left() + wheel.right(), 15);
    EXPECT_EQ(wheel.top() + wheel.bottom(), 15);
}

TEST_P(TPinwheelFrame, IsOneFigureWhoseFourArmsStandApartAwayFromTheHub)
{
    std::vector<QPoint> wheel = Arms(GetParam().Frame);
    for (QPoint p : PixelsOf(FrameImage(PlayerBand, GetParam().Frame), Red))
        wheel.push_back(p);
    EXPECT_EQ(Pieces(wheel).size(), 1u);
    EXPECT_EQ(ArmsAwayFromHub(GetParam().Frame).size(), 4u);
}

TEST_P(TPinwheelFrame, EachArmLiesFurtherRoundClockwiseTheFurtherOutItReaches)
{
    // A spiral arm: no straight stem running out from the hub before it bends.
    for (const std::vector<QPoint>& arm : ArmsAwayFromHub(GetParam().Frame)) {
        std::map<int, std::pair<double, int>> rings;  // ring -> sum of turns, pixel count
        for (QPoint p : arm) {
            auto& [sum, count] = rings[static_cast<int>(DistanceFromMiddle(p))];
            sum += TurnFromRoot(arm, p);
            ++count;
        }
        int previousRing = rings.begin()->first - 1;
        double previousTurn = -360.0;
        for (const auto& [ring, total] : rings) {
            const double meanTurn = total.first / total.second;
            EXPECT_EQ(ring, previousRing + 1) << "the arm skips a ring";
            EXPECT_GT(meanTurn, previousTurn)
                << "ring " << ring << " of the arm at " << arm.front().x() << "," << arm.front().y();
            previousRing = ring;
            previousTurn = meanTurn;
        }
    }
}

TEST_P(TPinwheelFrame, EachArmWindsMoreThanAQuarterTurnRoundTheHub)
{
    // So neighbouring arms overlap like a whirl's instead of each keeping to its own quadrant.
    for (const std::vector<QPoint>& arm : ArmsAwayFromHub(GetParam().Frame)) {
        double least = 0.0;
        double most = 0.0;
        for (QPoint p : arm) {
            least = std::min(least, TurnFromRoot(arm, p));
            most = std::max(most, TurnFromRoot(arm, p));
        }
        EXPECT_GT(most - least, 90.0) << "arm at " << arm.front().x() << "," << arm.front().y();
    }
}

INSTANTIATE_TEST_SUITE_P(Player, TPinwheelFrame,
                         testing::Values(TSparkColours{0, {MediumBlue, Cyan}},
                                         TSparkColours{1, {Green, Cyan, MediumBlue}}, TSparkColours{2, {Blue}},
                                         TSparkColours{3, {Green, Blue}}),
                         [](const auto& info) { return "Frame" + std::to_string(info.param.Frame); });

TEST(Pinwheel, TurnsAnEighthBetweenFramesAndBackEveryOther)
{
    EXPECT_EQ(Arms(0), Arms(2));
    EXPECT_EQ(Arms(1), Arms(3));
    EXPECT_NE(Arms(0), Arms(1));
}

TEST(Pinwheel, OddFramesShowTheWheelAnEighthOfATurnOn)
{
    const std::vector<QPoint> even = Arms(0);
    const std::vector<QPoint> odd = Arms(1);
    auto landsOnEven = [&](QPoint p) { return std::find(even.begin(), even.end(), p) != even.end(); };
    const auto turnedBackHits =
        std::count_if(odd.begin(), odd.end(), [&](QPoint p) { return landsOnEven(EighthTurnedBack(p)); });
    const auto unturnedHits = std::count_if(odd.begin(), odd.end(), landsOnEven);
    // Pixels cannot turn exactly by an eighth, so three in four of them, not all, must come to lie
    // on the even frame's arms; left where they are, no more than one in four may.
    const auto all = static_cast<std::ptrdiff_t>(odd.size());
    EXPECT_GE(4 * turnedBackHits, 3 * all);
    EXPECT_LE(4 * unturnedHits, all);
}

// Rows above the jaw; the jaw differs between frames.
constexpr int HeadRows = 11;

QImage Guard(int frame)
{
    return FrameImage(GuardBand, frame);
}

bool SameRows(const QImage& a, int aTop, const QImage& b, int bTop, int rows)
{
    return a.copy(0, aTop, 16, rows) == b.copy(0, bTop, 16, rows);
}

TEST(Skull, HornsReachTheTopCornersOfTheCell)
{
    for (QPoint corner : {QPoint(0, 0), QPoint(15, 0)})
        EXPECT_NE(Guard(0).pixel(corner), Black);
}

TEST(Skull, IsFourteenPixelsWide)
{
    int widest = 0;
    for (int y = 0; y < 16; ++y) {
        int run = 0;
        for (int x = 0; x < 16; ++x) {
            run = Guard(0).pixel(x, y) == Black ? 0 : run + 1;
            widest = std::max(widest, run);
        }
    }
    EXPECT_EQ(widest, 14);
}

TEST(Skull, OddFramesAreOnePixelLower)
{
    EXPECT_TRUE(SameRows(Guard(1), 1, Guard(0), 0, HeadRows));
    EXPECT_TRUE(SameRows(Guard(3), 1, Guard(2), 0, 15));
    for (int frame : {1, 3})
        EXPECT_EQ(ColoursOf(Guard(frame).copy(0, 0, 16, 1)), std::set<QRgb>{Black});
    for (int frame : {0, 2})
        EXPECT_EQ(ColoursOf(Guard(frame).copy(0, 15, 16, 1)), std::set<QRgb>{Black});
}

TEST(Skull, JawOpensInFrameOne)
{
    EXPECT_FALSE(SameRows(Guard(1), HeadRows + 1, Guard(0), HeadRows, 4));
    EXPECT_GT(PixelsOf(Guard(1), Black).size(), PixelsOf(Guard(0), Black).size());
}

TEST(Skull, EyesGlowRedOnlyInTheLastTwoFrames)
{
    EXPECT_FALSE(ColoursOf(Guard(0)).count(Red));
    EXPECT_FALSE(ColoursOf(Guard(1)).count(Red));
    EXPECT_TRUE(ColoursOf(Guard(2)).count(Red));
}

TEST(Skull, GlowingFrameFillsTheEyeSocketsAndChangesNothingElseAboveTheJaw)
{
    const QImage dark = Guard(0);
    const QImage lit = Guard(2);
    for (int y = 0; y < HeadRows; ++y)
        for (int x = 0; x < 16; ++x) {
            if (lit.pixel(x, y) == Red)
                EXPECT_EQ(dark.pixel(x, y), Black) << "red over bone at " << x << "," << y;
            else
                EXPECT_EQ(lit.pixel(x, y), dark.pixel(x, y)) << "at " << x << "," << y;
        }
    // Both sockets are lit, and they mirror each other.
    for (QPoint p : PixelsOf(lit, Red))
        EXPECT_EQ(lit.pixel(15 - p.x(), p.y()), Red) << p.x() << "," << p.y();
}

TEST(Skull, ChatteringMouthHasAlternatingTeethAboveAndBelowAnOpenRow)
{
    const QImage lit = Guard(2);
    auto alternates = [&](int y) {
        int changes = 0;
        for (int x = 5; x < 11; ++x)
            changes += (lit.pixel(x, y) == Black) != (lit.pixel(x + 1, y) == Black);
        return changes == 6;
    };
    int teethRows = 0;
    bool openBetween = false;
    for (int y = HeadRows; y < 16; ++y) {
        if (alternates(y)) {
            ++teethRows;
        } else if (teethRows == 1) {
            openBetween = ColoursOf(lit.copy(5, y, 6, 1)) == std::set<QRgb>{Black};
        }
    }
    EXPECT_EQ(teethRows, 2);
    EXPECT_TRUE(openBetween);
}

}  // namespace

}  // namespace tavrix::assets
