#include "Tiles.h"

#include "Colours.h"
#include "PixelArt.h"

namespace tavrix::art::sprites {

namespace {

// The bag's shaded side; darker than the coin's yellow so the sack looks round.
constexpr QRgb kBagShade = 0xffc89600;
constexpr QRgb kBagDeep = 0xff8c6400;

const TPalette kPalette{{'Y', colours::Yellow}, {'R', colours::Red},        {'H', colours::TokenBlue},
                       {'B', colours::Blue},   {'S', colours::DarkGreen}, {'o', kBagShade},
                       {'d', kBagDeep}};

QImage fromGrid(const TGrid& rows) {
    QImage tile = blankImage(16, 16, colours::Black);
    paintGrid(tile, {0, 0}, rows, kPalette);
    return tile;
}

}  // namespace

QImage coinTile() {
    return fromGrid({
        "................",
        "................",
        "................",
        "................",
        ".......Y........",
        "......YYYY......",
        ".....Y.Y........",
        ".....Y.Y........",
        "......YYY.......",
        ".......Y.Y......",
        ".......Y.Y......",
        ".....YYYY.......",
        ".......Y........",
        "................",
        "................",
        "................",
    });
}

// Mortar rows 2 and 10 and staggered joints, so that walls side by side lay running bond.
QImage brickTile() {
    return fromGrid({
        "RR.RRRRRRRRRRRRR",
        "RR.RRRRRRRRRRRRR",
        "................",
        "RRRRRRRRR.RRRRRR",
        "RRRRRRRRR.RRRRRR",
        "RRRRRRRRR.RRRRRR",
        "RRRRRRRRR.RRRRRR",
        "RRRRRRRRR.RRRRRR",
        "RRRRRRRRR.RRRRRR",
        "RRRRRRRRR.RRRRRR",
        "................",
        "RR.RRRRRRRRRRRRR",
        "RR.RRRRRRRRRRRRR",
        "RR.RRRRRRRRRRRRR",
        "RR.RRRRRRRRRRRRR",
        "RR.RRRRRRRRRRRRR",
    });
}

QImage tokenTile() {
    return fromGrid({
        "................",
        "................",
        "......YYYY......",
        "....YY....YY....",
        "...Y........Y...",
        "...Y.HH..HH.Y...",
        "..Y..HH..HH..Y..",
        "..Y..HHHHHH..Y..",
        "..Y..HHHHHH..Y..",
        "..Y..HH..HH..Y..",
        "...Y.HH..HH.Y...",
        "...Y........Y...",
        "....YY....YY....",
        "......YYYY......",
        "................",
        "................",
    });
}

// A sack tied at the neck, the band's loose end hanging down to the left.
QImage bagTile() {
    return fromGrid({
        "................",
        ".....Y..Y..Y....",
        "......YYYYY.....",
        ".......YYY......",
        "......BBBBB.....",
        ".....BBYYYY.....",
        "....B..YYYYo....",
        "...B.YYYYYYYo...",
        "...YYYYSSSYYYo..",
        "..YYYYSYYYYYYoo.",
        "..YYYYYSSYYYYoo.",
        "..YYYYYYYSYYYoo.",
        "..YYYYSSSYYYYoo.",
        "..oYYYYYYYYYooo.",
        "...oooooooooood.",
        "................",
    });
}

} // namespace tavrix::art::sprites
