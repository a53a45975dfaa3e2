#include "Noise.h"

#include <cmath>

namespace tavrix::art::titles {

namespace noise {

std::uint32_t hash(int x, int y, std::uint32_t seed)
{
    std::uint32_t h = seed * 0x9E3779B9u;
    h ^= static_cast<std::uint32_t>(x) * 0x85EBCA6Bu;
    h = (h ^ (h >> 15)) * 0x2C1B3C6Du;
    h ^= static_cast<std::uint32_t>(y) * 0xC2B2AE35u;
    h = (h ^ (h >> 13)) * 0x297A2D39u;
    return h ^ (h >> 16);
}

double lattice(int x, int y, std::uint32_t seed)
{
    return (hash(x, y, seed) >> 8) / 16777216.0;
}

namespace {

int wrap(int i, int period)
{
    const int m = i % period;
    return m < 0 ? m + period : m;
}

double smooth(double t)
{
    return t * t * (3.0 - 2.0 * t);
}

}  // namespace

double value(double x, double y, int period, std::uint32_t seed)
{
    const double fx = std::floor(x);
    const double fy = std::floor(y);
    const int x0 = wrap(static_cast<int>(fx), period);
    const int y0 = wrap(static_cast<int>(fy), period);
    const int x1 = wrap(x0 + 1, period);
    const int y1 = wrap(y0 + 1, period);
    const double tx = smooth(x - fx);
    const double ty = smooth(y - fy);
    const double top = lattice(x0, y0, seed) * (1 - tx) + lattice(x1, y0, seed) * tx;
    const double bottom = lattice(x0, y1, seed) * (1 - tx) + lattice(x1, y1, seed) * tx;
    return top * (1 - ty) + bottom * ty;
}

}  // namespace noise

} // namespace tavrix::art::titles
