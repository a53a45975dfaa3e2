// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <vector>

class QPainterPath;

namespace tavrix::art::titles {

// A binary shape on the supersampled grid; the lettered pictures are built
// from these before they are averaged down to real pixels.
struct TMask {
    TMask(int w, int h);

    bool At(int x, int y) const;
    void Set(int x, int y, bool on);

    int Width;
    int Height;
    std::vector<std::uint8_t> Bits;
};

// Sampled at grid-cell centres, without anti-aliasing; the path is in grid units.
TMask MaskFromPath(const QPainterPath& path, int w, int h);

// Grows the shape by a disc of `radius` grid cells.
TMask Dilated(const TMask& m, double radius);

// Coverage in [0, 1] after a near-Gaussian blur of about `radius` cells.
std::vector<double> Blurred(const TMask& m, double radius);

// Rounds corners: blurs by `radius` and keeps what is at least half covered.
TMask Softened(const TMask& m, double radius);

TMask Shifted(const TMask& m, int dx, int dy);
TMask United(const TMask& a, const TMask& b);

// The sides swept by moving a face back in `steps` steps of (dx, dy) cells.
struct TExtrusion {
    explicit TExtrusion(const TMask& face) : Sides(face.Width, face.Height), Depth(face.Bits.size(), 0) {}

    TMask Sides;
    std::vector<int> Depth;  // per cell, the first step that reaches it; 0 off the sides

    int DepthAt(double gridX, double gridY) const
    {
        return Depth[static_cast<std::size_t>(gridY) * Sides.Width + static_cast<std::size_t>(gridX)];
    }
};

TExtrusion Extruded(const TMask& face, double dx, double dy, int steps);

}  // namespace tavrix::art::titles
