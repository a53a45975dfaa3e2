#include "ColumnSkull.h"

#include "Shading.h"

namespace tavrix::art::monsters {
namespace {

constexpr int kCellWidth = 30;
constexpr int kCellHeight = 34;

// A skull turned three-quarters to the right: the near socket wide, the far
// one foreshortened at the edge of the face.
void skull(TRelief& r)
{
    const TSdf cranium = ellipse({14.5f, 13}, 12, 11);
    const TSdf face = polygon({{9, 14}, {26, 12}, {27.8f, 18}, {26.5f, 24.5f}, {17, 25.5f}, {9, 22}});
    r.raise(smoothUnite(cranium, face, 3), TMat::Bone, 0, 8, 8);
    const TSdf jaw = polygon({{12, 22}, {26.5f, 23.5f}, {25.8f, 28.5f}, {21.5f, 31.3f}, {15.5f, 31}, {12, 27}});
    r.raise(jaw, TMat::Bone, 0, 7, 5);

    r.carve(ellipse({8.5f, 18}, 2.5f, 3.5f), 1.5f, 3);                 // temple
    // Sockets cut flat along the top read as a frown rather than a stare.
    const TSdf brow = polygon({{0, 16}, {30, 13.2f}, {30, 34}, {0, 34}});
    r.carve(intersect(ellipse({17, 16.7f}, 4.5f, 4.3f, 10), brow), 6, 2, TMat::Cavity, 0.9f);
    r.carve(intersect(ellipse({24.6f, 16.6f}, 2.4f, 3.8f, -8), brow), 5, 1.5f, TMat::Cavity, 0.7f);
    r.carve(polygon({{21.7f, 19.5f}, {23.6f, 22.3f}, {22, 23.6f}, {20.4f, 22.3f}}), 4, 1, TMat::Cavity, 0.4f);

    r.carve(polygon({{16.5f, 26.4f}, {27, 26.3f}, {27, 27.1f}, {16.5f, 27.2f}}), 2.5f, 0.4f, TMat::Cavity, 0.1f);
    // Teeth narrow toward the far side of the face.
    const float gaps[] = {16.6f, 19, 21.3f, 23.3f, 25.1f};
    for (float x : gaps)
        r.carve(capsule({x, 24.6f}, {x + 0.1f, 29}, 0.3f), 2, 0.3f);
}

TLighting lighting()
{
    TLighting l;
    TLook bone;
    bone.ramp = {rgb(20, 20, 21), rgb(76, 77, 80), rgb(156, 158, 162), rgb(236, 237, 240)};
    bone.ambient = 0.2f;
    bone.diffuse = 0.85f;
    bone.chrome = 0.15f;
    bone.specular = 0.35f;
    bone.specPower = 18;
    bone.rim = 0.35f;
    bone.occlusion = 1.5f;
    TLook cavity;
    cavity.ramp = {rgb(12, 12, 12), rgb(15, 15, 16), rgb(22, 22, 23), rgb(34, 34, 36)};
    cavity.specular = 0;
    cavity.rim = 0;
    l.looks = {{TMat::Bone, bone}, {TMat::Cavity, cavity}};
    l.rimColour = rgb(220, 221, 224);
    return l;
}

}  // namespace

QImage columnSkullSheet()
{
    TRelief r(kCellWidth, kCellHeight, 4);
    skull(r);
    TFinish finish;
    finish.outline = qRgb(12, 12, 12);
    finish.darkest = qRgb(12, 12, 12);
    const QImage picture = render(r, lighting(), finish);

    QImage sheet(2 * kCellWidth, kCellHeight, QImage::Format_RGB32);
    const QRgb black = qRgb(0, 0, 0);
    for (int y = 0; y < kCellHeight; ++y)
        for (int x = 0; x < kCellWidth; ++x) {
            const QRgb p = picture.pixel(x, y);
            sheet.setPixel(x, y, p);
            sheet.setPixel(kCellWidth + x, y, p == black ? qRgb(255, 255, 255) : black);
        }
    return sheet;
}

QImage mirroredSheet(const QImage& sheet)
{
    return sheet.mirrored(true, false);
}

} // namespace tavrix::art::monsters
