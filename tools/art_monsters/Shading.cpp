// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Shading.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace tavrix::art::monsters {
TRgb Mix(TRgb a, TRgb b, float t)
{
    return {a.R + (b.R - a.R) * t, a.G + (b.G - a.G) * t, a.B + (b.B - a.B) * t};
}

TRgb Rgb(int r, int g, int b)
{
    return {static_cast<float>(r), static_cast<float>(g), static_cast<float>(b)};
}

namespace {

struct TV3 {
    float X, Y, Z;
};

TV3 Normalised(TV3 v)
{
    const float l = std::sqrt(v.X * v.X + v.Y * v.Y + v.Z * v.Z);
    return {v.X / l, v.Y / l, v.Z / l};
}

float Dot3(TV3 a, TV3 b)
{
    return a.X * b.X + a.Y * b.Y + a.Z * b.Z;
}

TRgb RampAt(const std::array<TRgb, 4>& ramp, float t)
{
    t = std::clamp(t, 0.0f, 1.0f) * 3.0f;
    const int i = std::min(static_cast<int>(t), 2);
    return Mix(ramp[i], ramp[i + 1], t - static_cast<float>(i));
}

float Smooth(float e0, float e1, float x)
{
    const float t = std::clamp((x - e0) / (e1 - e0), 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

// Mean height around each sample over the figure only; a sample below its
// neighbourhood sits in a crevice.
std::vector<float> NeighbourhoodMean(const TRelief& relief, int radius)
{
    const int w = relief.SamplesWide();
    const int h = relief.SamplesHigh();
    std::vector<double> sum(static_cast<std::size_t>(w + 1) * (h + 1), 0.0);
    std::vector<double> cnt(sum.size(), 0.0);
    auto idx = [w](int x, int y) { return static_cast<std::size_t>(y) * (w + 1) + x; };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const TCell& c = relief.At(x, y);
            const bool in = c.Mat != TMat::None;
            sum[idx(x + 1, y + 1)] = (in ? c.Height : 0.0) + sum[idx(x, y + 1)] + sum[idx(x + 1, y)] - sum[idx(x, y)];
            cnt[idx(x + 1, y + 1)] = (in ? 1.0 : 0.0) + cnt[idx(x, y + 1)] + cnt[idx(x + 1, y)] - cnt[idx(x, y)];
        }
    std::vector<float> mean(static_cast<std::size_t>(w) * h, 0.0f);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int x0 = std::max(0, x - radius), x1 = std::min(w, x + radius + 1);
            const int y0 = std::max(0, y - radius), y1 = std::min(h, y + radius + 1);
            const double s = sum[idx(x1, y1)] - sum[idx(x0, y1)] - sum[idx(x1, y0)] + sum[idx(x0, y0)];
            const double n = cnt[idx(x1, y1)] - cnt[idx(x0, y1)] - cnt[idx(x1, y0)] + cnt[idx(x0, y0)];
            mean[static_cast<std::size_t>(y) * w + x] = n > 0 ? static_cast<float>(s / n) : 0.0f;
        }
    return mean;
}

class TShader {
public:
    TShader(const TRelief& relief, const TLighting& lighting)
        : Relief(relief), Lighting(lighting), Mean(NeighbourhoodMean(relief, 2 * relief.Supersample()))
    {}

    TRgb Sample(int sx, int sy) const
    {
        const TCell& c = Relief.At(sx, sy);
        const TLook& look = Lighting.Looks.at(c.Mat);
        const TV3 n = Normal(sx, sy);
        const float occlusion = OcclusionAt(sx, sy, look);
        TRgb col = RampAt(look.Ramp, Brightness(n, look) * occlusion);
        col = WithHighlights(col, n, look, occlusion);
        col = Mix(col, Rgb(0, 0, 0), c.Tone);
        return Mix(col, Lighting.GlowColour, std::clamp(c.Glow, 0.0f, 1.0f));
    }

private:
    // Key light from the upper left and in front; a cool back light from the right.
    const TV3 Key = Normalised({-0.55f, -0.7f, 0.6f});
    const TV3 Half = Normalised({Key.X, Key.Y, Key.Z + 1.0f});
    const TV3 Back = Normalised({0.85f, 0.15f, 0.35f});

    float OcclusionAt(int sx, int sy, const TLook& look) const
    {
        const float crevice = Mean[static_cast<std::size_t>(sy) * Relief.SamplesWide() + sx] - Relief.At(sx, sy).Height;
        return std::clamp(1.0f - look.Occlusion * 0.12f * std::max(0.0f, crevice), 0.25f, 1.0f);
    }

