#include "Skull.h"

#include "Colours.h"
#include "PixelArt.h"

namespace tavrix::art::sprites {

namespace {

// Bone in shadow along the lower rim of the skull, so it reads round rather than flat.
constexpr QRgb kBoneShade = 0xffc0c0c0;

const TPalette kPalette{{'W', colours::White}, {'w', kBoneShade}, {'R', colours::Red}};

// Horns, cranium, eye sockets and nose hole, with the skull at the top of its cell.
const TGrid kHead{
    "W..............W",
    "WW............WW",
    ".W....WWWW....W.",
    ".WW..WWWWWW..WW.",
    "..WWWWWWWWWWWW..",
    ".WWWWWWWWWWWWWW.",
    ".WW...WWWW...WW.",
    ".WW....WW....WW.",
    ".wWW...WW...WWw.",
    ".wWWWWW..WWWWWw.",
    "..wWWWW..WWWWw..",
};

// The eye sockets of the head (rows 6 to 8), lit.
const TGrid kGlowingEyes{
    "   RRR    RRR   ",
    "   RRRR  RRRR   ",
    "    RRR  RRR    ",
};

constexpr QPoint kEyesAt{0, 6};

// Rows 11 to 14 under the head: the jaw in its three poses, all with the same outline.
const TGrid kClosedJaw{
    "...wWWWWWWWWw...",
    "...WW.W.W.W.W...",
    "....wWWWWWWw....",
    ".....wwwwww.....",
};

const TGrid kHollowJaw{
    "...wWWWWWWWWw...",
    "...W........W...",
    "....W......W....",
    ".....wwwwww.....",
};

const TGrid kChatteringJaw{
    "...WW.W.W.W.W...",
    "...W........W...",
    "....WW.W.W.W....",
    ".....wwwwww.....",
};

constexpr QPoint kJawAt{0, 11};

QImage skull(const TGrid& jaw, bool glowing) {
    QImage frame = blankImage(16, 16, colours::Black);
    paintGrid(frame, {0, 0}, kHead, kPalette);
    paintGrid(frame, kJawAt, jaw, kPalette);
    if (glowing)
        paintGrid(frame, kEyesAt, kGlowingEyes, kPalette);
    return frame;
}

}  // namespace

std::array<QImage, 4> skullFrames() {
    const QImage flashing = skull(kChatteringJaw, true);
    return {skull(kClosedJaw, false), shiftedDown(skull(kHollowJaw, false), 1), flashing,
            shiftedDown(flashing, 1)};
}

} // namespace tavrix::art::sprites
