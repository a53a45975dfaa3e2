#pragma once

#include <cstdint>
#include <vector>

class QPainterPath;

namespace tavrix::art::titles {

// A binary shape on the supersampled grid; the lettered pictures are built
// from these before they are averaged down to real pixels.
struct TMask {
    TMask(int w, int h);

    bool at(int x, int y) const;
    void set(int x, int y, bool on);

    int width;
    int height;
    std::vector<std::uint8_t> bits;
};

// Sampled at grid-cell centres, without anti-aliasing; the path is in grid units.
TMask maskFromPath(const QPainterPath &path, int w, int h);

// Grows the shape by a disc of `radius` grid cells.
TMask dilated(const TMask &m, double radius);

// Coverage in [0, 1] after a near-Gaussian blur of about `radius` cells.
std::vector<double> blurred(const TMask &m, double radius);

// Rounds corners: blurs by `radius` and keeps what is at least half covered.
TMask softened(const TMask &m, double radius);

TMask shifted(const TMask &m, int dx, int dy);
TMask united(const TMask &a, const TMask &b);

// The sides swept by moving a face back in `steps` steps of (dx, dy) cells.
struct TExtrusion {
    explicit TExtrusion(const TMask &face) : sides(face.width, face.height), depth(face.bits.size(), 0) {}

    TMask sides;
    std::vector<int> depth;  // per cell, the first step that reaches it; 0 off the sides

    int depthAt(double gridX, double gridY) const
    {
        return depth[static_cast<std::size_t>(gridY) * sides.width + static_cast<std::size_t>(gridX)];
    }
};

TExtrusion extruded(const TMask &face, double dx, double dy, int steps);

} // namespace tavrix::art::titles
