// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ColumnSkull.h"

#include "Shading.h"

namespace tavrix::art::monsters {
namespace {

constexpr int CellWidth = 30;
constexpr int CellHeight = 34;

// A skull turned three-quarters to the right: the near socket wide, the far
// one foreshortened at the edge of the face.
void Skull(TRelief& r)
{
    const TSdf cranium = Ellipse({14.5f, 13}, 12, 11);
    const TSdf face = Polygon({{9, 14}, {26, 12}, {27.8f, 18}, {26.5f, 24.5f}, {17, 25.5f}, {9, 22}});
    r.Raise(SmoothUnite(cranium, face, 3), TMat::Bone, 0, 8, 8);
    const TSdf jaw = Polygon({{12, 22}, {26.5f, 23.5f}, {25.8f, 28.5f}, {21.5f, 31.3f}, {15.5f, 31}, {12, 27}});
    r.Raise(jaw, TMat::Bone, 0, 7, 5);

    r.Carve(Ellipse({8.5f, 18}, 2.5f, 3.5f), 1.5f, 3);  // temple
    // Sockets cut flat along the top read as a frown rather than a stare.
    const TSdf brow = Polygon({{0, 16}, {30, 13.2f}, {30, 34}, {0, 34}});
    r.Carve(Intersect(Ellipse({17, 16.7f}, 4.5f, 4.3f, 10), brow), 6, 2, TMat::Cavity, 0.9f);
    r.Carve(Intersect(Ellipse({24.6f, 16.6f}, 2.4f, 3.8f, -8), brow), 5, 1.5f, TMat::Cavity, 0.7f);
    r.Carve(Polygon({{21.7f, 19.5f}, {23.6f, 22.3f}, {22, 23.6f}, {20.4f, 22.3f}}), 4, 1, TMat::Cavity, 0.4f);

    r.Carve(Polygon({{16.5f, 26.4f}, {27, 26.3f}, {27, 27.1f}, {16.5f, 27.2f}}), 2.5f, 0.4f, TMat::Cavity, 0.1f);
    // Teeth narrow toward the far side of the face.
    const float gaps[] = {16.6f, 19, 21.3f, 23.3f, 25.1f};
    for (float x : gaps)
        r.Carve(Capsule({x, 24.6f}, {x + 0.1f, 29}, 0.3f), 2, 0.3f);
}

TLighting Lighting()
{
    TLighting l;
    TLook bone;
    bone.Ramp = {Rgb(20, 20, 21), Rgb(76, 77, 80), Rgb(156, 158, 162), Rgb(236, 237, 240)};
    bone.Ambient = 0.2f;
    bone.Diffuse = 0.85f;
    bone.Chrome = 0.15f;
    bone.Specular = 0.35f;
    bone.SpecPower = 18;
    bone.Rim = 0.35f;
    bone.Occlusion = 1.5f;
    TLook cavity;
    cavity.Ramp = {Rgb(12, 12, 12), Rgb(15, 15, 16), Rgb(22, 22, 23), Rgb(34, 34, 36)};
    cavity.Specular = 0;
    cavity.Rim = 0;
    l.Looks = {{TMat::Bone, bone}, {TMat::Cavity, cavity}};
    l.RimColour = Rgb(220, 221, 224);
    return l;
}

}  // namespace

QImage ColumnSkullSheet()
{
    TRelief r(CellWidth, CellHeight, 4);
    Skull(r);
    TFinish finish;
    finish.Outline = qRgb(12, 12, 12);
    finish.Darkest = qRgb(12, 12, 12);
    const QImage picture = Render(r, Lighting(), finish);

    QImage sheet(2 * CellWidth, CellHeight, QImage::Format_RGB32);
    const QRgb black = qRgb(0, 0, 0);
    for (int y = 0; y < CellHeight; ++y)
        for (int x = 0; x < CellWidth; ++x) {
            const QRgb p = picture.pixel(x, y);
            sheet.setPixel(x, y, p);
            sheet.setPixel(CellWidth + x, y, p == black ? qRgb(255, 255, 255) : black);
        }
    return sheet;
}

QImage MirroredSheet(const QImage& sheet)
{
    return sheet.mirrored(true, false);
}

}  // namespace tavrix::art::monsters
