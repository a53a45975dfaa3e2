// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Noise.h"
#include "Pictures.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace tavrix::art::titles {

namespace {

constexpr int Size = 50;
constexpr double Mean = 107;
constexpr double Spread = 7.0;  // standard deviation in grey levels
constexpr int Flatten = 6;      // radius of the local mean that is taken out
constexpr double Darkest = 87, Lightest = 127;

struct TOctave {
    int Cell;  // pixels per lattice step; divides kSize so the tile wraps
    double Weight;
    std::uint32_t Seed;
};

constexpr TOctave Octaves[] = {
    {5, 0.22, 12},
    {2, 0.60, 13},
    {1, 0.32, 14},
};

double Grain(int x, int y)
{
    double v = 0;
    for (const TOctave& o : Octaves)
        v += o.Weight * noise::Value(double(x) / o.Cell, double(y) / o.Cell, Size / o.Cell, o.Seed);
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
std::vector<double> Flattened(const std::vector<double>& v)
{
    std::vector<double> out(v.size());
    const int n = (2 * Flatten + 1) * (2 * Flatten + 1);
    for (int y = 0; y < Size; ++y)
        for (int x = 0; x < Size; ++x) {
            double sum = 0;
            for (int dy = -Flatten; dy <= Flatten; ++dy)
                for (int dx = -Flatten; dx <= Flatten; ++dx)
                    sum += v[((y + dy + Size) % Size) * Size + (x + dx + Size) % Size];
            out[y * Size + x] = v[y * Size + x] - sum / n;
        }
    return out;
}

}  // namespace

QImage DrawStoneTexture()
{
    std::vector<double> v(Size * Size);
    for (int y = 0; y < Size; ++y)
        for (int x = 0; x < Size; ++x)
            v[y * Size + x] = Grain(x, y);
    v = Flattened(v);
    double mean = 0;
    for (double a : v)
        mean += a;
    mean /= v.size();
    double var = 0;
    for (double a : v)
        var += (a - mean) * (a - mean);
    const double sd = std::sqrt(var / v.size());

    QImage img(Size, Size, QImage::Format_RGB32);
    for (int y = 0; y < Size; ++y)
        for (int x = 0; x < Size; ++x) {
            const double g = std::clamp(Mean + (v[y * Size + x] - mean) / sd * Spread, Darkest, Lightest);
            const int level = static_cast<int>(std::lround(g));
            img.setPixel(x, y, qRgb(level, level, level));
        }
    return img;
}

}  // namespace tavrix::art::titles
