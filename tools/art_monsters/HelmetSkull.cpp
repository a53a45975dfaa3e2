#include "HelmetSkull.h"

#include "Shading.h"

#include <cmath>

namespace tavrix::art::monsters {
namespace {

constexpr float kAxis = 38;
constexpr float kScale = 0.92f;  // keeps the chin clear of the splash's lower lettering

TSdf both(const TSdf& left) { return unite(left, mirrorX(left, kAxis)); }

void skull(TRelief& r)
{
    const TSdf cranium = ellipse({kAxis, 40}, 24, 26);
    const TSdf cheeks = polygon({{18, 48}, {58, 48}, {62, 58}, {57, 65}, {52, 70}, {24, 70}, {19, 65}, {14, 58}});
    const TSdf maxilla = polygon({{22.5f, 62}, {53.5f, 62}, {53, 75.5f}, {23, 75.5f}});
    r.raise(smoothUnite(smoothUnite(cranium, cheeks, 3), maxilla, 2), TMat::Bone, 0, 12, 11);
    const TSdf mandible = polygon({{21, 64}, {24, 74}, {52, 74}, {55, 64}, {56.5f, 76}, {53.5f, 83},
                                  {47, 89.5f}, {41, 91}, {35, 91}, {29, 89.5f}, {22.5f, 83}, {19.5f, 76}});
    r.raise(mandible, TMat::Bone, 0, 9, 6);
}

void face(TRelief& r)
{
    r.bump(both(ellipse({21, 59}, 6, 3.5f, -15)), 3, 4);      // cheekbones
    r.carve(both(ellipse({22.5f, 67}, 3.5f, 3.5f)), 3, 3);      // hollows beneath them
    r.carve(both(ellipse({26, 81}, 2.5f, 4, 15)), 1.5f, 2.5f);  // sides of the chin
    const TSdf socket = both(polygon({{18.5f, 47}, {27, 48}, {36, 51}, {35.5f, 57}, {31, 60.5f}, {23, 60}, {18.5f, 55}}));
    r.carve(socket, 9, 3, TMat::Cavity, 1.2f);
    const TSdf nasal = polygon({{kAxis, 56.5f}, {41.5f, 63}, {40, 67}, {kAxis, 65.5f}, {36, 67}, {34.5f, 63}});
    r.carve(nasal, 6, 1.5f, TMat::Cavity, 0.8f);
}

// Teeth are placed on whole pixels of the picture, so every gap between
// them is one clean column and the bite one clean row.
TV2 fromPicture(float x, float y) { return {kAxis + (x - kAxis) / kScale, y / kScale}; }

void teeth(TRelief& r)
{
    const TSdf mouth = polygon({fromPicture(27.5f, 63.5f), fromPicture(48.5f, 63.5f), fromPicture(48, 74), fromPicture(28, 74)});
    r.carve(mouth, 3.5f, 1);
    const TSdf bite = polygon({fromPicture(28, 69), fromPicture(48, 69), fromPicture(48, 70), fromPicture(28, 70)});
    r.carve(bite, 2.5f, 0.3f);
    const float radius = 1.1f / kScale;
    for (int i = 0; i < 7; ++i) {
        const float x = 29.0f + 3.0f * static_cast<float>(i);
        const float edge = std::abs(static_cast<float>(i) - 3.0f);
        const float shorter = 0.3f * edge * edge;  // the row curves away at its ends
        const TSdf upper = capsule(fromPicture(x, 65 + shorter * 0.3f), fromPicture(x, 68 - shorter * 0.2f), radius);
        const TSdf lower = capsule(fromPicture(x, 71), fromPicture(x, 72.6f - shorter * 0.4f), radius);
        r.raise(upper, TMat::Tooth, 9, 2, 0.7f);
        r.raise(lower, TMat::Tooth, 9, 2, 0.7f);
    }
}

void helmet(TRelief& r)
{
    const TSdf dome = ellipse({kAxis, 33}, 27, 24);
    // The brim dips to a point between the eyes: a frown cut in steel.
    const TSdf brow = polygon({{0, 0}, {76, 0}, {76, 47}, {64, 47}, {57, 40}, {47, 43}, {kAxis, 49.5f},
                              {29, 43}, {19, 40}, {12, 47}, {0, 47}});
    const TSdf shell = intersect(dome, brow);
    r.raise(shell, TMat::Steel, 7, 10, 12);
    // The brim throws a shadow on the brow bones below it.
    r.shade(subtract(moved(shell, {0, 3}), shell), 0.45f, 2);
    const TSdf rim = subtract(shell, grow(shell, -3));
    r.raise(rim, TMat::Steel, 16, 2.5f, 1.5f);
    const TV2 rivets[] = {{15, 43}, {21, 39.5f}, {27.5f, 41}, {33.5f, 44}};
    for (TV2 p : rivets)
        r.bump(both(circle(p, 1.1f)), 1.5f, 1.1f);
    r.bump(capsule({kAxis, 10}, {kAxis, 42}, 2.6f), 2.5f, 2.6f);  // crest
    // Plate seams either side of the crest, riveted.
    r.carve(both(polygon({{27.5f, 12}, {28, 12}, {26.5f, 40}, {26, 40}})), 1.5f, 0.6f);
    const TV2 seamRivets[] = {{30, 17}, {29.4f, 24}, {28.8f, 31}};
    for (TV2 p : seamRivets)
        r.bump(both(circle(p, 1.0f)), 1.3f, 1.0f);
}

void spikes(TRelief& r)
{
    // Radial spikes along the top of the dome.
    struct TSpike {
        float angleDeg, tipDistance, radius;
    };
    const TSpike list[] = {{0, 32.5f, 4.6f}, {22, 32.5f, 4.3f}, {44, 31.5f, 4.0f}};
    const TV2 centre{kAxis, 33};
    for (const TSpike& s : list) {
        const float a = s.angleDeg * 3.14159265f / 180.0f;
        const TV2 dir{std::sin(a), -std::cos(a)};
        const TV2 root = centre + dir * 22.0f;
        const TV2 tip = centre + dir * s.tipDistance;
        const TTube t = bezierTube(root, lerp(root, tip, 0.33f), lerp(root, tip, 0.66f), tip, s.radius, 0.3f);
        r.raiseTube(t, TMat::Steel, 9, 0.8f);
        r.raiseTube(mirroredTube(t, kAxis), TMat::Steel, 9, 0.8f);
    }
}

void horns(TRelief& r)
{
    const TTube left = bezierTube({16, 35}, {4, 35}, {0.5f, 21}, {6, 3}, 7.0f, 0.5f, 1.8f);
    r.raiseTube(left, TMat::Horn, 8, 0.9f, 9, 0.1f);
    r.raiseTube(mirroredTube(left, kAxis), TMat::Horn, 8, 0.9f, 9, 0.1f);
}

TLighting lighting()
{
    TLighting l;
    TLook bone;
    bone.ramp = {rgb(84, 82, 78), rgb(172, 169, 161), rgb(232, 230, 222), rgb(255, 255, 252)};
    bone.ambient = 0.45f;
    bone.diffuse = 0.75f;
    bone.specular = 0.25f;
    bone.specPower = 16;
    bone.rim = 0.25f;
    bone.occlusion = 1.5f;
    TLook steel;
    steel.ramp = {rgb(10, 10, 13), rgb(26, 28, 34), rgb(58, 62, 72), rgb(120, 128, 146)};
    steel.ambient = 0.1f;
    steel.chrome = 0.35f;
    steel.specular = 0.8f;
    steel.specPower = 30;
    steel.rim = 0.6f;
    steel.occlusion = 1.5f;
    TLook horn = steel;
    horn.ramp = {rgb(12, 11, 12), rgb(34, 32, 34), rgb(74, 72, 76), rgb(150, 150, 158)};
    TLook cavity;
    cavity.ramp = {rgb(10, 10, 12), rgb(14, 14, 17), rgb(24, 24, 28), rgb(40, 40, 46)};
    cavity.specular = 0;
    cavity.rim = 0;
    TLook tooth = bone;
    tooth.ramp = {rgb(70, 68, 62), rgb(160, 157, 146), rgb(230, 228, 218), rgb(255, 255, 250)};
    l.looks = {{TMat::Bone, bone}, {TMat::Steel, steel}, {TMat::Horn, horn}, {TMat::Cavity, cavity}, {TMat::Tooth, tooth}};
    return l;
}

}  // namespace

QImage helmetSkull()
{
    TRelief r(76, 94, 4);
    r.setView({kAxis, 0}, kScale);
    skull(r);
    face(r);
    teeth(r);
    helmet(r);
    spikes(r);
    horns(r);
    r.grain(0x5EED0002u, 0.12f, TMat::Bone);
    r.grain(0x5EED0003u, 0.04f, TMat::Steel);
    return render(r, lighting(), TFinish{});
}

} // namespace tavrix::art::monsters
