// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPainterPath>
#include <QRawFont>
#include <QString>
#include <vector>

namespace tavrix::art::titles {

// Fonts come from Debian's fonts-liberation2 package, opened by file path.
inline constexpr const char* SansBoldFile = "/usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf";
inline constexpr const char* SerifBoldFile = "/usr/share/fonts/truetype/liberation2/LiberationSerif-Bold.ttf";

// Throws std::runtime_error when the file cannot be read.
QRawFont OpenFont(const char* file, double pixelSize);

// One outline per character, each placed on a baseline from x = 0, with
// kerning; `tracking` adds that many pixels after every character.
std::vector<QPainterPath> GlyphPaths(const QRawFont& font, const QString& text, double tracking = 0);

QPainterPath Joined(const std::vector<QPainterPath>& parts);

// Scales and moves `path` so that its bounding box becomes `box`.
QPainterPath FittedTo(const QPainterPath& path, const QRectF& box);

}  // namespace tavrix::art::titles
