// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The named colours of the play field's pictures.

#include <QColor>

namespace tavrix::art::sprites {

namespace colours {
inline constexpr QRgb Black = 0xff000000;
inline constexpr QRgb White = 0xffffffff;
inline constexpr QRgb Red = 0xffff0000;
inline constexpr QRgb Yellow = 0xffffff00;
inline constexpr QRgb Azure = 0xff0080ff;
inline constexpr QRgb MediumBlue = 0xff0060ff;
inline constexpr QRgb Cyan = 0xff00ffff;
inline constexpr QRgb Green = 0xff00ff00;
inline constexpr QRgb Blue = 0xff0000ff;
inline constexpr QRgb TokenBlue = 0xff2020ff;
inline constexpr QRgb DarkGreen = 0xff006000;
inline constexpr QRgb GreyOlive = 0xffa0a080;
}  // namespace colours

}  // namespace tavrix::art::sprites
