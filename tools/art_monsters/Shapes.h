// Signed-distance shapes in pixel coordinates: negative inside, positive outside.
#pragma once

#include <functional>
#include <vector>

namespace tavrix::art::monsters {
struct V2 {
    float x = 0;
    float y = 0;
};

inline V2 operator+(V2 a, V2 b) { return {a.x + b.x, a.y + b.y}; }
inline V2 operator-(V2 a, V2 b) { return {a.x - b.x, a.y - b.y}; }
inline V2 operator*(V2 a, float s) { return {a.x * s, a.y * s}; }
float dot(V2 a, V2 b);
float length(V2 a);
V2 lerp(V2 a, V2 b, float t);

using Sdf = std::function<float(V2)>;

Sdf circle(V2 centre, float radius);
// Ellipse turned by angleDeg (clockwise on screen, y pointing down).
Sdf ellipse(V2 centre, float rx, float ry, float angleDeg = 0);
Sdf capsule(V2 a, V2 b, float radius);
Sdf polygon(std::vector<V2> points);

Sdf unite(Sdf a, Sdf b);
Sdf smoothUnite(Sdf a, Sdf b, float k);
Sdf subtract(Sdf from, Sdf cut);
Sdf intersect(Sdf a, Sdf b);
Sdf mirrorX(Sdf s, float axisX);
Sdf grow(Sdf s, float by);
Sdf moved(Sdf s, V2 offset);

// A tapering tube along a polyline, for horns, spikes and fangs.
struct Tube {
    std::vector<V2> points;
    std::vector<float> radii;
};

struct TubeHit {
    float distance;  // from the centre line
    float radius;    // of the tube at the nearest point
    float along;     // 0 at the first point, 1 at the last
};

TubeHit nearestOnTube(const Tube& tube, V2 p);
Sdf tubeShape(Tube tube);

// Cubic Bezier centre line; the radius goes from r0 to r1 with the given
// power, so power > 1 keeps the root thick and sharpens the tip late.
Tube bezierTube(V2 p0, V2 p1, V2 p2, V2 p3, float r0, float r1, float power = 1, int segments = 24);
Tube mirroredTube(const Tube& tube, float axisX);

} // namespace tavrix::art::monsters
