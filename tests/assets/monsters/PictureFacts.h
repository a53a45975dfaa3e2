// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Loading the committed pictures and measuring them.
#pragma once

#include <QImage>
#include <QRect>
#include <QString>

#include <functional>

namespace tavrix::assets {
QImage LoadAsset(const QString& relativePath);

bool IsBlack(QRgb p);
bool IsNeutralGrey(QRgb p, int tolerance);

// Pixels in the area (the whole picture by default) for which the test holds.
int CountPixels(const QImage& image, const std::function<bool(QRgb)>& test, QRect area = {});

// Pixels of the key colour that cannot reach the picture's border through
// key-coloured neighbours: holes that would show the background through a figure.
int EnclosedKeyPixels(const QImage& image, QRgb key);

}  // namespace tavrix::assets
