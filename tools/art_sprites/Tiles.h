// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The maze tiles: coin, brick wall, invulnerability token and bag of gold.

#include <QImage>

namespace tavrix::art::sprites {

QImage CoinTile();
QImage BrickTile();
QImage TokenTile();
QImage BagTile();

}  // namespace tavrix::art::sprites
