// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DemonMask.h"

#include "Shading.h"

namespace tavrix::art::monsters {
namespace {

constexpr float Axis = 47;  // the face's middle; the spikes take the left side

TSdf Both(const TSdf& left)
{
    return Unite(left, MirrorX(left, Axis));
}

void Horns(TRelief& r)
{
    const TTube left = BezierTube({33, 31}, {22, 24}, {17, 11}, {23, 0.5f}, 7.5f, 0.6f, 1.6f);
    r.RaiseTube(left, TMat::Metal, 2, 0.9f, 7, 0.12f);
    r.RaiseTube(MirroredTube(left, Axis), TMat::Metal, 2, 0.9f, 7, 0.12f);
}

void Head(TRelief& r)
{
    const TSdf cranium = Ellipse({Axis, 46}, 26, 24);
    const TSdf jaw = Polygon({{23, 52}, {71, 52}, {66, 84}, {Axis, 104}, {28, 84}});
    r.Raise(SmoothUnite(cranium, jaw, 8), TMat::Metal, 0, 12, 16);
}

void Spikes(TRelief& r)
{
    struct TSpike {
        TV2 Root, Bend, Tip;
        float Radius;
    };
    const TSpike list[] = {
        {{28, 38}, {16, 33}, {5, 25}, 5.0f}, {{25, 50}, {13, 47}, {1, 42}, 5.5f},  {{24, 62}, {12, 61}, {1, 58}, 5.5f},
        {{26, 74}, {15, 75}, {4, 75}, 5.0f}, {{31, 86}, {21, 89}, {12, 93}, 4.5f},
    };
    for (const TSpike& s : list)
        r.RaiseTube(BezierTube(s.Root, Lerp(s.Root, s.Bend, 0.6f), s.Bend, s.Tip, s.Radius, 0.4f, 1.3f), TMat::Metal, 3,
                    0.8f);
}

void Brow(TRelief& r)
{
    r.Bump(Ellipse({Axis, 30}, 3.5f, 9), 2.5f, 3);
    r.Bump(Both(Capsule({45, 42}, {30, 34}, 4.5f)), 5, 4);
}

void Eyes(TRelief& r)
{
    const TSdf socket = Both(Polygon({{27, 41}, {36, 42}, {46, 47}, {45, 51}, {36, 51}, {28, 47}}));
    r.Carve(socket, 7, 2.5f, TMat::Cavity, 0.9f);
    const TSdf slit = Both(Polygon({{30, 44.5f}, {37, 45.5f}, {43, 48.6f}, {36, 48.6f}, {31, 46.8f}}));
    r.Paint(slit, TMat::Eye);
    r.Glow(slit, 0.6f, 1.6f);
}

void Nose(TRelief& r)
{
    r.Bump(Capsule({Axis, 46}, {Axis, 61}, 3), 4, 3);
    r.Bump(Ellipse({Axis, 63}, 5.5f, 3.2f), 3, 3);
    r.Carve(Both(Ellipse({43.5f, 66}, 2.2f, 1.2f, -30)), 3, 1, TMat::Cavity, 0.3f);
    // Snarl wrinkles across the bridge and folds down to the mouth corners.
    r.Carve(Capsule({44.5f, 55}, {49.5f, 55}, 0.5f), 1.2f, 0.5f);
    r.Carve(Capsule({44, 58}, {50, 58}, 0.5f), 1.2f, 0.5f);
    r.Carve(Both(Capsule({41.5f, 64}, {33, 75}, 0.8f)), 2.5f, 0.8f);
}

void Cheeks(TRelief& r)
{
    r.Carve(Both(Ellipse({33, 71}, 4.5f, 5, -20)), 3, 5);
}

void Tooth(TRelief& r, TV2 root, TV2 tip, float radius)
{
    r.RaiseTube(BezierTube(root, Lerp(root, tip, 0.33f), Lerp(root, tip, 0.66f), tip, radius, 0.2f), TMat::Tooth, 8,
                0.8f);
}

void Mouth(TRelief& r)
{
    r.Bump(Ellipse({Axis, 81}, 19, 11), 3, 4);
    const TSdf open =
        Polygon({{30, 77}, {38, 73.5f}, {Axis, 75}, {56, 73.5f}, {64, 77}, {58, 87}, {Axis, 90.5f}, {36, 87}});
    r.Carve(open, 9, 2.5f, TMat::Cavity, 0.8f);

    const float incisors[] = {42, 45.3f, 48.7f, 52};
    for (float x : incisors)
        Tooth(r, {x, 74.5f}, {x, 78.5f}, 1.5f);
    Tooth(r, {38, 73}, {39.5f, 87}, 3.0f);  // upper canines
    Tooth(r, {56, 73}, {54.5f, 87}, 3.0f);
    Tooth(r, {33.5f, 75.5f}, {34.5f, 80}, 1.6f);
    Tooth(r, {60.5f, 75.5f}, {59.5f, 80}, 1.6f);
    Tooth(r, {45.5f, 90}, {45.5f, 86}, 1.4f);
    Tooth(r, {48.5f, 90}, {48.5f, 86}, 1.4f);
    Tooth(r, {42, 89.5f}, {42.5f, 80.5f}, 2.3f);  // lower fangs
    Tooth(r, {52, 89.5f}, {51.5f, 80.5f}, 2.3f);
}

void Chin(TRelief& r)
{
    r.Bump(Ellipse({Axis, 96}, 6, 6), 3, 4);
    r.Bump(Capsule({Axis, 92}, {Axis, 102}, 1.8f), 1.5f, 1.8f);
}

TLighting Lighting()
{
    TLighting l;
    TLook metal;
    metal.Ramp = {Rgb(14, 15, 18), Rgb(56, 60, 67), Rgb(128, 133, 142), Rgb(222, 226, 234)};
    metal.Ambient = 0.08f;
    metal.Diffuse = 0.9f;
    metal.Chrome = 0.45f;
    metal.Specular = 0.7f;
    metal.SpecPower = 28;
    metal.Rim = 0.55f;
    metal.Occlusion = 2.0f;
    TLook cavity;
    cavity.Ramp = {Rgb(10, 10, 12), Rgb(14, 14, 17), Rgb(26, 26, 31), Rgb(44, 44, 50)};
    cavity.Specular = 0;
    cavity.Rim = 0;
    TLook eye;
    eye.Ramp = {Rgb(230, 240, 255), Rgb(245, 250, 255), Rgb(255, 255, 255), Rgb(255, 255, 255)};
    eye.Specular = 0;
    eye.Rim = 0;
    TLook tooth;
    tooth.Ramp = {Rgb(60, 58, 52), Rgb(150, 146, 132), Rgb(218, 214, 198), Rgb(252, 250, 242)};
    tooth.Specular = 0.5f;
    tooth.Rim = 0.2f;
    l.Looks = {{TMat::Metal, metal}, {TMat::Cavity, cavity}, {TMat::Eye, eye}, {TMat::Tooth, tooth}};
    l.GlowColour = Rgb(250, 252, 255);
    return l;
}

}  // namespace

QImage DemonMask()
{
    TRelief r(80, 106, 4);
    Head(r);
    Spikes(r);
    Horns(r);
    Brow(r);
    Cheeks(r);
    Nose(r);
    Eyes(r);
    Mouth(r);
    Chin(r);
    r.Grain(0x5EED0001u, 0.08f, TMat::Metal);
    return Render(r, Lighting(), TFinish{});
}

}  // namespace tavrix::art::monsters
