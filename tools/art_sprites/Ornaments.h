// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The border pieces: a knotted black cord on yellow, laid along the edges of the play field.

#include <QImage>

namespace tavrix::art::sprites {

// 16 x 8, the cord running along x; copies side by side join into one cord.
QImage HorizontalOrnament();
// 8 x 16, the same cord running along y.
QImage VerticalOrnament();

}  // namespace tavrix::art::sprites
