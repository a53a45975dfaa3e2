// The looks of the player's pinwheel and of the guard's skull.

#include "game_pictures.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace pictures;

namespace {

// The pixel a quarter turn clockwise about the middle of the 16 x 16 cell.
QPoint quarterTurned(QPoint p) {
    return {15 - p.y(), p.x()};
}

std::vector<QPoint> sorted(std::vector<QPoint> points) {
    std::sort(points.begin(), points.end(), [](QPoint a, QPoint b) {
        return std::pair(a.y(), a.x()) < std::pair(b.y(), b.x());
    });
    return points;
}

std::vector<QPoint> arms(int frame) {
    return pixelsOf(frameImage(PlayerBand, frame), Azure);
}

struct SparkColours {
    int frame;
    std::set<QRgb> sparks;
};

void PrintTo(const SparkColours& c, std::ostream* os) {
    *os << "frame " << c.frame;
}

class PinwheelFrame : public testing::TestWithParam<SparkColours> {};

TEST_P(PinwheelFrame, UsesArmsHubAndThatFramesSparkColours) {
    std::set<QRgb> expected = GetParam().sparks;
    expected.insert({Black, Azure, Red});
    EXPECT_EQ(coloursOf(frameImage(PlayerBand, GetParam().frame)), expected);
}

TEST_P(PinwheelFrame, HasATwoByTwoRedHubInTheMiddle) {
    for (Band band : {PlayerBand, InvulnerableBand}) {
        const std::vector<QPoint> hub = pixelsOf(frameImage(band, GetParam().frame), Red);
        EXPECT_EQ(sorted(hub), (std::vector<QPoint>{{7, 7}, {8, 7}, {7, 8}, {8, 8}}));
    }
}

TEST_P(PinwheelFrame, ArmsLookTheSameAfterAQuarterTurn) {
    std::vector<QPoint> turned;
    for (QPoint p : arms(GetParam().frame))
        turned.push_back(quarterTurned(p));
    EXPECT_EQ(sorted(turned), sorted(arms(GetParam().frame)));
}

TEST_P(PinwheelFrame, IsAboutFourteenPixelsAcrossAroundTheHub) {
    const QRect wheel = boundsOf(frameImage(PlayerBand, GetParam().frame), Azure);
    EXPECT_GE(wheel.width(), 13);
    EXPECT_LE(wheel.width(), 15);
    EXPECT_EQ(wheel.left() + wheel.right(), 15);
    EXPECT_EQ(wheel.top() + wheel.bottom(), 15);
}

INSTANTIATE_TEST_SUITE_P(Player, PinwheelFrame,
                         testing::Values(SparkColours{0, {MediumBlue, Cyan}},
                                         SparkColours{1, {Green, Cyan, MediumBlue}},
                                         SparkColours{2, {Blue}},
                                         SparkColours{3, {Green, Blue}}));

TEST(Pinwheel, TurnsAnEighthBetweenFramesAndBackEveryOther) {
    EXPECT_EQ(arms(0), arms(2));
    EXPECT_EQ(arms(1), arms(3));
    EXPECT_NE(arms(0), arms(1));
}

TEST(Pinwheel, StraightArmsLeaveTheHubUpwardsAndBendClockwise) {
    const QImage frame = frameImage(PlayerBand, 0);
    for (int y = 3; y <= 6; ++y)
        for (int x : {7, 8})
            EXPECT_EQ(frame.pixel(x, y), Azure) << "stem at " << x << "," << y;
    // The tip of the upper arm turns right, never left.
    const QRect wheel = boundsOf(frame, Azure);
    bool reachesRight = false;
    for (int x = 0; x < 16; ++x)
        if (frame.pixel(x, wheel.top()) == Azure) {
            EXPECT_GE(x, 7) << "upper tip bends left at " << x;
            reachesRight = reachesRight || x > 8;
        }
    EXPECT_TRUE(reachesRight);
}

TEST(Pinwheel, DiagonalArmsLeaveTheStraightLinesFree) {
    // Two pixels out from the hub along the straight lines, the eighth-turned wheel is empty.
    const QImage frame = frameImage(PlayerBand, 1);
    for (QPoint p : {QPoint(7, 3), QPoint(8, 3), QPoint(12, 7), QPoint(12, 8), QPoint(7, 12),
                     QPoint(8, 12), QPoint(3, 7), QPoint(3, 8)})
        EXPECT_EQ(frame.pixel(p), Black) << p.x() << "," << p.y();
}

// Rows above the jaw; the jaw differs between frames.
constexpr int kHeadRows = 11;

QImage guard(int frame) {
    return frameImage(GuardBand, frame);
}

bool sameRows(const QImage& a, int aTop, const QImage& b, int bTop, int rows) {
    return a.copy(0, aTop, 16, rows) == b.copy(0, bTop, 16, rows);
}

TEST(Skull, HornsReachTheTopCornersOfTheCell) {
    for (QPoint corner : {QPoint(0, 0), QPoint(15, 0)})
        EXPECT_NE(guard(0).pixel(corner), Black);
}

TEST(Skull, IsFourteenPixelsWide) {
    int widest = 0;
    for (int y = 0; y < 16; ++y) {
        int run = 0;
        for (int x = 0; x < 16; ++x) {
            run = guard(0).pixel(x, y) == Black ? 0 : run + 1;
            widest = std::max(widest, run);
        }
    }
    EXPECT_EQ(widest, 14);
}

TEST(Skull, OddFramesAreOnePixelLower) {
    EXPECT_TRUE(sameRows(guard(1), 1, guard(0), 0, kHeadRows));
    EXPECT_TRUE(sameRows(guard(3), 1, guard(2), 0, 15));
    for (int frame : {1, 3})
        EXPECT_EQ(coloursOf(guard(frame).copy(0, 0, 16, 1)), std::set<QRgb>{Black});
    for (int frame : {0, 2})
        EXPECT_EQ(coloursOf(guard(frame).copy(0, 15, 16, 1)), std::set<QRgb>{Black});
}

TEST(Skull, JawOpensInFrameOne) {
    EXPECT_FALSE(sameRows(guard(1), kHeadRows + 1, guard(0), kHeadRows, 4));
    EXPECT_GT(pixelsOf(guard(1), Black).size(), pixelsOf(guard(0), Black).size());
}

TEST(Skull, EyesGlowRedOnlyInTheLastTwoFrames) {
    EXPECT_FALSE(coloursOf(guard(0)).count(Red));
    EXPECT_FALSE(coloursOf(guard(1)).count(Red));
    EXPECT_TRUE(coloursOf(guard(2)).count(Red));
}

TEST(Skull, GlowingFrameFillsTheEyeSocketsAndChangesNothingElseAboveTheJaw) {
    const QImage dark = guard(0);
    const QImage lit = guard(2);
    for (int y = 0; y < kHeadRows; ++y)
        for (int x = 0; x < 16; ++x) {
            if (lit.pixel(x, y) == Red)
                EXPECT_EQ(dark.pixel(x, y), Black) << "red over bone at " << x << "," << y;
            else
                EXPECT_EQ(lit.pixel(x, y), dark.pixel(x, y)) << "at " << x << "," << y;
        }
    // Both sockets are lit, and they mirror each other.
    for (QPoint p : pixelsOf(lit, Red))
        EXPECT_EQ(lit.pixel(15 - p.x(), p.y()), Red) << p.x() << "," << p.y();
}

TEST(Skull, ChatteringMouthHasAlternatingTeethAboveAndBelowAnOpenRow) {
    const QImage lit = guard(2);
    auto alternates = [&](int y) {
        int changes = 0;
        for (int x = 5; x < 11; ++x)
            changes += (lit.pixel(x, y) == Black) != (lit.pixel(x + 1, y) == Black);
        return changes == 6;
    };
    int teethRows = 0;
    bool openBetween = false;
    for (int y = kHeadRows; y < 16; ++y) {
        if (alternates(y)) {
            ++teethRows;
        } else if (teethRows == 1) {
            openBetween = coloursOf(lit.copy(5, y, 6, 1)) == std::set<QRgb>{Black};
        }
    }
    EXPECT_EQ(teethRows, 2);
    EXPECT_TRUE(openBetween);
}

}  // namespace
