#pragma once

#include "Mask.h"

#include <QImage>

#include <functional>
#include <vector>

namespace tavrix::art::titles {

struct Rgb {
    double r, g, b;
};

Rgb mix(Rgb a, Rgb b, double t);

// Colour layers painted on a grid `scale` times finer than the picture, then
// averaged down, so edges come out anti-aliased against a chosen backdrop.
class Canvas {
public:
    Canvas(int width, int height, int scale);

    int gridWidth() const { return w_ * s_; }
    int gridHeight() const { return h_ * s_; }

    // Colour is asked for at the cell centre, in picture pixels.
    using Shader = std::function<Rgb(double x, double y)>;
    void paint(const Mask &where, const Shader &colour);
    void paint(const Mask &where, Rgb colour);

    // How a pixel shared by several layers is coloured: their average, or
    // only the layer that covers most of it, which keeps colours exact.
    enum class Inside { Smooth, Crisp };

    // Blends partly covered pixels toward `backdrop` (what the picture is shown
    // on); pixels covered less than `minCoverage` become `empty`.
    QImage resolve(Rgb backdrop, Rgb empty, double minCoverage, Inside inside = Inside::Smooth) const;

private:
    // The mean colour of one picture pixel's cells and the share of them painted.
    Rgb cellAverage(int px, int py, Inside inside, double &coverage) const;

    int w_, h_, s_;
    std::vector<Rgb> colour_;
    std::vector<std::uint8_t> layer_;  // 0 where nothing was painted
    std::uint8_t layers_ = 0;  // a picture paints a handful of layers
};

} // namespace tavrix::art::titles