    float Brightness(TV3 n, const TLook& look) const
    {
        const float diffuse = look.Ambient + look.Diffuse * std::max(0.0f, Dot3(n, Key));
        // The reflected view ray: upward means bright sky, just below the
        // horizon a dark band, the ground a dim grey. That is what reads as chrome.
        const float ry = 2 * n.Z * n.Y;
        const float sky = 1.0f - Smooth(-0.55f, 0.05f, ry);
        const float env = 0.25f + 0.75f * sky - 0.35f * (Smooth(-0.05f, 0.15f, ry) - Smooth(0.25f, 0.6f, ry));
        return diffuse * (1 - look.Chrome) + env * look.Chrome;
    }

    TRgb WithHighlights(TRgb col, TV3 n, const TLook& look, float occlusion) const
    {
        const float specular = look.Specular * std::pow(std::max(0.0f, Dot3(n, Half)), look.SpecPower) * occlusion;
        const float rim = look.Rim * std::pow(1.0f - std::max(0.0f, n.Z), 1.5f) * std::max(0.0f, Dot3(n, Back));
        col = Mix(col, Rgb(255, 255, 255), std::min(1.0f, specular));
        return Mix(col, Lighting.RimColour, std::min(1.0f, rim));
    }

    float HeightAt(int sx, int sy, float fallback) const
    {
        if (sx < 0 || sy < 0 || sx >= Relief.SamplesWide() || sy >= Relief.SamplesHigh())
            return fallback;
        const TCell& c = Relief.At(sx, sy);
        return c.Mat == TMat::None ? fallback : c.Height;
    }

    TV3 Normal(int sx, int sy) const
    {
        const float h = Relief.At(sx, sy).Height;
        const float step = 2.0f / static_cast<float>(Relief.Supersample());
        const float gx = (HeightAt(sx + 1, sy, h) - HeightAt(sx - 1, sy, h)) / step;
        const float gy = (HeightAt(sx, sy + 1, h) - HeightAt(sx, sy - 1, h)) / step;
        const float k = Lighting.BumpScale;
        return Normalised({-gx * k, -gy * k, 1.0f});
    }

    const TRelief& Relief;
    const TLighting& Lighting;
    std::vector<float> Mean;
};

int Channel(float v)
{
    return std::clamp(static_cast<int>(std::lround(v)), 0, 255);
}

// Coverage decides in or out; the colour is the mean of the inside samples
// only, so nothing blends toward the key.
std::optional<QRgb> ResolvePixel(const TRelief& relief, const TShader& shader, int x, int y, QRgb darkest)
{
    const int ss = relief.Supersample();
    TRgb sum;
    int inside = 0;
    for (int j = 0; j < ss; ++j)
        for (int i = 0; i < ss; ++i) {
            const int sx = x * ss + i;
            const int sy = y * ss + j;
            if (relief.At(sx, sy).Mat == TMat::None)
                continue;
            const TRgb c = shader.Sample(sx, sy);
            sum = {sum.R + c.R, sum.G + c.G, sum.B + c.B};
            ++inside;
        }
    if (inside * 2 < ss * ss)
        return std::nullopt;
    const float n = static_cast<float>(inside);
    const QRgb px = qRgb(Channel(sum.R / n), Channel(sum.G / n), Channel(sum.B / n));
    if (qRed(px) <= qRed(darkest) && qGreen(px) <= qGreen(darkest) && qBlue(px) <= qBlue(darkest))
        return darkest;
    return px;
}

// A one-pixel ring around the figure, so it stays crisp on any background.
void DrawOutline(QImage& image, const std::vector<bool>& figure, QRgb outline)
{
    const int w = image.width();
    const int h = image.height();
    auto isFigure = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < w && y < h && figure[static_cast<std::size_t>(y) * w + x];
    };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (!isFigure(x, y) &&
                (isFigure(x - 1, y) || isFigure(x + 1, y) || isFigure(x, y - 1) || isFigure(x, y + 1)))
                image.setPixel(x, y, outline);
}

}  // namespace

QImage Render(const TRelief& relief, const TLighting& lighting, const TFinish& finish)
{
    const TShader shader(relief, lighting);
    QImage image(relief.Width(), relief.Height(), QImage::Format_RGB32);
    image.fill(finish.Key);
    std::vector<bool> figure(static_cast<std::size_t>(relief.Width()) * relief.Height(), false);
    for (int y = 0; y < relief.Height(); ++y)
        for (int x = 0; x < relief.Width(); ++x)
            if (const auto px = ResolvePixel(relief, shader, x, y, finish.Darkest)) {
                image.setPixel(x, y, *px);
                figure[static_cast<std::size_t>(y) * relief.Width() + x] = true;
            }
    DrawOutline(image, figure, finish.Outline);
    return image;
}

}  // namespace tavrix::art::monsters
