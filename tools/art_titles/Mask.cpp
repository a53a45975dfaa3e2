#include "Mask.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace tavrix::art::titles {

TMask::TMask(int w, int h) : width(w), height(h), bits(static_cast<std::size_t>(w) * h, 0) {}

bool TMask::at(int x, int y) const
{
    if (x < 0 || y < 0 || x >= width || y >= height)
        return false;
    return bits[static_cast<std::size_t>(y) * width + x] != 0;
}

void TMask::set(int x, int y, bool on)
{
    if (x < 0 || y < 0 || x >= width || y >= height)
        return;
    bits[static_cast<std::size_t>(y) * width + x] = on ? 1 : 0;
}

TMask maskFromPath(const QPainterPath &path, int w, int h)
{
    QImage img(w, h, QImage::Format_Grayscale8);
    img.fill(0);
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawPath(path);
    }
    TMask m(w, h);
    for (int y = 0; y < h; ++y) {
        const uchar *row = img.constScanLine(y);
        for (int x = 0; x < w; ++x)
            m.set(x, y, row[x] > 127);
    }
    return m;
}

namespace {

bool onBoundary(const TMask &m, int x, int y)
{
    return !m.at(x - 1, y) || !m.at(x + 1, y) || !m.at(x, y - 1) || !m.at(x, y + 1);
}

// One horizontal then one vertical running mean of width 2r+1.
std::vector<double> boxBlur(const std::vector<double> &src, int w, int h, int r)
{
    std::vector<double> tmp(src.size()), out(src.size());
    const double n = 2.0 * r + 1.0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            double s = 0;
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

TMask dilated(const TMask &m, double radius)
{
    const int r = static_cast<int>(std::ceil(radius));
    std::vector<std::pair<int, int>> disc;
    for (int dy = -r; dy <= r; ++dy)
        for (int dx = -r; dx <= r; ++dx)
            if (dx * dx + dy * dy <= radius * radius)
                disc.emplace_back(dx, dy);
    TMask out = m;
    for (int y = 0; y < m.height; ++y)
        for (int x = 0; x < m.width; ++x) {
            if (!m.at(x, y) || !onBoundary(m, x, y))
                continue;
            for (const auto &[dx, dy] : disc)
                out.set(x + dx, y + dy, true);
        }
    return out;
}

std::vector<double> blurred(const TMask &m, double radius)
{
    std::vector<double> v(m.bits.begin(), m.bits.end());
    // Three box passes come close to a Gaussian.
    const int r = std::max(1, static_cast<int>(std::lround(radius / std::sqrt(3.0))));
    for (int pass = 0; pass < 3; ++pass)
        v = boxBlur(v, m.width, m.height, r);
    return v;
}

TMask softened(const TMask &m, double radius)
{
    const std::vector<double> v = blurred(m, radius);
    TMask out(m.width, m.height);
    for (std::size_t i = 0; i < v.size(); ++i)
        out.bits[i] = v[i] >= 0.5 ? 1 : 0;
    return out;
}

TMask shifted(const TMask &m, int dx, int dy)
{
    TMask out(m.width, m.height);
    for (int y = 0; y < m.height; ++y)
        for (int x = 0; x < m.width; ++x)
            if (m.at(x, y))
                out.set(x + dx, y + dy, true);
    return out;
}

TMask united(const TMask &a, const TMask &b)
{
    TMask out = a;
    for (std::size_t i = 0; i < out.bits.size(); ++i)
        out.bits[i] |= b.bits[i];
    return out;
}

TExtrusion extruded(const TMask &face, double dx, double dy, int steps)
{
    TExtrusion e(face);
    // Deepest first, so that each cell ends with the nearest step.
    for (int k = steps; k >= 1; --k) {
        const int ox = static_cast<int>(std::lround(k * dx));
        const int oy = static_cast<int>(std::lround(k * dy));
        for (int y = 0; y < face.height; ++y)
            for (int x = 0; x < face.width; ++x) {
                const int tx = x + ox, ty = y + oy;
                if (!face.at(x, y) || tx < 0 || ty < 0 || tx >= face.width || ty >= face.height)
                    continue;
                e.depth[static_cast<std::size_t>(ty) * face.width + tx] = k;
                e.sides.set(tx, ty, true);
            }
    }
    return e;
}

} // namespace tavrix::art::titles
