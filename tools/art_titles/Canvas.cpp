#include "Canvas.h"

#include <algorithm>
#include <cmath>

namespace tavrix::art::titles {

TRgb mix(TRgb a, TRgb b, double t)
{
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

namespace {

TRgb scaled(TRgb c, double f)
{
    return {c.r * f, c.g * f, c.b * f};
}

int channel(double v)
{
    return std::clamp(static_cast<int>(std::lround(v)), 0, 255);
}

}  // namespace

TCanvas::TCanvas(int width, int height, int scale)
    : w_(width), h_(height), s_(scale),
      colour_(static_cast<std::size_t>(width) * height * scale * scale, TRgb{0, 0, 0}),
      layer_(colour_.size(), 0)
{
}

void TCanvas::paint(const TMask &where, const TShader &colour)
{
    ++layers_;
    const int gw = gridWidth();
    for (int y = 0; y < gridHeight(); ++y)
        for (int x = 0; x < gw; ++x) {
            if (!where.at(x, y))
                continue;
            const std::size_t i = static_cast<std::size_t>(y) * gw + x;
            colour_[i] = colour((x + 0.5) / s_, (y + 0.5) / s_);
            layer_[i] = layers_;
        }
}

void TCanvas::paint(const TMask &where, TRgb colour)
{
    paint(where, [colour](double, double) { return colour; });
}

TRgb TCanvas::cellAverage(int px, int py, TInside inside, double &coverage) const
{
    const int gw = gridWidth();
    auto cell = [&](int sx, int sy) { return static_cast<std::size_t>(py * s_ + sy) * gw + px * s_ + sx; };
    std::vector<int> perLayer(layers_ + 1u, 0);
    for (int sy = 0; sy < s_; ++sy)
        for (int sx = 0; sx < s_; ++sx)
            ++perLayer[layer_[cell(sx, sy)]];
    coverage = 1.0 - perLayer[0] / (static_cast<double>(s_) * s_);
    int keep = -1;  // every painted layer counts
    if (inside == TInside::Crisp && layers_ > 0)
        keep = static_cast<int>(std::max_element(perLayer.begin() + 1, perLayer.end()) - perLayer.begin());
    TRgb sum{0, 0, 0};
    int n = 0;
    for (int sy = 0; sy < s_; ++sy)
        for (int sx = 0; sx < s_; ++sx) {
            const std::size_t i = cell(sx, sy);
            if (layer_[i] == 0 || (keep >= 0 && layer_[i] != keep))
                continue;
            sum = {sum.r + colour_[i].r, sum.g + colour_[i].g, sum.b + colour_[i].b};
            ++n;
        }
    return n > 0 ? scaled(sum, 1.0 / n) : TRgb{0, 0, 0};
}

QImage TCanvas::resolve(TRgb backdrop, TRgb empty, double minCoverage, TInside inside) const
{
    QImage img(w_, h_, QImage::Format_RGB32);
    for (int py = 0; py < h_; ++py)
        for (int px = 0; px < w_; ++px) {
            double coverage = 0;
            const TRgb colour = cellAverage(px, py, inside, coverage);
            const TRgb out = (coverage > 0 && coverage >= minCoverage) ? mix(backdrop, colour, coverage) : empty;
            img.setPixel(px, py, qRgb(channel(out.r), channel(out.g), channel(out.b)));
        }
    return img;
}

} // namespace tavrix::art::titles
