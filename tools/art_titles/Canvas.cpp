// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Canvas.h"

#include <algorithm>
#include <cmath>

namespace tavrix::art::titles {

TRgb Mix(TRgb a, TRgb b, double t)
{
    return {a.R + (b.R - a.R) * t, a.G + (b.G - a.G) * t, a.B + (b.B - a.B) * t};
}

namespace {

TRgb Scaled(TRgb c, double f)
{
    return {c.R * f, c.G * f, c.B * f};
}

int Channel(double v)
{
    return std::clamp(static_cast<int>(std::lround(v)), 0, 255);
}

}  // namespace

TCanvas::TCanvas(int width, int height, int scale)
    : W(width), H(height), S(scale), Colour(static_cast<std::size_t>(width) * height * scale * scale, TRgb{0, 0, 0}),
      Layer(Colour.size(), 0)
{}

void TCanvas::Paint(const TMask& where, const TShader& colour)
{
    ++Layers;
    const int gw = GridWidth();
    for (int y = 0; y < GridHeight(); ++y)
        for (int x = 0; x < gw; ++x) {
            if (!where.At(x, y))
                continue;
            const std::size_t i = static_cast<std::size_t>(y) * gw + x;
            Colour[i] = colour((x + 0.5) / S, (y + 0.5) / S);
            Layer[i] = Layers;
        }
}

void TCanvas::Paint(const TMask& where, TRgb colour)
{
    Paint(where, [colour](double, double) { return colour; });
}

TRgb TCanvas::CellAverage(int px, int py, TInside inside, double& coverage) const
{
    const int gw = GridWidth();
    auto cell = [&](int sx, int sy) { return static_cast<std::size_t>(py * S + sy) * gw + px * S + sx; };
    std::vector<int> perLayer(Layers + 1u, 0);
    for (int sy = 0; sy < S; ++sy)
        for (int sx = 0; sx < S; ++sx)
            ++perLayer[Layer[cell(sx, sy)]];
    coverage = 1.0 - perLayer[0] / (static_cast<double>(S) * S);
    int keep = -1;  // every painted layer counts
    if (inside == TInside::Crisp && Layers > 0)
        keep = static_cast<int>(std::max_element(perLayer.begin() + 1, perLayer.end()) - perLayer.begin());
    TRgb sum{0, 0, 0};
    int n = 0;
    for (int sy = 0; sy < S; ++sy)
        for (int sx = 0; sx < S; ++sx) {
            const std::size_t i = cell(sx, sy);
            if (Layer[i] == 0 || (keep >= 0 && Layer[i] != keep))
                continue;
            sum = {sum.R + Colour[i].R, sum.G + Colour[i].G, sum.B + Colour[i].B};
            ++n;
        }
    return n > 0 ? Scaled(sum, 1.0 / n) : TRgb{0, 0, 0};
}

QImage TCanvas::Resolve(TRgb backdrop, TRgb empty, double minCoverage, TInside inside) const
{
    QImage img(W, H, QImage::Format_RGB32);
    for (int py = 0; py < H; ++py)
        for (int px = 0; px < W; ++px) {
            double coverage = 0;
            const TRgb colour = CellAverage(px, py, inside, coverage);
            const TRgb out = (coverage > 0 && coverage >= minCoverage) ? Mix(backdrop, colour, coverage) : empty;
            img.setPixel(px, py, qRgb(Channel(out.R), Channel(out.G), Channel(out.B)));
        }
    return img;
}

}  // namespace tavrix::art::titles
