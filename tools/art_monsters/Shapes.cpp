// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Shapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tavrix::art::monsters {
float Dot(TV2 a, TV2 b)
{
    return a.X * b.X + a.Y * b.Y;
}
float Length(TV2 a)
{
    return std::sqrt(Dot(a, a));
}
TV2 Lerp(TV2 a, TV2 b, float t)
{
    return a + (b - a) * t;
}

TSdf Circle(TV2 centre, float radius)
{
    return [=](TV2 p) { return Length(p - centre) - radius; };
}

TSdf Ellipse(TV2 centre, float rx, float ry, float angleDeg)
{
    const float a = angleDeg * std::numbers::pi_v<float> / 180.0f;
    const float c = std::cos(a);
    const float s = std::sin(a);
    return [=](TV2 p) {
        const TV2 d = p - centre;
        const TV2 q{c * d.X + s * d.Y, -s * d.X + c * d.Y};
        // Distance estimate that stays usable far from the rim.
        const float k0 = Length({q.X / rx, q.Y / ry});
        const float k1 = Length({q.X / (rx * rx), q.Y / (ry * ry)});
        if (k1 == 0)
            return -std::min(rx, ry);
        return k0 * (k0 - 1.0f) / k1;
    };
}

namespace {

float SegmentParam(TV2 p, TV2 a, TV2 b)
{
    const TV2 ab = b - a;
    const float len2 = Dot(ab, ab);
    if (len2 == 0)
        return 0;
    return std::clamp(Dot(p - a, ab) / len2, 0.0f, 1.0f);
}

}  // namespace

TSdf Capsule(TV2 a, TV2 b, float radius)
{
    return [=](TV2 p) { return Length(p - Lerp(a, b, SegmentParam(p, a, b))) - radius; };
}

TSdf Polygon(std::vector<TV2> pts)
{
    return [pts = std::move(pts)](TV2 p) {
        float best = Dot(p - pts[0], p - pts[0]);
        bool inside = false;
        for (std::size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
            const TV2 a = pts[j];
            const TV2 b = pts[i];
            const TV2 e = b - a;
            const TV2 w = p - a;
            const TV2 q = w - e * std::clamp(Dot(w, e) / Dot(e, e), 0.0f, 1.0f);
            best = std::min(best, Dot(q, q));
            if ((a.Y > p.Y) != (b.Y > p.Y) && p.X < a.X + (p.Y - a.Y) * e.X / e.Y)
                inside = !inside;
        }
        const float d = std::sqrt(best);
        return inside ? -d : d;
    };
}

TSdf Unite(TSdf a, TSdf b)
{
    return [=](TV2 p) { return std::min(a(p), b(p)); };
}

TSdf SmoothUnite(TSdf a, TSdf b, float k)
{
    return [=](TV2 p) {
        const float da = a(p);
        const float db = b(p);
        const float h = std::clamp(0.5f + 0.5f * (db - da) / k, 0.0f, 1.0f);
        return db + (da - db) * h - k * h * (1.0f - h);
    };
}

TSdf Subtract(TSdf from, TSdf cut)
{
    return [=](TV2 p) { return std::max(from(p), -cut(p)); };
}

TSdf Intersect(TSdf a, TSdf b)
{
    return [=](TV2 p) { return std::max(a(p), b(p)); };
}

TSdf MirrorX(TSdf s, float axisX)
{
    return [=](TV2 p) { return s({2 * axisX - p.X, p.Y}); };
}

TSdf Grow(TSdf s, float by)
{
    return [=](TV2 p) { return s(p) - by; };
}

TSdf Moved(TSdf s, TV2 offset)
{
    return [=](TV2 p) { return s(p - offset); };
}

TTubeHit NearestOnTube(const TTube& tube, TV2 p)
{
    TTubeHit best{1e9f, 0, 0};
    float bestEdge = 1e9f;
    const std::size_t n = tube.Points.size();
    for (std::size_t i = 0; i + 1 < n; ++i) {
        const float t = SegmentParam(p, tube.Points[i], tube.Points[i + 1]);
        const float dist = Length(p - Lerp(tube.Points[i], tube.Points[i + 1], t));
        const float r = tube.Radii[i] + (tube.Radii[i + 1] - tube.Radii[i]) * t;
        // Nearest by surface, not by centre line, so a thin tip never steals
        // points from the thick root it grows out of.
        if (dist - r < bestEdge) {
            bestEdge = dist - r;
            best = {dist, r, (static_cast<float>(i) + t) / static_cast<float>(n - 1)};
        }
    }
    return best;
}

TSdf TubeShape(TTube tube)
{
    return [tube = std::move(tube)](TV2 p) {
        const TTubeHit hit = NearestOnTube(tube, p);
        return hit.Distance - hit.Radius;
    };
}

TTube BezierTube(TV2 p0, TV2 p1, TV2 p2, TV2 p3, float r0, float r1, float power, int segments)
{
    TTube tube;
    for (int i = 0; i <= segments; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(segments);
        const float u = 1 - t;
        tube.Points.push_back(p0 * (u * u * u) + p1 * (3 * u * u * t) + p2 * (3 * u * t * t) + p3 * (t * t * t));
        tube.Radii.push_back(r1 + (r0 - r1) * std::pow(1 - t, 1.0f / power));
    }
    return tube;
}

TTube MirroredTube(const TTube& tube, float axisX)
{
    TTube out = tube;
    for (TV2& p : out.Points)
        p.X = 2 * axisX - p.X;
    return out;
}

}  // namespace tavrix::art::monsters
