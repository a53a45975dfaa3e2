#pragma once

#include <cstdint>
#include <vector>

class QPainterPath;

namespace tavrix::art::titles {

// A binary shape on the supersampled grid; the lettered pictures are built
// from these before they are averaged down to real pixels.
struct Mask {
    Mask(int w, int h);

    bool at(int x, int y) const;
    void set(int x, int y, bool on);

    int width;
    int height;
    std::vector<std::uint8_t> bits;
};

// Sampled at grid-cell centres, without anti-aliasing; the path is in grid units.
Mask maskFromPath(const QPainterPath &path, int w, int h);

// Grows the shape by a disc of `radius` grid cells.
Mask dilated(const Mask &m, double radius);

// Coverage in [0, 1] after a near-Gaussian blur of about `radius` cells.
std::vector<double> blurred(const Mask &m, double radius);

// Rounds corners: blurs by `radius` and keeps what is at least half covered.
Mask softened(const Mask &m, double radius);

Mask shifted(const Mask &m, int dx, int dy);
Mask united(const Mask &a, const Mask &b);

// The sides swept by moving a face back in `steps` steps of (dx, dy) cells.
struct Extrusion {
    explicit Extrusion(const Mask &face) : sides(face.width, face.height), depth(face.bits.size(), 0) {}

    Mask sides;
    std::vector<int> depth;  // per cell, the first step that reaches it; 0 off the sides

    int depthAt(double gridX, double gridY) const
    {
        return depth[static_cast<std::size_t>(gridY) * sides.width + static_cast<std::size_t>(gridX)];
    }
};

Extrusion extruded(const Mask &face, double dx, double dy, int steps);

} // namespace tavrix::art::titles
