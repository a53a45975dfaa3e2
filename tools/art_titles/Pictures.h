// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>

namespace tavrix::art::titles {

// Each returns an opaque RGB picture at its final size.
QImage DrawBrickTile();  // menu/Im_Kir.png, the game screen's wallpaper brick
// The application icon: icon/tavrix.png at 32 pixels, icon/tavrix-<size>.png at the other sizes of
// a desktop's icon theme.
QImage DrawIcon(int size);
inline constexpr int IconSizes[] = {16, 32, 48, 64, 128, 256};
QImage DrawStoneTexture();  // menu/Im_texture.png, tiled behind the menu
QImage DrawLevelWord();     // game/Image1.png, "УРОВЕНЬ" over the level number
QImage DrawKeyLegend();     // game/Image2.png, the strip of keys under the maze
QImage DrawTitleLogo();     // game/Image3.png, the Tavrix logo
QImage DrawMenuTitle();     // menu/Image3.png, "МЕНЮ" over the buttons

}  // namespace tavrix::art::titles
