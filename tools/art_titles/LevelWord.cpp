#include "Canvas.h"
#include "GlyphText.h"
#include "Mask.h"
#include "Noise.h"
#include "Pictures.h"

#include <cmath>

namespace tavrix::art::titles {

namespace {

constexpr int KWidth = 136, KHeight = 27, KScale = 8;
constexpr double KOutline = 1.15;  // red rim, picture pixels
constexpr double KThicken = 0.15;  // extra weight on the font's bold strokes
constexpr double KRounding = 1.2;  // how far corners are softened
constexpr int KShadowX = 2, KShadowY = 2;

constexpr TRgb KRed{255, 0, 0};
constexpr TRgb KShadow{134, 134, 134};
constexpr TRgb KBlack{0, 0, 0};
constexpr TRgb KWhite{255, 255, 255};

// Light brown wood with wavy dark grain lines running along the word.
TRgb Wood(double x, double y)
{
    constexpr TRgb Light{228, 186, 124}, Mid{206, 157, 97}, Dark{160, 108, 58};
    const double warp = 2.2 * noise::Value(x / 9.0, y / 5.0, noise::KNoWrap, 21) + 0.9 * std::sin(x * 0.11);
    const double ring = std::fmod(y + warp + 40.0, 3.6) / 3.6;
    const double line = std::pow(std::abs(ring - 0.5) * 2.0, 6.0);  // 1 at the grain line
    const double fibre = noise::Value(x / 4.0, y * 1.5, noise::KNoWrap, 22);
    TRgb c = Mix(Light, Mid, 0.25 + 0.6 * fibre);
    return Mix(c, Dark, 0.85 * line);
}

TMask LetterFace()
{
    const QRawFont font = OpenFont(KSansBoldFile, 40);
    const QPainterPath word = Joined(GlyphPaths(font, QStringLiteral("УРОВЕНЬ"), 2.0));
    const double margin = KOutline + KThicken + 1.0;
    const QRectF box(margin, margin, KWidth - KShadowX - 2 * margin, KHeight - KShadowY - 2 * margin);
    const QPainterPath fitted = FittedTo(word, QRectF(box.topLeft() * KScale, box.size() * KScale));
    TMask face = MaskFromPath(fitted, KWidth * KScale, KHeight * KScale);
    return Softened(Dilated(face, KThicken * KScale), KRounding * KScale);
}

}  // namespace

QImage DrawLevelWord()
{
    const TMask face = LetterFace();
    const TMask rim = Dilated(face, KOutline * KScale);
    TCanvas canvas(KWidth, KHeight, KScale);
    canvas.Paint(Shifted(rim, KShadowX * KScale, KShadowY * KScale), KShadow);
    canvas.Paint(rim, KRed);
    canvas.Paint(face, Wood);
    // Shown on the black level panel: soft edges fade to black, never to the key.
    return canvas.Resolve(KBlack, KWhite, 0.3, TCanvas::TInside::Crisp);
}

} // namespace tavrix::art::titles
