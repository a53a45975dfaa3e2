#include "Canvas.h"
#include "GlyphText.h"
#include "Mask.h"
#include "Noise.h"
#include "Pictures.h"

#include <cmath>

namespace tavrix::art::titles {

namespace {

constexpr int kWidth = 136, kHeight = 27, kScale = 8;
constexpr double kOutline = 1.15;  // red rim, picture pixels
constexpr double kThicken = 0.15;  // extra weight on the font's bold strokes
constexpr double kRounding = 1.2;  // how far corners are softened
constexpr int kShadowX = 2, kShadowY = 2;

constexpr TRgb kRed{255, 0, 0};
constexpr TRgb kShadow{134, 134, 134};
constexpr TRgb kBlack{0, 0, 0};
constexpr TRgb kWhite{255, 255, 255};

// Light brown wood with wavy dark grain lines running along the word.
TRgb wood(double x, double y)
{
    constexpr TRgb light{228, 186, 124}, mid{206, 157, 97}, dark{160, 108, 58};
    const double warp = 2.2 * noise::value(x / 9.0, y / 5.0, noise::kNoWrap, 21) + 0.9 * std::sin(x * 0.11);
    const double ring = std::fmod(y + warp + 40.0, 3.6) / 3.6;
    const double line = std::pow(std::abs(ring - 0.5) * 2.0, 6.0);  // 1 at the grain line
    const double fibre = noise::value(x / 4.0, y * 1.5, noise::kNoWrap, 22);
    TRgb c = mix(light, mid, 0.25 + 0.6 * fibre);
    return mix(c, dark, 0.85 * line);
}

TMask letterFace()
{
    const QRawFont font = openFont(kSansBoldFile, 40);
    const QPainterPath word = joined(glyphPaths(font, QStringLiteral("УРОВЕНЬ"), 2.0));
    const double margin = kOutline + kThicken + 1.0;
    const QRectF box(margin, margin, kWidth - kShadowX - 2 * margin, kHeight - kShadowY - 2 * margin);
    const QPainterPath fitted = fittedTo(word, QRectF(box.topLeft() * kScale, box.size() * kScale));
    TMask face = maskFromPath(fitted, kWidth * kScale, kHeight * kScale);
    return softened(dilated(face, kThicken * kScale), kRounding * kScale);
}

}  // namespace

QImage drawLevelWord()
{
    const TMask face = letterFace();
    const TMask rim = dilated(face, kOutline * kScale);
    TCanvas canvas(kWidth, kHeight, kScale);
    canvas.paint(shifted(rim, kShadowX * kScale, kShadowY * kScale), kShadow);
    canvas.paint(rim, kRed);
    canvas.paint(face, wood);
    // Shown on the black level panel: soft edges fade to black, never to the key.
    return canvas.resolve(kBlack, kWhite, 0.3, TCanvas::TInside::Crisp);
}

} // namespace tavrix::art::titles
