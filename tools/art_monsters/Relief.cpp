#include "Relief.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tavrix::art::monsters {
float profileAt(TProfile profile, float depth, float falloff)
{
    const float t = std::clamp(depth / falloff, 0.0f, 1.0f);
    switch (profile) {
    case TProfile::Dome:
        return std::sqrt(1.0f - (1.0f - t) * (1.0f - t));
    case TProfile::Cone:
        return t;
    }
    return 0;
}

TRelief::TRelief(int width, int height, int supersample)
    : width_(width), height_(height), ss_(supersample),
      cells_(static_cast<std::size_t>(width) * height * supersample * supersample)
{
}

TV2 TRelief::position(int sx, int sy) const
{
    const float s = static_cast<float>(ss_);
    const TV2 p{(static_cast<float>(sx) + 0.5f) / s, (static_cast<float>(sy) + 0.5f) / s};
    return fixed_ + (p - fixed_) * (1.0f / scale_);
}

void TRelief::setView(TV2 fixedPoint, float scale)
{
    fixed_ = fixedPoint;
    scale_ = scale;
}

template <class F> void TRelief::each(F f)
{
    for (int sy = 0; sy < samplesHigh(); ++sy)
        for (int sx = 0; sx < samplesWide(); ++sx)
            f(position(sx, sy), at(sx, sy));
}

void TRelief::raise(const TSdf& shape, TMat mat, float base, float amp, float falloff, TProfile profile)
{
    each([&](TV2 p, TCell& c) {
        const float d = -shape(p);
        if (d <= 0)
            return;
        const float h = base + amp * profileAt(profile, d, falloff);
        if (c.mat == TMat::None || h > c.height) {
            c.height = h;
            c.mat = mat;
            c.tone = 0;
        }
    });
}

void TRelief::raiseTube(const TTube& tube, TMat mat, float base, float scale, float rings, float ringDepth)
{
    each([&](TV2 p, TCell& c) {
        const TTubeHit hit = nearestOnTube(tube, p);
        float r = hit.radius;
        if (rings > 0)
            r *= 1.0f - ringDepth * (0.5f + 0.5f * std::cos(2 * std::numbers::pi_v<float> * rings * hit.along));
        if (hit.distance >= r)
            return;
        const float h = base + scale * std::sqrt(r * r - hit.distance * hit.distance);
        if (c.mat == TMat::None || h > c.height) {
            c.height = h;
            c.mat = mat;
            c.tone = 0;
        }
    });
}

void TRelief::bump(const TSdf& shape, float amp, float falloff, TProfile profile)
{
    each([&](TV2 p, TCell& c) {
        if (c.mat == TMat::None)
            return;
        const float d = -shape(p);
        if (d > 0)
            c.height += amp * profileAt(profile, d, falloff);
    });
}

void TRelief::carve(const TSdf& shape, float depth, float falloff, TMat mat, float inset)
{
    each([&](TV2 p, TCell& c) {
        if (c.mat == TMat::None)
            return;
        const float d = -shape(p);
        if (d <= 0)
            return;
        c.height -= depth * profileAt(TProfile::Dome, d, falloff);
        if (mat != TMat::None && d > inset)
            c.mat = mat;
    });
}

void TRelief::paint(const TSdf& shape, TMat mat)
{
    each([&](TV2 p, TCell& c) {
        if (c.mat != TMat::None && shape(p) < 0)
            c.mat = mat;
    });
}

void TRelief::shade(const TSdf& shape, float tone, float falloff)
{
    each([&](TV2 p, TCell& c) {
        const float d = -shape(p);
        if (c.mat != TMat::None && d > 0)
            c.tone = std::max(c.tone, tone * profileAt(TProfile::Cone, d, falloff));
    });
}

void TRelief::glow(const TSdf& shape, float strength, float radius)
{
    each([&](TV2 p, TCell& c) {
        const float d = shape(p);
        const float g = d <= 0 ? strength : strength * std::exp(-d / radius);
        c.glow = std::max(c.glow, g);
    });
}

namespace {

// Integer hash, so the noise is the same on every machine.
float hashNoise(std::uint32_t seed, int x, int y)
{
    std::uint32_t h = seed ^ (static_cast<std::uint32_t>(x) * 0x9E3779B1u) ^ (static_cast<std::uint32_t>(y) * 0x85EBCA77u);
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    h *= 0x297A2D39u;
    h ^= h >> 15;
    return static_cast<float>(h & 0xFFFFu) / 65535.0f - 0.5f;
}

}  // namespace

void TRelief::grain(std::uint32_t seed, float amp, TMat only)
{
    for (int sy = 0; sy < samplesHigh(); ++sy)
        for (int sx = 0; sx < samplesWide(); ++sx) {
            TCell& c = at(sx, sy);
            if (c.mat == only)
                c.height += amp * hashNoise(seed, sx / 2, sy / 2);
        }
}

} // namespace tavrix::art::monsters
