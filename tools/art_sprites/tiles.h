#pragma once
// The maze tiles: coin, brick wall, invulnerability token and bag of gold.

#include <QImage>

QImage coinTile();
QImage brickTile();
QImage tokenTile();
QImage bagTile();
