#include "SpriteSheet.h"

#include "Colours.h"
#include "Pinwheel.h"
#include "PixelArt.h"
#include "Skull.h"
#include "Tiles.h"

#include <array>

namespace tavrix::art::sprites {

namespace {

constexpr int kCell = 16;

enum TBand { PlayerBand = 0, GuardBand = 1, TileBand = 2, InvulnerableBand = 3 };

// Frame k's image goes to slot 2k and its mask to slot 2k + 1.
void placeAnimation(QImage& sheet, TBand band, const std::array<QImage, 4>& frames) {
    for (int k = 0; k < 4; ++k) {
        const int x = 2 * k * kCell;
        const int y = band * kCell;
        paste(sheet, {x, y}, frames[k]);
        paste(sheet, {x + kCell, y}, maskOf(frames[k]));
    }
}

}  // namespace

QImage spriteSheet() {
    QImage sheet = blankImage(8 * kCell, 4 * kCell, colours::Black);

    const std::array<QImage, 4> player = pinwheelFrames();
    std::array<QImage, 4> invulnerable;
    for (int k = 0; k < 4; ++k)
        invulnerable[k] = invulnerableLook(player[k]);
    placeAnimation(sheet, PlayerBand, player);
    placeAnimation(sheet, GuardBand, skullFrames());
    placeAnimation(sheet, InvulnerableBand, invulnerable);

    const int tilesY = TileBand * kCell;
    paste(sheet, {0 * kCell, tilesY}, coinTile());
    paste(sheet, {1 * kCell, tilesY}, brickTile());
    paste(sheet, {3 * kCell, tilesY}, tokenTile());
    paste(sheet, {4 * kCell, tilesY}, bagTile());
    return sheet;
}

} // namespace tavrix::art::sprites
