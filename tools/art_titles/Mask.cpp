// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Mask.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace tavrix::art::titles {

// Rasterises outlines into binary grids and reshapes them. MaskFromPath makes the first mask; the
// functions after it leave their input alone and return a new result with the same grid size, so
// calls can be chained. Through At and Set, cells off the grid read as clear and writes to them
// are dropped, so a shape grown or moved past an edge is cut off there.
TMask::TMask(int w, int h) : Width(w), Height(h), Bits(static_cast<std::size_t>(w) * h, 0) {}

bool TMask::At(int x, int y) const
{
    if (x < 0 || y < 0 || x >= Width || y >= Height)
        return false;
    return Bits[static_cast<std::size_t>(y) * Width + x] != 0;
}

void TMask::Set(int x, int y, bool on)
{
    if (x < 0 || y < 0 || x >= Width || y >= Height)
        return;
    Bits[static_cast<std::size_t>(y) * Width + x] = on ? 1 : 0;
}

TMask MaskFromPath(const QPainterPath& path, int w, int h)
{
    QImage img(w, h, QImage::Format_Grayscale8);
    img.fill(0);
    {
        // The inner block ends the painter before the pixels are read back.
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawPath(path);
    }
    TMask m(w, h);
    for (int y = 0; y < h; ++y) {
        // Fetched row by row because QImage pads its rows to whole 32-bit words.
        const uchar* row = img.constScanLine(y);
        for (int x = 0; x < w; ++x)
            m.Set(x, y, row[x] > 127);
    }
    return m;
}

namespace {

// Cells off the grid count as clear, so a shape touching the border has a boundary there too.
bool OnBoundary(const TMask& m, int x, int y)
{
    return !m.At(x - 1, y) || !m.At(x + 1, y) || !m.At(x, y - 1) || !m.At(x, y + 1);
}

// One horizontal then one vertical running mean of width 2r+1.
std::vector<double> BoxBlur(const std::vector<double>& src, int w, int h, int r)
{
    std::vector<double> tmp(src.size()), out(src.size());
    const double n = 2.0 * r + 1.0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            double s = 0;
            // Clamping repeats the edge cell, so the sum has 2r+1 terms even at the border and a
            // uniform area keeps its value.
            for (int k = -r; k <= r; ++k)
                s += src[static_cast<std::size_t>(y) * w + std::clamp(x + k, 0, w - 1)];
            tmp[static_cast<std::size_t>(y) * w + x] = s / n;
        }
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            double s = 0;
            for (int k = -r; k <= r; ++k)
                s += tmp[static_cast<std::size_t>(std::clamp(y + k, 0, h - 1)) * w + x];
            out[static_cast<std::size_t>(y) * w + x] = s / n;
        }
    return out;
}

}  // namespace

TMask Dilated(const TMask& m, double radius)
{
    // Rounded up so that the square holds the whole disc. A radius of 1.2 gives r = 2, and the
    // distance test then keeps the centre and its four direct neighbours.
    const int r = static_cast<int>(std::ceil(radius));
    std::vector<std::pair<int, int>> disc;
    for (int dy = -r; dy <= r; ++dy)
        for (int dx = -r; dx <= r; ++dx)
            if (dx * dx + dy * dy <= radius * radius)
                disc.emplace_back(dx, dy);
    TMask out = m;
    for (int y = 0; y < m.Height; ++y)
        for (int x = 0; x < m.Width; ++x) {
            // Boundary cells are enough, since `out` starts as a copy: a walk from an inner cell
            // to a clear one leaves the shape through a boundary cell that is nearer. Testing `m`
            // rather than `out` keeps new cells from growing again.
            if (!m.At(x, y) || !OnBoundary(m, x, y))
                continue;
            for (const auto& [dx, dy] : disc)
                out.Set(x + dx, y + dy, true);
        }
    return out;
}

std::vector<double> Blurred(const TMask& m, double radius)
{
    std::vector<double> v(m.Bits.begin(), m.Bits.end());
    // Three box passes come close to a Gaussian.
    const int r = std::max(1, static_cast<int>(std::lround(radius / std::sqrt(3.0))));
    // A radius of 9.6 gives r = 6, so three passes reach 18 cells each way. The minimum of 1 means
    // that even a tiny radius blurs.
    for (int pass = 0; pass < 3; ++pass)
        v = BoxBlur(v, m.Width, m.Height, r);
    return v;
}

TMask Softened(const TMask& m, double radius)
{
    const std::vector<double> v = Blurred(m, radius);
    TMask out(m.Width, m.Height);
    // A long straight edge lies near the half level and stays put. A square corner is only about a
    // quarter covered and is cut back, while an inner corner fills in.
    for (std::size_t i = 0; i < v.size(); ++i)
        out.Bits[i] = v[i] >= 0.5 ? 1 : 0;
    return out;
}

TMask Shifted(const TMask& m, int dx, int dy)
{
    TMask out(m.Width, m.Height);
    for (int y = 0; y < m.Height; ++y)
        for (int x = 0; x < m.Width; ++x)
            if (m.At(x, y))
                out.Set(x + dx, y + dy, true);
    return out;
}

// Both masks must have the same size, as cells are paired by flat index.
TMask United(const TMask& a, const TMask& b)
{
    TMask out = a;
    for (std::size_t i = 0; i < out.Bits.size(); ++i)
        out.Bits[i] |= b.Bits[i];
    return out;
}

// Sides can include cells of the face itself, so a caller that wants the face in front paints it
// afterwards.
TExtrusion Extruded(const TMask& face, double dx, double dy, int steps)
{
    TExtrusion e(face);
    // Deepest first, so that each cell ends with the nearest step.
    for (int k = steps; k >= 1; --k) {
        // Rounded afresh from k at each step, so rounding errors do not add up.
        const int ox = static_cast<int>(std::lround(k * dx));
        const int oy = static_cast<int>(std::lround(k * dy));
        for (int y = 0; y < face.Height; ++y)
            for (int x = 0; x < face.Width; ++x) {
                const int tx = x + ox, ty = y + oy;
                // Set would drop a cell off the grid, but Depth is indexed directly: tx equal to
                // Width would land in the next row.
                if (!face.At(x, y) || tx < 0 || ty < 0 || tx >= face.Width || ty >= face.Height)
                    continue;
                e.Depth[static_cast<std::size_t>(ty) * face.Width + tx] = k;
                e.Sides.Set(tx, ty, true);
            }
    }
    return e;
}

}  // namespace tavrix::art::titles
