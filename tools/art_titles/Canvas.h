#pragma once

#include "Mask.h"

#include <QImage>

#include <functional>
#include <vector>

namespace tavrix::art::titles {

struct TRgb {
    double r, g, b;
};

TRgb mix(TRgb a, TRgb b, double t);

// Colour layers painted on a grid `scale` times finer than the picture, then
// averaged down, so edges come out anti-aliased against a chosen backdrop.
class TCanvas {
public:
    TCanvas(int width, int height, int scale);

    int gridWidth() const { return w_ * s_; }
    int gridHeight() const { return h_ * s_; }

    // Colour is asked for at the cell centre, in picture pixels.
    using TShader = std::function<TRgb(double x, double y)>;
    void paint(const TMask &where, const TShader &colour);
    void paint(const TMask &where, TRgb colour);

    // How a pixel shared by several layers is coloured: their average, or
    // only the layer that covers most of it, which keeps colours exact.
    enum class TInside { Smooth, Crisp };

    // Blends partly covered pixels toward `backdrop` (what the picture is shown
    // on); pixels covered less than `minCoverage` become `empty`.
    QImage resolve(TRgb backdrop, TRgb empty, double minCoverage, TInside inside = TInside::Smooth) const;

private:
    // The mean colour of one picture pixel's cells and the share of them painted.
    TRgb cellAverage(int px, int py, TInside inside, double &coverage) const;

    int w_, h_, s_;
    std::vector<TRgb> colour_;
    std::vector<std::uint8_t> layer_;  // 0 where nothing was painted
    std::uint8_t layers_ = 0;  // a picture paints a handful of layers
};

} // namespace tavrix::art::titles
