// Lights a relief and turns it into an opaque picture with hard edges on a
// key colour.
#pragma once

#include "Relief.h"

#include <QImage>

#include <array>
#include <map>

namespace tavrix::art::monsters {
struct TRgb {
    float r = 0;
    float g = 0;
    float b = 0;
};

TRgb mix(TRgb a, TRgb b, float t);
TRgb rgb(int r, int g, int b);

struct TLook {
    std::array<TRgb, 4> ramp;  // from deep shadow to full light
    float ambient = 0.2f;
    float diffuse = 0.8f;
    float chrome = 0;         // share of a sky-and-ground reflection
    float specular = 0.5f;
    float specPower = 24;
    float rim = 0.3f;         // cool back light from the right
    float occlusion = 1;      // how much crevices darken
};

struct TLighting {
    std::map<TMat, TLook> looks;
    TRgb glowColour = rgb(255, 255, 255);
    TRgb rimColour = rgb(190, 215, 255);
    float bumpScale = 1;      // steepness of the relief for lighting
};

struct TFinish {
    QRgb key = qRgb(0, 0, 0);
    QRgb outline = qRgb(10, 10, 12);
    QRgb darkest = qRgb(10, 10, 12);  // figure pixels never fall to the key
};

QImage render(const TRelief& relief, const TLighting& lighting, const TFinish& finish);

} // namespace tavrix::art::monsters
