// Lights a relief and turns it into an opaque picture with hard edges on a
// key colour.
#pragma once

#include "Relief.h"

#include <QImage>

#include <array>
#include <map>

namespace tavrix::art::monsters {
struct Rgb {
    float r = 0;
    float g = 0;
    float b = 0;
};

Rgb mix(Rgb a, Rgb b, float t);
Rgb rgb(int r, int g, int b);

struct Look {
    std::array<Rgb, 4> ramp;  // from deep shadow to full light
    float ambient = 0.2f;
    float diffuse = 0.8f;
    float chrome = 0;         // share of a sky-and-ground reflection
    float specular = 0.5f;
    float specPower = 24;
    float rim = 0.3f;         // cool back light from the right
    float occlusion = 1;      // how much crevices darken
};

struct Lighting {
    std::map<Mat, Look> looks;
    Rgb glowColour = rgb(255, 255, 255);
    Rgb rimColour = rgb(190, 215, 255);
    float bumpScale = 1;      // steepness of the relief for lighting
};

struct Finish {
    QRgb key = qRgb(0, 0, 0);
    QRgb outline = qRgb(10, 10, 12);
    QRgb darkest = qRgb(10, 10, 12);  // figure pixels never fall to the key
};

QImage render(const Relief& relief, const Lighting& lighting, const Finish& finish);

} // namespace tavrix::art::monsters
