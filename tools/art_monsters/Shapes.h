// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Signed-distance shapes in pixel coordinates: negative inside, positive outside.
#pragma once

#include <functional>
#include <vector>

namespace tavrix::art::monsters {
struct TV2 {
    float X = 0;
    float Y = 0;
};

inline TV2 operator+(TV2 a, TV2 b)
{
    return {a.X + b.X, a.Y + b.Y};
}
inline TV2 operator-(TV2 a, TV2 b)
{
    return {a.X - b.X, a.Y - b.Y};
}
inline TV2 operator*(TV2 a, float s)
{
    return {a.X * s, a.Y * s};
}
float Dot(TV2 a, TV2 b);
float Length(TV2 a);
TV2 Lerp(TV2 a, TV2 b, float t);

using TSdf = std::function<float(TV2)>;

TSdf Circle(TV2 centre, float radius);
// Ellipse turned by angleDeg (clockwise on screen, y pointing down).
TSdf Ellipse(TV2 centre, float rx, float ry, float angleDeg = 0);
TSdf Capsule(TV2 a, TV2 b, float radius);
TSdf Polygon(std::vector<TV2> points);

TSdf Unite(TSdf a, TSdf b);
TSdf SmoothUnite(TSdf a, TSdf b, float k);
TSdf Subtract(TSdf from, TSdf cut);
TSdf Intersect(TSdf a, TSdf b);
TSdf MirrorX(TSdf s, float axisX);
TSdf Grow(TSdf s, float by);
TSdf Moved(TSdf s, TV2 offset);

// A tapering tube along a polyline, for horns, spikes and fangs.
struct TTube {
    std::vector<TV2> Points;
    std::vector<float> Radii;
};

struct TTubeHit {
    float Distance;  // from the centre line
    float Radius;    // of the tube at the nearest point
    float Along;     // 0 at the first point, 1 at the last
};

TTubeHit NearestOnTube(const TTube& tube, TV2 p);
TSdf TubeShape(TTube tube);

// Cubic Bezier centre line; the radius goes from r0 to r1 with the given
// power, so power > 1 keeps the root thick and sharpens the tip late.
TTube BezierTube(TV2 p0, TV2 p1, TV2 p2, TV2 p3, float r0, float r1, float power = 1, int segments = 24);
TTube MirroredTube(const TTube& tube, float axisX);

}  // namespace tavrix::art::monsters
