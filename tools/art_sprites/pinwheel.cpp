#include "pinwheel.h"

#include "colours.h"
#include "pixel_art.h"

namespace {

const Palette kPalette{{'A', colours::Azure}, {'R', colours::Red},        {'m', colours::MediumBlue},
                       {'c', colours::Cyan},  {'g', colours::Green},      {'b', colours::Blue}};

// The upper arm, curling to the right at its tip; the other three are its quarter turns.
const Grid kStraightArm{
    "................",
    ".........AAA....",
    "........AAAA....",
    ".......AAA......",
    ".......AA.......",
    ".......AA.......",
    ".......AA.......",
};

// The same arm an eighth of a turn on: it leaves the hub up and to the right.
const Grid kDiagonalArm{
    "................",
    "................",
    "..........AAA...",
    ".........AAAAA..",
    "........AAA..AA.",
    ".......AAA....A.",
    ".......AA.......",
};

// Two by two, on the middle of the cell.
const Grid kHub{"RR", "RR"};
constexpr QPoint kHubAt{7, 7};

// Sparks of each frame, flying in the pockets between the arms.
const std::array<Grid, 4> kSparks{{
    {
        "................",
        "................",
        "....c...........",
        "................",
        "............m...",
        "............m...",
        "................",
        "................",
        "................",
        "................",
        "...m............",
        "...m............",
        "................",
        "...........c....",
        "................",
        "................",
    },
    {
        "................",
        ".......g........",
        "................",
        "................",
        "................",
        "................",
        "................",
        "..............m.",
        ".c............m.",
        "................",
        "................",
        "................",
        "................",
        "................",
        ".......cc.......",
        "................",
    },
    {
        "................",
        "................",
        "................",
        ".....b..........",
        ".....b..........",
        "...........b....",
        "................",
        "................",
        "................",
        "................",
        "................",
        "..b.............",
        "..........b.....",
        "..........b.....",
        "................",
        "................",
    },
    {
        "................",
        "........g.......",
        "................",
        "................",
        "................",
        "................",
        ".............b..",
        ".b..............",
        "................",
        "..............g.",
        "................",
        "................",
        "................",
        "................",
        "......bb........",
        "................",
    },
}};

QImage wheel(const Grid& arm) {
    QImage oneArm = blankImage(16, 16, colours::Black);
    paintGrid(oneArm, {0, 0}, arm, kPalette);
    QImage frame = blankImage(16, 16, colours::Black);
    for (int turn = 0; turn < 4; ++turn) {
        overlay(frame, {0, 0}, oneArm);
        oneArm = quarterTurn(oneArm);
    }
    paintGrid(frame, kHubAt, kHub, kPalette);
    return frame;
}

}  // namespace

std::array<QImage, 4> pinwheelFrames() {
    std::array<QImage, 4> frames;
    for (int k = 0; k < 4; ++k) {
        frames[k] = wheel(k % 2 == 0 ? kStraightArm : kDiagonalArm);
        QImage sparks = blankImage(16, 16, colours::Black);
        paintGrid(sparks, {0, 0}, kSparks[k], kPalette);
        overlay(frames[k], {0, 0}, sparks);
    }
    return frames;
}

QImage invulnerableLook(const QImage& normalFrame) {
    return recoloured(recoloured(normalFrame, colours::Azure, colours::Yellow), colours::MediumBlue,
                      colours::Yellow);
}
