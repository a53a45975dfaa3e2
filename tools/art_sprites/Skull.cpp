#include "Skull.h"

#include "Colours.h"
#include "PixelArt.h"

namespace tavrix::art::sprites {

namespace {

// Bone in shadow along the lower rim of the skull, so it reads round rather than flat.
constexpr QRgb KBoneShade = 0xffc0c0c0;

const TPalette KPalette{{'W', colours::White}, {'w', KBoneShade}, {'R', colours::Red}};

// Horns, cranium, eye sockets and nose hole, with the skull at the top of its cell.
const TGrid KHead{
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
const TGrid KGlowingEyes{
    "   RRR    RRR   ",
    "   RRRR  RRRR   ",
    "    RRR  RRR    ",
};

constexpr QPoint KEyesAt{0, 6};

// Rows 11 to 14 under the head: the jaw in its three poses, all with the same outline.
const TGrid KClosedJaw{
    "...wWWWWWWWWw...",
    "...WW.W.W.W.W...",
    "....wWWWWWWw....",
    ".....wwwwww.....",
};

const TGrid KHollowJaw{
    "...wWWWWWWWWw...",
    "...W........W...",
    "....W......W....",
    ".....wwwwww.....",
};

const TGrid KChatteringJaw{
    "...WW.W.W.W.W...",
    "...W........W...",
    "....WW.W.W.W....",
    ".....wwwwww.....",
};

constexpr QPoint KJawAt{0, 11};

QImage Skull(const TGrid& jaw, bool glowing) {
    QImage frame = BlankImage(16, 16, colours::Black);
    PaintGrid(frame, {0, 0}, KHead, KPalette);
    PaintGrid(frame, KJawAt, jaw, KPalette);
    if (glowing)
        PaintGrid(frame, KEyesAt, KGlowingEyes, KPalette);
    return frame;
}

}  // namespace

std::array<QImage, 4> SkullFrames() {
    const QImage flashing = Skull(KChatteringJaw, true);
    return {Skull(KClosedJaw, false), ShiftedDown(Skull(KHollowJaw, false), 1), flashing,
            ShiftedDown(flashing, 1)};
}

} // namespace tavrix::art::sprites
