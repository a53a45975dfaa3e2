// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Copies between 32-bit pictures that combine source and destination pixels by a raster
// operation: black is all zero bits and white all one bits, so masks work by AND and OR.

#include <QImage>
#include <QRect>

namespace tavrix::render {

enum class TCopyMode { SrcCopy, SrcAnd, SrcPaint };

// Copies the rectangle `from` of `src` with its top-left corner to `to` in `dst`, clipped to both.
// Both pictures are Format_RGB32.
void Blit(QImage& dst, QPoint to, const QImage& src, const QRect& from, TCopyMode mode);

// Fills `area` of `dst` (clipped) with one colour.
void FillArea(QImage& dst, const QRect& area, QRgb colour);

// Fills `dst` with `pattern` repeated from its top-left corner.
void TileImage(QImage& dst, const QImage& pattern);

}  // namespace tavrix::render
