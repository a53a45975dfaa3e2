// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Lights a relief and turns it into an opaque picture with hard edges on a
// key colour.
#pragma once

#include "Relief.h"

#include <QImage>

#include <array>
#include <map>

namespace tavrix::art::monsters {
struct TRgb {
    float R = 0;
    float G = 0;
    float B = 0;
};

TRgb Mix(TRgb a, TRgb b, float t);
TRgb Rgb(int r, int g, int b);

struct TLook {
    std::array<TRgb, 4> Ramp;  // from deep shadow to full light
    float Ambient = 0.2f;
    float Diffuse = 0.8f;
    float Chrome = 0;  // share of a sky-and-ground reflection
    float Specular = 0.5f;
    float SpecPower = 24;
    float Rim = 0.3f;     // cool back light from the right
    float Occlusion = 1;  // how much crevices darken
};

struct TLighting {
    std::map<TMat, TLook> Looks;
    TRgb GlowColour = Rgb(255, 255, 255);
    TRgb RimColour = Rgb(190, 215, 255);
    float BumpScale = 1;  // steepness of the relief for lighting
};

struct TFinish {
    QRgb Key = qRgb(0, 0, 0);
    QRgb Outline = qRgb(10, 10, 12);
    QRgb Darkest = qRgb(10, 10, 12);  // figure pixels never fall to the key
};

QImage Render(const TRelief& relief, const TLighting& lighting, const TFinish& finish);

}  // namespace tavrix::art::monsters
