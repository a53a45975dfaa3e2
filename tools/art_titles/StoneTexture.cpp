#include "Noise.h"
#include "Pictures.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace tavrix::art::titles {

namespace {

constexpr int KSize = 50;
constexpr double KMean = 107;
constexpr double KSpread = 7.0;  // standard deviation in grey levels
constexpr int KFlatten = 6;      // radius of the local mean that is taken out
constexpr double KDarkest = 87, KLightest = 127;

struct TOctave {
    int Cell;  // pixels per lattice step; divides kSize so the tile wraps
    double Weight;
    std::uint32_t Seed;
};

constexpr TOctave KOctaves[] = {
    {5, 0.22, 12}, {2, 0.60, 13}, {1, 0.32, 14},
};

double Grain(int x, int y)
{
    double v = 0;
    for (const TOctave &o : KOctaves)
        v += o.Weight * noise::Value(double(x) / o.Cell, double(y) / o.Cell, KSize / o.Cell, o.Seed);
    // Scattered dark pits and bright crystals, as in a granular stone.
    const double pick = noise::Lattice(x, y, 15);
    if (pick < 0.035)
        v -= 0.45;
    else if (pick > 0.975)
        v += 0.35;
    return v;
}

// Takes out the local mean (wrapping round the tile), so that no darker or
// lighter patch is left to repeat across a tiled wall.
std::vector<double> Flattened(const std::vector<double> &v)
{
    std::vector<double> out(v.size());
    const int n = (2 * KFlatten + 1) * (2 * KFlatten + 1);
    for (int y = 0; y < KSize; ++y)
        for (int x = 0; x < KSize; ++x) {
            double sum = 0;
            for (int dy = -KFlatten; dy <= KFlatten; ++dy)
                for (int dx = -KFlatten; dx <= KFlatten; ++dx)
                    sum += v[((y + dy + KSize) % KSize) * KSize + (x + dx + KSize) % KSize];
            out[y * KSize + x] = v[y * KSize + x] - sum / n;
        }
    return out;
}

}  // namespace

QImage DrawStoneTexture()
{
    std::vector<double> v(KSize * KSize);
    for (int y = 0; y < KSize; ++y)
        for (int x = 0; x < KSize; ++x)
            v[y * KSize + x] = Grain(x, y);
    v = Flattened(v);
    double mean = 0;
    for (double a : v)
        mean += a;
    mean /= v.size();
    double var = 0;
    for (double a : v)
        var += (a - mean) * (a - mean);
    const double sd = std::sqrt(var / v.size());

    QImage img(KSize, KSize, QImage::Format_RGB32);
    for (int y = 0; y < KSize; ++y)
        for (int x = 0; x < KSize; ++x) {
            const double g = std::clamp(KMean + (v[y * KSize + x] - mean) / sd * KSpread, KDarkest, KLightest);
            const int level = static_cast<int>(std::lround(g));
            img.setPixel(x, y, qRgb(level, level, level));
        }
    return img;
}

} // namespace tavrix::art::titles
