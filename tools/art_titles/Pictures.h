#pragma once

#include <QImage>

namespace tavrix::art::titles {

// Each returns an opaque RGB picture at its final size.
QImage drawBrickTile();    // menu/Im_Kir.png, the game screen's wallpaper brick
QImage drawIcon();         // icon/tavrix.png, the application icon
QImage drawStoneTexture(); // menu/Im_texture.png, tiled behind the menu
QImage drawLevelWord();    // game/Image1.png, "УРОВЕНЬ" over the level number
QImage drawKeyLegend();    // game/Image2.png, the strip of keys under the maze
QImage drawTitleLogo();    // game/Image3.png, the Tavrix logo
QImage drawMenuTitle();    // menu/Image3.png, "МЕНЮ" over the buttons

} // namespace tavrix::art::titles
