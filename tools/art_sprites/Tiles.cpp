// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Tiles.h"

#include "Colours.h"
#include "PixelArt.h"

namespace tavrix::art::sprites {

namespace {

// The bag's shaded side; darker than the coin's yellow so the sack looks round.
constexpr QRgb BagShade = 0xffc89600;
constexpr QRgb BagDeep = 0xff8c6400;

const TPalette Palette{{'Y', colours::Yellow}, {'R', colours::Red},       {'H', colours::TokenBlue},
                       {'B', colours::Blue},   {'S', colours::DarkGreen}, {'o', BagShade},
                       {'d', BagDeep}};

QImage FromGrid(const TGrid& rows)
{
    QImage tile = BlankImage(16, 16, colours::Black);
    PaintGrid(tile, {0, 0}, rows, Palette);
    return tile;
}

}  // namespace

QImage CoinTile()
{
    return FromGrid({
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
QImage BrickTile()
{
    return FromGrid({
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

QImage TokenTile()
{
    return FromGrid({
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
QImage BagTile()
{
    return FromGrid({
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

}  // namespace tavrix::art::sprites
