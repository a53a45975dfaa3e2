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

double distanceFromMiddle(QPoint p) {
    return std::hypot(p.x() - 7.5, p.y() - 7.5);
}

// Degrees clockwise from straight up, about the middle of the cell.
double bearing(QPoint p) {
    return std::atan2(p.x() - 7.5, 7.5 - p.y()) * 180.0 / std::numbers::pi;
}

// The pixel a pixel's middle falls in when the cell is turned back (anticlockwise) by an eighth.
QPoint eighthTurnedBack(QPoint p) {
    const double k = std::sqrt(0.5);
    const double dx = p.x() - 7.5;
    const double dy = p.y() - 7.5;
    return {static_cast<int>(std::floor(8.0 + (dx + dy) * k)),
            static_cast<int>(std::floor(8.0 + (dy - dx) * k))};
}

// The 8-connected pieces of a set of pixels of one cell.
std::vector<std::vector<QPoint>> pieces(const std::vector<QPoint>& pixels) {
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
bool nearHub(QPoint p) {
    return p.x() >= 6 && p.x() <= 9 && p.y() >= 6 && p.y() <= 9;
}

std::vector<std::vector<QPoint>> armsAwayFromHub(int frame) {
    std::vector<QPoint> away;
    for (QPoint p : arms(frame))
        if (!nearHub(p))
            away.push_back(p);
    return pieces(away);
}

// How far clockwise round the hub a pixel of an arm lies from the arm's innermost pixel.
double turnFromRoot(const std::vector<QPoint>& arm, QPoint p) {
    const QPoint root = *std::min_element(arm.begin(), arm.end(), [](QPoint a, QPoint b) {
        return distanceFromMiddle(a) < distanceFromMiddle(b);
    });
    return std::remainder(bearing(p) - bearing(root), 360.0);
}

struct TSparkColours {
    int frame;
    std::set<QRgb> sparks;
};

void PrintTo(const TSparkColours& c, std::ostream* os) {
    *os << "frame " << c.frame;
}

class TPinwheelFrame : public testing::TestWithParam<TSparkColours> {};

TEST_P(TPinwheelFrame, UsesArmsHubAndThatFramesSparkColours) {
    std::set<QRgb> expected = GetParam().sparks;
    expected.insert({Black, Azure, Red});
    EXPECT_EQ(coloursOf(frameImage(PlayerBand, GetParam().frame)), expected);
}

TEST_P(TPinwheelFrame, HasATwoByTwoRedHubInTheMiddle) {
    for (TBand band : {PlayerBand, InvulnerableBand}) {
        const std::vector<QPoint> hub = pixelsOf(frameImage(band, GetParam().frame), Red);
        EXPECT_EQ(sorted(hub), (std::vector<QPoint>{{7, 7}, {8, 7}, {7, 8}, {8, 8}}));
    }
}

TEST_P(TPinwheelFrame, ArmsLookTheSameAfterAQuarterTurn) {
    std::vector<QPoint> turned;
    for (QPoint p : arms(GetParam().frame))
        turned.push_back(quarterTurned(p));
    EXPECT_EQ(sorted(turned), sorted(arms(GetParam().frame)));
}

TEST_P(TPinwheelFrame, IsAboutFourteenPixelsAcrossAroundTheHub) {
    const QRect wheel = boundsOf(frameImage(PlayerBand, GetParam().frame), Azure);
    EXPECT_GE(wheel.width(), 13);
    EXPECT_LE(wheel.width(), 15);
    EXPECT_EQ(wheel.left() + wheel.right(), 15);
    EXPECT_EQ(wheel.top() + wheel.bottom(), 15);
}

TEST_P(TPinwheelFrame, IsOneFigureWhoseFourArmsStandApartAwayFromTheHub) {
    std::vector<QPoint> wheel = arms(GetParam().frame);
    for (QPoint p : pixelsOf(frameImage(PlayerBand, GetParam().frame), Red))
        wheel.push_back(p);
    EXPECT_EQ(pieces(wheel).size(), 1u);
    EXPECT_EQ(armsAwayFromHub(GetParam().frame).size(), 4u);
}

TEST_P(TPinwheelFrame, EachArmLiesFurtherRoundClockwiseTheFurtherOutItReaches) {
    // A spiral arm: no straight stem running out from the hub before it bends.
    for (const std::vector<QPoint>& arm : armsAwayFromHub(GetParam().frame)) {
        std::map<int, std::pair<double, int>> rings;  // ring -> sum of turns, pixel count
        for (QPoint p : arm) {
            auto& [sum, count] = rings[static_cast<int>(distanceFromMiddle(p))];
            sum += turnFromRoot(arm, p);
            ++count;
        }
        int previousRing = rings.begin()->first - 1;
        double previousTurn = -360.0;
        for (const auto& [ring, total] : rings) {
            const double meanTurn = total.first / total.second;
            EXPECT_EQ(ring, previousRing + 1) << "the arm skips a ring";
            EXPECT_GT(meanTurn, previousTurn) << "ring " << ring << " of the arm at "
                                              << arm.front().x() << "," << arm.front().y();
            previousRing = ring;
            previousTurn = meanTurn;
        }
    }
}

TEST_P(TPinwheelFrame, EachArmWindsMoreThanAQuarterTurnRoundTheHub) {
    // So neighbouring arms overlap like a whirl's instead of each keeping to its own quadrant.
    for (const std::vector<QPoint>& arm : armsAwayFromHub(GetParam().frame)) {
        double least = 0.0;
        double most = 0.0;
        for (QPoint p : arm) {
            least = std::min(least, turnFromRoot(arm, p));
            most = std::max(most, turnFromRoot(arm, p));
        }
        EXPECT_GT(most - least, 90.0) << "arm at " << arm.front().x() << "," << arm.front().y();
    }
}

INSTANTIATE_TEST_SUITE_P(Player, TPinwheelFrame,
                         testing::Values(TSparkColours{0, {MediumBlue, Cyan}},
                                         TSparkColours{1, {Green, Cyan, MediumBlue}},
                                         TSparkColours{2, {Blue}},
                                         TSparkColours{3, {Green, Blue}}));

TEST(Pinwheel, TurnsAnEighthBetweenFramesAndBackEveryOther) {
    EXPECT_EQ(arms(0), arms(2));
    EXPECT_EQ(arms(1), arms(3));
    EXPECT_NE(arms(0), arms(1));
}

TEST(Pinwheel, OddFramesShowTheWheelAnEighthOfATurnOn) {
    const std::vector<QPoint> even = arms(0);
    const std::vector<QPoint> odd = arms(1);
    auto landsOnEven = [&](QPoint p) {
        return std::find(even.begin(), even.end(), p) != even.end();
    };
    const auto turnedBackHits = std::count_if(odd.begin(), odd.end(), [&](QPoint p) {
        return landsOnEven(eighthTurnedBack(p));
    });
    const auto unturnedHits = std::count_if(odd.begin(), odd.end(), landsOnEven);
    // Pixels cannot turn exactly by an eighth, so three in four of them, not all, must come to lie
    // on the even frame's arms; left where they are, no more than one in four may.
    const auto all = static_cast<std::ptrdiff_t>(odd.size());
    EXPECT_GE(4 * turnedBackHits, 3 * all);
    EXPECT_LE(4 * unturnedHits, all);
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

} // namespace tavrix::assets
