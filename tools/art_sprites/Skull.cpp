// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Skull.h"

#include "Colours.h"
#include "PixelArt.h"

namespace tavrix::art::sprites {

namespace {

// Bone in shadow along the lower rim of the skull, so it reads round rather than flat.
constexpr QRgb BoneShade = 0xffc0c0c0;

const TPalette Palette{{'W', colours::White}, {'w', BoneShade}, {'R', colours::Red}};

// Horns, cranium, eye sockets and nose hole, with the skull at the top of its cell.
// clang-format off
const TGrid Head{
    "W..............W", "WW............WW", ".W....WWWW....W.", ".WW..WWWWWW..WW.",
    "..WWWWWWWWWWWW..", ".WWWWWWWWWWWWWW.", ".WW...WWWW...WW.", ".WW....WW....WW.",
    ".wWW...WW...WWw.", ".wWWWWW..WWWWWw.", "..wWWWW..WWWWw..",
};
// clang-format on

// The eye sockets of the head (rows 6 to 8), lit.
// clang-format off
const TGrid GlowingEyes{
    "   RRR    RRR   ",
    "   RRRR  RRRR   ",
    "    RRR  RRR    ",
};
// clang-format on

constexpr QPoint EyesAt{0, 6};

// Rows 11 to 14 under the head: the jaw in its three poses, all with the same outline.
// clang-format off
const TGrid ClosedJaw{
    "...wWWWWWWWWw...",
    "...WW.W.W.W.W...",
    "....wWWWWWWw....",
    ".....wwwwww.....",
};
// clang-format on

// clang-format off
const TGrid HollowJaw{
    "...wWWWWWWWWw...",
    "...W........W...",
    "....W......W....",
    ".....wwwwww.....",
};
// clang-format on

// clang-format off
const TGrid ChatteringJaw{
    "...WW.W.W.W.W...",
    "...W........W...",
    "....WW.W.W.W....",
    ".....wwwwww.....",
};
// clang-format on

constexpr QPoint JawAt{0, 11};

QImage Skull(const TGrid& jaw, bool glowing)
{
    QImage frame = BlankImage(16, 16, colours::Black);
    PaintGrid(frame, {0, 0}, Head, Palette);
    PaintGrid(frame, JawAt, jaw, Palette);
    if (glowing)
        PaintGrid(frame, EyesAt, GlowingEyes, Palette);
    return frame;
}

}  // namespace

std::array<QImage, 4> SkullFrames()
{
    const QImage flashing = Skull(ChatteringJaw, true);
    return {Skull(ClosedJaw, false), ShiftedDown(Skull(HollowJaw, false), 1), flashing, ShiftedDown(flashing, 1)};
}

}  // namespace tavrix::art::sprites
