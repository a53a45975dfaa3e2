#pragma once
// The maze tiles: coin, brick wall, invulnerability token and bag of gold.

#include <QImage>

namespace tavrix::art::sprites {

QImage coinTile();
QImage brickTile();
QImage tokenTile();
QImage bagTile();

} // namespace tavrix::art::sprites
