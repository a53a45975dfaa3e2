// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>

namespace tavrix::art::monsters {
// 60 x 34: a small silver-grey skull on black in the left half, its
// silhouette black on white in the right half.
QImage ColumnSkullSheet();

// The same sheet flipped left to right: mask left, skull facing the other way.
QImage MirroredSheet(const QImage& sheet);

}  // namespace tavrix::art::monsters
