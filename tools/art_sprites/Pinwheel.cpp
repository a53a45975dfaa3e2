// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Pinwheel.h"

#include "Colours.h"
#include "PixelArt.h"

namespace tavrix::art::sprites {

namespace {

const TPalette Palette{{'A', colours::Azure}, {'R', colours::Red},   {'m', colours::MediumBlue},
                       {'c', colours::Cyan},  {'g', colours::Green}, {'b', colours::Blue}};

// The upper arm: from the top of the hub it sweeps clockwise out to the right, down the right side
// and curls in under it, thinning to a wisp. With its three quarter turns it reads as a whirl; each
// arm winds further round than a quarter, so no arm keeps to a quadrant of its own like a bent bar.
// clang-format off
const TGrid UpperArm{
    "................",
    "................",
    "................",
    "................",
    "................",
    "................",
    "........AAAA....",
    "..........AAA...",
    "...........AAA..",
    "............AA..",
    "............AA..",
    "............AA..",
    "............A...",
    "...........AA...",
    "..........A.....",
};
// clang-format on

// The same arm an eighth of a turn further round: it leaves the upper right of the hub.
// clang-format off
const TGrid DiagonalArm{
    "................",
    "................",
    "................",
    "................",
    "................",
    "................",
    "................",
    ".........AA.....",
    "..........AA....",
    "..........AA....",
    "..........AA....",
    "..........AA....",
    ".........AAA....",
    "........AAA.....",
    "......AAAA......",
};
// clang-format on

// Two by two, on the middle of the cell.
// clang-format off
const TGrid Hub{"RR", "RR"};
constexpr QPoint HubAt{7, 7};

// Sparks of each frame, flung off round the rim; the channels between the arms have no room.
const std::array<TGrid, 4> Sparks{{
    {
        ".......c........",
        "................",
        "................",
        "................",
        "................",
        "m...............",
        "m...............",
        "...............m",
        "...............m",
        "................",
        "................",
        "................",
        "................",
        "................",
        "................",
        "........c.......",
    },
    {
        "................",
        ".............g..",
        "................",
        "................",
        "................",
        "................",
        "................",
        "................",
        "................",
        "................",
        "................",
        "................",
        "c..............m",
        "...............m",
        "..cc............",
        "................",
    },
    {
        ".b..............",
        "................",
        "...............b",
        "................",
        "................",
        "................",
        "................",
        "................",
        "................",
        "................",
        "...............b",
        "...............b",
        "................",
        "b...............",
        "................",
        ".....bb.........",
    },
    {
        "................",
        "..g.............",
        "................",
        "................",
        "...............b",
        "................",
        "................",
        "................",
        "................",
        "................",
        "................",
        "..............b.",
        "..............b.",
        "................",
        "................",
        "...bb.......g...",
    },
}};
// clang-format on

QImage Wheel(const TGrid& arm)
{
    QImage oneArm = BlankImage(16, 16, colours::Black);
    PaintGrid(oneArm, {0, 0}, arm, Palette);
    QImage frame = BlankImage(16, 16, colours::Black);
    for (int turn = 0; turn < 4; ++turn) {
        Overlay(frame, {0, 0}, oneArm);
        oneArm = QuarterTurn(oneArm);
    }
    PaintGrid(frame, HubAt, Hub, Palette);
    return frame;
}

}  // namespace

std::array<QImage, 4> PinwheelFrames()
{
    std::array<QImage, 4> frames;
    for (int k = 0; k < 4; ++k) {
        frames[k] = Wheel(k % 2 == 0 ? UpperArm : DiagonalArm);
        QImage sparks = BlankImage(16, 16, colours::Black);
        PaintGrid(sparks, {0, 0}, Sparks[k], Palette);
        Overlay(frames[k], {0, 0}, sparks);
    }
    return frames;
}

QImage InvulnerableLook(const QImage& normalFrame)
{
    return Recoloured(Recoloured(normalFrame, colours::Azure, colours::Yellow), colours::MediumBlue, colours::Yellow);
}

}  // namespace tavrix::art::sprites
