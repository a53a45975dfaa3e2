// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Relief.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tavrix::art::monsters {
float ProfileAt(TProfile profile, float depth, float falloff)
{
    const float t = std::clamp(depth / falloff, 0.0f, 1.0f);
    switch (profile) {
    case TProfile::Dome: return std::sqrt(1.0f - (1.0f - t) * (1.0f - t));
    case TProfile::Cone: return t;
    }
    return 0;
}

TRelief::TRelief(int width, int height, int supersample)
    : PixelWidth(width), PixelHeight(height), Ss(supersample),
      Cells(static_cast<std::size_t>(width) * height * supersample * supersample)
{}

TV2 TRelief::Position(int sx, int sy) const
{
    const float s = static_cast<float>(Ss);
    const TV2 p{(static_cast<float>(sx) + 0.5f) / s, (static_cast<float>(sy) + 0.5f) / s};
    return Fixed + (p - Fixed) * (1.0f / Scale);
}

void TRelief::SetView(TV2 fixedPoint, float scale)
{
    Fixed = fixedPoint;
    Scale = scale;
}

template <class F>
void TRelief::Each(F f)
{
    for (int sy = 0; sy < SamplesHigh(); ++sy)
        for (int sx = 0; sx < SamplesWide(); ++sx)
            f(Position(sx, sy), At(sx, sy));
}

void TRelief::Raise(const TSdf& shape, TMat mat, float base, float amp, float falloff, TProfile profile)
{
    Each([&](TV2 p, TCell& c) {
        const float d = -shape(p);
        if (d <= 0)
            return;
        const float h = base + amp * ProfileAt(profile, d, falloff);
        if (c.Mat == TMat::None || h > c.Height) {
            c.Height = h;
            c.Mat = mat;
            c.Tone = 0;
        }
    });
}

void TRelief::RaiseTube(const TTube& tube, TMat mat, float base, float scale, float rings, float ringDepth)
{
    Each([&](TV2 p, TCell& c) {
        const TTubeHit hit = NearestOnTube(tube, p);
        float r = hit.Radius;
        if (rings > 0)
            r *= 1.0f - ringDepth * (0.5f + 0.5f * std::cos(2 * std::numbers::pi_v<float> * rings * hit.Along));
        if (hit.Distance >= r)
            return;
        const float h = base + scale * std::sqrt(r * r - hit.Distance * hit.Distance);
        if (c.Mat == TMat::None || h > c.Height) {
            c.Height = h;
            c.Mat = mat;
            c.Tone = 0;
        }
    });
}

void TRelief::Bump(const TSdf& shape, float amp, float falloff, TProfile profile)
{
    Each([&](TV2 p, TCell& c) {
        if (c.Mat == TMat::None)
            return;
        const float d = -shape(p);
        if (d > 0)
            c.Height += amp * ProfileAt(profile, d, falloff);
    });
}

void TRelief::Carve(const TSdf& shape, float depth, float falloff, TMat mat, float inset)
{
    Each([&](TV2 p, TCell& c) {
        if (c.Mat == TMat::None)
            return;
        const float d = -shape(p);
        if (d <= 0)
            return;
        c.Height -= depth * ProfileAt(TProfile::Dome, d, falloff);
        if (mat != TMat::None && d > inset)
            c.Mat = mat;
    });
}

void TRelief::Paint(const TSdf& shape, TMat mat)
{
    Each([&](TV2 p, TCell& c) {
        if (c.Mat != TMat::None && shape(p) < 0)
            c.Mat = mat;
    });
}

void TRelief::Shade(const TSdf& shape, float tone, float falloff)
{
    Each([&](TV2 p, TCell& c) {
        const float d = -shape(p);
        if (c.Mat != TMat::None && d > 0)
            c.Tone = std::max(c.Tone, tone * ProfileAt(TProfile::Cone, d, falloff));
    });
}

void TRelief::Glow(const TSdf& shape, float strength, float radius)
{
    Each([&](TV2 p, TCell& c) {
        const float d = shape(p);
        const float g = d <= 0 ? strength : strength * std::exp(-d / radius);
        c.Glow = std::max(c.Glow, g);
    });
}

namespace {

// Integer hash, so the noise is the same on every machine.
float HashNoise(std::uint32_t seed, int x, int y)
{
    std::uint32_t h =
        seed ^ (static_cast<std::uint32_t>(x) * 0x9E3779B1u) ^ (static_cast<std::uint32_t>(y) * 0x85EBCA77u);
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    h *= 0x297A2D39u;
    h ^= h >> 15;
    return static_cast<float>(h & 0xFFFFu) / 65535.0f - 0.5f;
}

}  // namespace

void TRelief::Grain(std::uint32_t seed, float amp, TMat only)
{
    for (int sy = 0; sy < SamplesHigh(); ++sy)
        for (int sx = 0; sx < SamplesWide(); ++sx) {
            TCell& c = At(sx, sy);
            if (c.Mat == only)
                c.Height += amp * HashNoise(seed, sx / 2, sy / 2);
        }
}

}  // namespace tavrix::art::monsters
