// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Mask.h"

#include <QImage>

#include <functional>
#include <vector>

namespace tavrix::art::titles {

struct TRgb {
    double R, G, B;
};

TRgb Mix(TRgb a, TRgb b, double t);

// Colour layers painted on a grid `scale` times finer than the picture, then
// averaged down, so edges come out anti-aliased against a chosen backdrop.
class TCanvas {
public:
    TCanvas(int width, int height, int scale);

    int GridWidth() const { return W * S; }
    int GridHeight() const { return H * S; }

    // Colour is asked for at the cell centre, in picture pixels.
    using TShader = std::function<TRgb(double x, double y)>;
    void Paint(const TMask& where, const TShader& colour);
    void Paint(const TMask& where, TRgb colour);

    // How a pixel shared by several layers is coloured: their average, or
    // only the layer that covers most of it, which keeps colours exact.
    enum class TInside { Smooth, Crisp };

    // Blends partly covered pixels toward `backdrop` (what the picture is shown
    // on); pixels covered less than `minCoverage` become `empty`.
    QImage Resolve(TRgb backdrop, TRgb empty, double minCoverage, TInside inside = TInside::Smooth) const;

private:
    // The mean colour of one picture pixel's cells and the share of them painted.
    TRgb CellAverage(int px, int py, TInside inside, double& coverage) const;

    int W, H, S;
    std::vector<TRgb> Colour;
    std::vector<std::uint8_t> Layer;  // 0 where nothing was painted
    std::uint8_t Layers = 0;          // a picture paints a handful of layers
};

}  // namespace tavrix::art::titles
