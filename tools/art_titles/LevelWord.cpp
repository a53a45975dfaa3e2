// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Canvas.h"
#include "GlyphText.h"
#include "Mask.h"
#include "Noise.h"
#include "Pictures.h"

#include <cmath>

namespace tavrix::art::titles {

namespace {

constexpr int Width = 136, Height = 27, Scale = 8;
constexpr double OutlineWidth = 1.15;  // red rim, picture pixels
constexpr double Thicken = 0.15;       // extra weight on the font's bold strokes
constexpr double Rounding = 1.2;       // how far corners are softened
constexpr int ShadowX = 2, ShadowY = 2;

constexpr TRgb Red{255, 0, 0};
constexpr TRgb Shadow{134, 134, 134};
constexpr TRgb Black{0, 0, 0};
constexpr TRgb White{255, 255, 255};

// Light brown wood with wavy dark grain lines running along the word.
TRgb Wood(double x, double y)
{
    constexpr TRgb Light{228, 186, 124}, Mid{206, 157, 97}, Dark{160, 108, 58};
    const double warp = 2.2 * noise::Value(x / 9.0, y / 5.0, noise::NoWrap, 21) + 0.9 * std::sin(x * 0.11);
    const double ring = std::fmod(y + warp + 40.0, 3.6) / 3.6;
    const double line = std::pow(std::abs(ring - 0.5) * 2.0, 6.0);  // 1 at the grain line
    const double fibre = noise::Value(x / 4.0, y * 1.5, noise::NoWrap, 22);
    TRgb c = Mix(Light, Mid, 0.25 + 0.6 * fibre);
    return Mix(c, Dark, 0.85 * line);
}

TMask LetterFace()
{
    const QRawFont font = OpenFont(SansBoldFile, 40);
    const QPainterPath word = Joined(GlyphPaths(font, QStringLiteral("УРОВЕНЬ"), 2.0));
    const double margin = OutlineWidth + Thicken + 1.0;
    const QRectF box(margin, margin, Width - ShadowX - 2 * margin, Height - ShadowY - 2 * margin);
    const QPainterPath fitted = FittedTo(word, QRectF(box.topLeft() * Scale, box.size() * Scale));
    TMask face = MaskFromPath(fitted, Width * Scale, Height * Scale);
    return Softened(Dilated(face, Thicken * Scale), Rounding * Scale);
}

}  // namespace

QImage DrawLevelWord()
{
    const TMask face = LetterFace();
    const TMask rim = Dilated(face, OutlineWidth * Scale);
    TCanvas canvas(Width, Height, Scale);
    canvas.Paint(Shifted(rim, ShadowX * Scale, ShadowY * Scale), Shadow);
    canvas.Paint(rim, Red);
    canvas.Paint(face, Wood);
    // Shown on the black level panel: soft edges fade to black, never to the key.
    return canvas.Resolve(Black, White, 0.3, TCanvas::TInside::Crisp);
}

}  // namespace tavrix::art::titles
