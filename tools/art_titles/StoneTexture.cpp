#include "Noise.h"
#include "Pictures.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace tavrix::art::titles {

namespace {

constexpr int kSize = 50;
constexpr double kMean = 107;
constexpr double kSpread = 7.0;  // standard deviation in grey levels
constexpr int kFlatten = 6;      // radius of the local mean that is taken out
constexpr double kDarkest = 87, kLightest = 127;

struct TOctave {
    int cell;  // pixels per lattice step; divides kSize so the tile wraps
    double weight;
    std::uint32_t seed;
};

constexpr TOctave kOctaves[] = {
    {5, 0.22, 12}, {2, 0.60, 13}, {1, 0.32, 14},
};

double grain(int x, int y)
{
    double v = 0;
    for (const TOctave &o : kOctaves)
        v += o.weight * noise::value(double(x) / o.cell, double(y) / o.cell, kSize / o.cell, o.seed);
    // Scattered dark pits and bright crystals, as in a granular stone.
    const double pick = noise::lattice(x, y, 15);
    if (pick < 0.035)
        v -= 0.45;
    else if (pick > 0.975)
        v += 0.35;
    return v;
}

// Takes out the local mean (wrapping round the tile), so that no darker or
// lighter patch is left to repeat across a tiled wall.
std::vector<double> flattened(const std::vector<double> &v)
{
    std::vector<double> out(v.size());
    const int n = (2 * kFlatten + 1) * (2 * kFlatten + 1);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            double sum = 0;
            for (int dy = -kFlatten; dy <= kFlatten; ++dy)
                for (int dx = -kFlatten; dx <= kFlatten; ++dx)
                    sum += v[((y + dy + kSize) % kSize) * kSize + (x + dx + kSize) % kSize];
            out[y * kSize + x] = v[y * kSize + x] - sum / n;
        }
    return out;
}

}  // namespace

QImage drawStoneTexture()
{
    std::vector<double> v(kSize * kSize);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x)
            v[y * kSize + x] = grain(x, y);
    v = flattened(v);
    double mean = 0;
    for (double a : v)
        mean += a;
    mean /= v.size();
    double var = 0;
    for (double a : v)
        var += (a - mean) * (a - mean);
    const double sd = std::sqrt(var / v.size());

    QImage img(kSize, kSize, QImage::Format_RGB32);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            const double g = std::clamp(kMean + (v[y * kSize + x] - mean) / sd * kSpread, kDarkest, kLightest);
            const int level = static_cast<int>(std::lround(g));
            img.setPixel(x, y, qRgb(level, level, level));
        }
    return img;
}

} // namespace tavrix::art::titles
