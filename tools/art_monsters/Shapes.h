// Signed-distance shapes in pixel coordinates: negative inside, positive outside.
#pragma once

#include <functional>
#include <vector>

namespace tavrix::art::monsters {
struct TV2 {
    float x = 0;
    float y = 0;
};

inline TV2 operator+(TV2 a, TV2 b) { return {a.x + b.x, a.y + b.y}; }
inline TV2 operator-(TV2 a, TV2 b) { return {a.x - b.x, a.y - b.y}; }
inline TV2 operator*(TV2 a, float s) { return {a.x * s, a.y * s}; }
float dot(TV2 a, TV2 b);
float length(TV2 a);
TV2 lerp(TV2 a, TV2 b, float t);

using TSdf = std::function<float(TV2)>;

TSdf circle(TV2 centre, float radius);
// Ellipse turned by angleDeg (clockwise on screen, y pointing down).
TSdf ellipse(TV2 centre, float rx, float ry, float angleDeg = 0);
TSdf capsule(TV2 a, TV2 b, float radius);
TSdf polygon(std::vector<TV2> points);

TSdf unite(TSdf a, TSdf b);
TSdf smoothUnite(TSdf a, TSdf b, float k);
TSdf subtract(TSdf from, TSdf cut);
TSdf intersect(TSdf a, TSdf b);
TSdf mirrorX(TSdf s, float axisX);
TSdf grow(TSdf s, float by);
TSdf moved(TSdf s, TV2 offset);

// A tapering tube along a polyline, for horns, spikes and fangs.
struct TTube {
    std::vector<TV2> points;
    std::vector<float> radii;
};

struct TTubeHit {
    float distance;  // from the centre line
    float radius;    // of the tube at the nearest point
    float along;     // 0 at the first point, 1 at the last
};

TTubeHit nearestOnTube(const TTube& tube, TV2 p);
TSdf tubeShape(TTube tube);

// Cubic Bezier centre line; the radius goes from r0 to r1 with the given
// power, so power > 1 keeps the root thick and sharpens the tip late.
TTube bezierTube(TV2 p0, TV2 p1, TV2 p2, TV2 p3, float r0, float r1, float power = 1, int segments = 24);
TTube mirroredTube(const TTube& tube, float axisX);

} // namespace tavrix::art::monsters
