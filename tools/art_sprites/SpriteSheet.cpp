// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SpriteSheet.h"

#include "Colours.h"
#include "Pinwheel.h"
#include "PixelArt.h"
#include "Skull.h"
#include "Tiles.h"

#include <array>

namespace tavrix::art::sprites {

namespace {

constexpr int Cell = 16;

enum TBand { PlayerBand = 0, GuardBand = 1, TileBand = 2, InvulnerableBand = 3 };

// Frame k's image goes to slot 2k and its mask to slot 2k + 1.
void PlaceAnimation(QImage& sheet, TBand band, const std::array<QImage, 4>& frames)
{
    for (int k = 0; k < 4; ++k) {
        const int x = 2 * k * Cell;
        const int y = band * Cell;
        Paste(sheet, {x, y}, frames[k]);
        Paste(sheet, {x + Cell, y}, MaskOf(frames[k]));
    }
}

}  // namespace

QImage SpriteSheet()
{
    QImage sheet = BlankImage(8 * Cell, 4 * Cell, colours::Black);

    const std::array<QImage, 4> player = PinwheelFrames();
    std::array<QImage, 4> invulnerable;
    for (int k = 0; k < 4; ++k)
        invulnerable[k] = InvulnerableLook(player[k]);
    PlaceAnimation(sheet, PlayerBand, player);
    PlaceAnimation(sheet, GuardBand, SkullFrames());
    PlaceAnimation(sheet, InvulnerableBand, invulnerable);

    const int tilesY = TileBand * Cell;
    Paste(sheet, {0 * Cell, tilesY}, CoinTile());
    Paste(sheet, {1 * Cell, tilesY}, BrickTile());
    Paste(sheet, {3 * Cell, tilesY}, TokenTile());
    Paste(sheet, {4 * Cell, tilesY}, BagTile());
    return sheet;
}

}  // namespace tavrix::art::sprites
