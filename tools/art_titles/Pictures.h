#pragma once

#include <QImage>

namespace tavrix::art::titles {

// Each returns an opaque RGB picture at its final size.
QImage DrawBrickTile();     // menu/Im_Kir.png, the game screen's wallpaper brick
QImage DrawIcon();          // icon/tavrix.png, the application icon
QImage DrawStoneTexture();  // menu/Im_texture.png, tiled behind the menu
QImage DrawLevelWord();     // game/Image1.png, "УРОВЕНЬ" over the level number
QImage DrawKeyLegend();     // game/Image2.png, the strip of keys under the maze
QImage DrawTitleLogo();     // game/Image3.png, the Tavrix logo
QImage DrawMenuTitle();     // menu/Image3.png, "МЕНЮ" over the buttons

}  // namespace tavrix::art::titles
