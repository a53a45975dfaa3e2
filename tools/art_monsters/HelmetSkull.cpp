// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "HelmetSkull.h"

#include "Shading.h"

#include <cmath>

namespace tavrix::art::monsters {
namespace {

constexpr float Axis = 38;
constexpr float Scale = 0.92f;  // keeps the chin clear of the splash's lower lettering

TSdf Both(const TSdf& left)
{
    return Unite(left, MirrorX(left, Axis));
}

void Skull(TRelief& r)
{
    const TSdf cranium = Ellipse({Axis, 40}, 24, 26);
    const TSdf cheeks = Polygon({{18, 48}, {58, 48}, {62, 58}, {57, 65}, {52, 70}, {24, 70}, {19, 65}, {14, 58}});
    const TSdf maxilla = Polygon({{22.5f, 62}, {53.5f, 62}, {53, 75.5f}, {23, 75.5f}});
    r.Raise(SmoothUnite(SmoothUnite(cranium, cheeks, 3), maxilla, 2), TMat::Bone, 0, 12, 11);
    const TSdf mandible = Polygon({{21, 64},
                                   {24, 74},
                                   {52, 74},
                                   {55, 64},
                                   {56.5f, 76},
                                   {53.5f, 83},
                                   {47, 89.5f},
                                   {41, 91},
                                   {35, 91},
                                   {29, 89.5f},
                                   {22.5f, 83},
                                   {19.5f, 76}});
    r.Raise(mandible, TMat::Bone, 0, 9, 6);
}

void Face(TRelief& r)
{
    r.Bump(Both(Ellipse({21, 59}, 6, 3.5f, -15)), 3, 4);        // cheekbones
    r.Carve(Both(Ellipse({22.5f, 67}, 3.5f, 3.5f)), 3, 3);      // hollows beneath them
    r.Carve(Both(Ellipse({26, 81}, 2.5f, 4, 15)), 1.5f, 2.5f);  // sides of the chin
    const TSdf socket =
        Both(Polygon({{18.5f, 47}, {27, 48}, {36, 51}, {35.5f, 57}, {31, 60.5f}, {23, 60}, {18.5f, 55}}));
    r.Carve(socket, 9, 3, TMat::Cavity, 1.2f);
    const TSdf nasal = Polygon({{Axis, 56.5f}, {41.5f, 63}, {40, 67}, {Axis, 65.5f}, {36, 67}, {34.5f, 63}});
    r.Carve(nasal, 6, 1.5f, TMat::Cavity, 0.8f);
}

// Teeth are placed on whole pixels of the picture, so every gap between
// them is one clean column and the bite one clean row.
TV2 FromPicture(float x, float y)
{
    return {Axis + (x - Axis) / Scale, y / Scale};
}

void Teeth(TRelief& r)
{
    const TSdf mouth =
        Polygon({FromPicture(27.5f, 63.5f), FromPicture(48.5f, 63.5f), FromPicture(48, 74), FromPicture(28, 74)});
    r.Carve(mouth, 3.5f, 1);
    const TSdf bite = Polygon({FromPicture(28, 69), FromPicture(48, 69), FromPicture(48, 70), FromPicture(28, 70)});
    r.Carve(bite, 2.5f, 0.3f);
    const float radius = 1.1f / Scale;
    for (int i = 0; i < 7; ++i) {
        const float x = 29.0f + 3.0f * static_cast<float>(i);
        const float edge = std::abs(static_cast<float>(i) - 3.0f);
        const float shorter = 0.3f * edge * edge;  // the row curves away at its ends
        const TSdf upper = Capsule(FromPicture(x, 65 + shorter * 0.3f), FromPicture(x, 68 - shorter * 0.2f), radius);
        const TSdf lower = Capsule(FromPicture(x, 71), FromPicture(x, 72.6f - shorter * 0.4f), radius);
        r.Raise(upper, TMat::Tooth, 9, 2, 0.7f);
        r.Raise(lower, TMat::Tooth, 9, 2, 0.7f);
    }
}

void Helmet(TRelief& r)
{
    const TSdf dome = Ellipse({Axis, 33}, 27, 24);
    // The brim dips to a point between the eyes: a frown cut in steel.
    const TSdf brow = Polygon({{0, 0},
                               {76, 0},
                               {76, 47},
                               {64, 47},
                               {57, 40},
                               {47, 43},
                               {Axis, 49.5f},
                               {29, 43},
                               {19, 40},
                               {12, 47},
                               {0, 47}});
    const TSdf shell = Intersect(dome, brow);
    r.Raise(shell, TMat::Steel, 7, 10, 12);
    // The brim throws a shadow on the brow bones below it.
    r.Shade(Subtract(Moved(shell, {0, 3}), shell), 0.45f, 2);
    const TSdf rim = Subtract(shell, Grow(shell, -3));
    r.Raise(rim, TMat::Steel, 16, 2.5f, 1.5f);
    const TV2 rivets[] = {{15, 43}, {21, 39.5f}, {27.5f, 41}, {33.5f, 44}};
    for (TV2 p : rivets)
        r.Bump(Both(Circle(p, 1.1f)), 1.5f, 1.1f);
    r.Bump(Capsule({Axis, 10}, {Axis, 42}, 2.6f), 2.5f, 2.6f);  // crest
    // Plate seams either side of the crest, riveted.
    r.Carve(Both(Polygon({{27.5f, 12}, {28, 12}, {26.5f, 40}, {26, 40}})), 1.5f, 0.6f);
    const TV2 seamRivets[] = {{30, 17}, {29.4f, 24}, {28.8f, 31}};
    for (TV2 p : seamRivets)
        r.Bump(Both(Circle(p, 1.0f)), 1.3f, 1.0f);
}

void Spikes(TRelief& r)
{
    // Radial spikes along the top of the dome.
    struct TSpike {
        float AngleDeg, TipDistance, Radius;
    };
    const TSpike list[] = {{0, 32.5f, 4.6f}, {22, 32.5f, 4.3f}, {44, 31.5f, 4.0f}};
    const TV2 centre{Axis, 33};
    for (const TSpike& s : list) {
        const float a = s.AngleDeg * 3.14159265f / 180.0f;
        const TV2 dir{std::sin(a), -std::cos(a)};
        const TV2 root = centre + dir * 22.0f;
        const TV2 tip = centre + dir * s.TipDistance;
        const TTube t = BezierTube(root, Lerp(root, tip, 0.33f), Lerp(root, tip, 0.66f), tip, s.Radius, 0.3f);
        r.RaiseTube(t, TMat::Steel, 9, 0.8f);
        r.RaiseTube(MirroredTube(t, Axis), TMat::Steel, 9, 0.8f);
    }
}

void Horns(TRelief& r)
{
    const TTube left = BezierTube({16, 35}, {4, 35}, {0.5f, 21}, {6, 3}, 7.0f, 0.5f, 1.8f);
    r.RaiseTube(left, TMat::Horn, 8, 0.9f, 9, 0.1f);
    r.RaiseTube(MirroredTube(left, Axis), TMat::Horn, 8, 0.9f, 9, 0.1f);
}

TLighting Lighting()
{
    TLighting l;
    TLook bone;
    bone.Ramp = {Rgb(84, 82, 78), Rgb(172, 169, 161), Rgb(232, 230, 222), Rgb(255, 255, 252)};
    bone.Ambient = 0.45f;
    bone.Diffuse = 0.75f;
    bone.Specular = 0.25f;
    bone.SpecPower = 16;
    bone.Rim = 0.25f;
    bone.Occlusion = 1.5f;
    TLook steel;
    steel.Ramp = {Rgb(10, 10, 13), Rgb(26, 28, 34), Rgb(58, 62, 72), Rgb(120, 128, 146)};
    steel.Ambient = 0.1f;
    steel.Chrome = 0.35f;
    steel.Specular = 0.8f;
    steel.SpecPower = 30;
    steel.Rim = 0.6f;
    steel.Occlusion = 1.5f;
    TLook horn = steel;
    horn.Ramp = {Rgb(12, 11, 12), Rgb(34, 32, 34), Rgb(74, 72, 76), Rgb(150, 150, 158)};
    TLook cavity;
    cavity.Ramp = {Rgb(10, 10, 12), Rgb(14, 14, 17), Rgb(24, 24, 28), Rgb(40, 40, 46)};
    cavity.Specular = 0;
    cavity.Rim = 0;
    TLook tooth = bone;
    tooth.Ramp = {Rgb(70, 68, 62), Rgb(160, 157, 146), Rgb(230, 228, 218), Rgb(255, 255, 250)};
    l.Looks = {
        {TMat::Bone, bone}, {TMat::Steel, steel}, {TMat::Horn, horn}, {TMat::Cavity, cavity}, {TMat::Tooth, tooth}};
    return l;
}

}  // namespace

QImage HelmetSkull()
{
    TRelief r(76, 94, 4);
    r.SetView({Axis, 0}, Scale);
    Skull(r);
    Face(r);
    Teeth(r);
    Helmet(r);
    Spikes(r);
    Horns(r);
    r.Grain(0x5EED0002u, 0.12f, TMat::Bone);
    r.Grain(0x5EED0003u, 0.04f, TMat::Steel);
    return Render(r, Lighting(), TFinish{});
}

}  // namespace tavrix::art::monsters
