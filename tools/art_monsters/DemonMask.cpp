#include "DemonMask.h"

#include "Shading.h"

namespace tavrix::art::monsters {
namespace {

constexpr float kAxis = 47;  // the face's middle; the spikes take the left side

TSdf both(const TSdf& left) { return unite(left, mirrorX(left, kAxis)); }

void horns(TRelief& r)
{
    const TTube left = bezierTube({33, 31}, {22, 24}, {17, 11}, {23, 0.5f}, 7.5f, 0.6f, 1.6f);
    r.raiseTube(left, TMat::Metal, 2, 0.9f, 7, 0.12f);
    r.raiseTube(mirroredTube(left, kAxis), TMat::Metal, 2, 0.9f, 7, 0.12f);
}

void head(TRelief& r)
{
    const TSdf cranium = ellipse({kAxis, 46}, 26, 24);
    const TSdf jaw = polygon({{23, 52}, {71, 52}, {66, 84}, {kAxis, 104}, {28, 84}});
    r.raise(smoothUnite(cranium, jaw, 8), TMat::Metal, 0, 12, 16);
}

void spikes(TRelief& r)
{
    struct TSpike {
        TV2 root, bend, tip;
        float radius;
    };
    const TSpike list[] = {
        {{28, 38}, {16, 33}, {5, 25}, 5.0f},
        {{25, 50}, {13, 47}, {1, 42}, 5.5f},
        {{24, 62}, {12, 61}, {1, 58}, 5.5f},
        {{26, 74}, {15, 75}, {4, 75}, 5.0f},
        {{31, 86}, {21, 89}, {12, 93}, 4.5f},
    };
    for (const TSpike& s : list)
        r.raiseTube(bezierTube(s.root, lerp(s.root, s.bend, 0.6f), s.bend, s.tip, s.radius, 0.4f, 1.3f), TMat::Metal, 3, 0.8f);
}

void brow(TRelief& r)
{
    r.bump(ellipse({kAxis, 30}, 3.5f, 9), 2.5f, 3);
    r.bump(both(capsule({45, 42}, {30, 34}, 4.5f)), 5, 4);
}

void eyes(TRelief& r)
{
    const TSdf socket = both(polygon({{27, 41}, {36, 42}, {46, 47}, {45, 51}, {36, 51}, {28, 47}}));
    r.carve(socket, 7, 2.5f, TMat::Cavity, 0.9f);
    const TSdf slit = both(polygon({{30, 44.5f}, {37, 45.5f}, {43, 48.6f}, {36, 48.6f}, {31, 46.8f}}));
    r.paint(slit, TMat::Eye);
    r.glow(slit, 0.6f, 1.6f);
}

void nose(TRelief& r)
{
    r.bump(capsule({kAxis, 46}, {kAxis, 61}, 3), 4, 3);
    r.bump(ellipse({kAxis, 63}, 5.5f, 3.2f), 3, 3);
    r.carve(both(ellipse({43.5f, 66}, 2.2f, 1.2f, -30)), 3, 1, TMat::Cavity, 0.3f);
    // Snarl wrinkles across the bridge and folds down to the mouth corners.
    r.carve(capsule({44.5f, 55}, {49.5f, 55}, 0.5f), 1.2f, 0.5f);
    r.carve(capsule({44, 58}, {50, 58}, 0.5f), 1.2f, 0.5f);
    r.carve(both(capsule({41.5f, 64}, {33, 75}, 0.8f)), 2.5f, 0.8f);
}

void cheeks(TRelief& r)
{
    r.carve(both(ellipse({33, 71}, 4.5f, 5, -20)), 3, 5);
}

void tooth(TRelief& r, TV2 root, TV2 tip, float radius)
{
    r.raiseTube(bezierTube(root, lerp(root, tip, 0.33f), lerp(root, tip, 0.66f), tip, radius, 0.2f), TMat::Tooth, 8, 0.8f);
}

void mouth(TRelief& r)
{
    r.bump(ellipse({kAxis, 81}, 19, 11), 3, 4);
    const TSdf open = polygon({{30, 77}, {38, 73.5f}, {kAxis, 75}, {56, 73.5f}, {64, 77}, {58, 87}, {kAxis, 90.5f}, {36, 87}});
    r.carve(open, 9, 2.5f, TMat::Cavity, 0.8f);

    const float incisors[] = {42, 45.3f, 48.7f, 52};
    for (float x : incisors)
        tooth(r, {x, 74.5f}, {x, 78.5f}, 1.5f);
    tooth(r, {38, 73}, {39.5f, 87}, 3.0f);  // upper canines
    tooth(r, {56, 73}, {54.5f, 87}, 3.0f);
    tooth(r, {33.5f, 75.5f}, {34.5f, 80}, 1.6f);
    tooth(r, {60.5f, 75.5f}, {59.5f, 80}, 1.6f);
    tooth(r, {45.5f, 90}, {45.5f, 86}, 1.4f);
    tooth(r, {48.5f, 90}, {48.5f, 86}, 1.4f);
    tooth(r, {42, 89.5f}, {42.5f, 80.5f}, 2.3f);  // lower fangs
    tooth(r, {52, 89.5f}, {51.5f, 80.5f}, 2.3f);
}

void chin(TRelief& r)
{
    r.bump(ellipse({kAxis, 96}, 6, 6), 3, 4);
    r.bump(capsule({kAxis, 92}, {kAxis, 102}, 1.8f), 1.5f, 1.8f);
}

TLighting lighting()
{
    TLighting l;
    TLook metal;
    metal.ramp = {rgb(14, 15, 18), rgb(56, 60, 67), rgb(128, 133, 142), rgb(222, 226, 234)};
    metal.ambient = 0.08f;
    metal.diffuse = 0.9f;
    metal.chrome = 0.45f;
    metal.specular = 0.7f;
    metal.specPower = 28;
    metal.rim = 0.55f;
    metal.occlusion = 2.0f;
    TLook cavity;
    cavity.ramp = {rgb(10, 10, 12), rgb(14, 14, 17), rgb(26, 26, 31), rgb(44, 44, 50)};
    cavity.specular = 0;
    cavity.rim = 0;
    TLook eye;
    eye.ramp = {rgb(230, 240, 255), rgb(245, 250, 255), rgb(255, 255, 255), rgb(255, 255, 255)};
    eye.specular = 0;
    eye.rim = 0;
    TLook tooth;
    tooth.ramp = {rgb(60, 58, 52), rgb(150, 146, 132), rgb(218, 214, 198), rgb(252, 250, 242)};
    tooth.specular = 0.5f;
    tooth.rim = 0.2f;
    l.looks = {{TMat::Metal, metal}, {TMat::Cavity, cavity}, {TMat::Eye, eye}, {TMat::Tooth, tooth}};
    l.glowColour = rgb(250, 252, 255);
    return l;
}

}  // namespace

QImage demonMask()
{
    TRelief r(80, 106, 4);
    head(r);
    spikes(r);
    horns(r);
    brow(r);
    cheeks(r);
    nose(r);
    eyes(r);
    mouth(r);
    chin(r);
    r.grain(0x5EED0001u, 0.08f, TMat::Metal);
    return render(r, lighting(), TFinish{});
}

} // namespace tavrix::art::monsters
