// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A supersampled height field with a material per sample: figures are
// modelled as raised and carved shapes, then lit as one surface.
#pragma once

#include "Shapes.h"

#include <cstdint>
#include <vector>

namespace tavrix::art::monsters {
enum class TMat : std::uint8_t { None, Metal, Bone, Steel, Horn, Cavity, Eye, Tooth };

enum class TProfile { Dome, Cone };

struct TCell {
    float Height = 0;
    TMat Mat = TMat::None;
    float Glow = 0;  // light of its own, 0..1
    float Tone = 0;  // darkening of the surface colour, 0..1
};

class TRelief {
public:
    TRelief(int width, int height, int supersample);

    int Width() const { return PixelWidth; }
    int Height() const { return PixelHeight; }
    int Supersample() const { return Ss; }
    int SamplesWide() const { return PixelWidth * Ss; }
    int SamplesHigh() const { return PixelHeight * Ss; }
    const TCell& At(int sx, int sy) const { return Cells[Index(sx, sy)]; }
    TCell& At(int sx, int sy) { return Cells[Index(sx, sy)]; }
    TV2 Position(int sx, int sy) const;
    // Draws the figure scaled about a fixed point, so a design can be fitted
    // to its frame without moving every coordinate.
    void SetView(TV2 fixedPoint, float scale);

    // A new part: wherever it stands higher than what is there, it wins.
    void Raise(const TSdf& shape, TMat mat, float base, float amp, float falloff, TProfile profile = TProfile::Dome);
    // A round tube, optionally with rings along it (ridged horns).
    void RaiseTube(const TTube& tube, TMat mat, float base, float scale, float rings = 0, float ringDepth = 0);
    // Adds relief on top of existing parts only.
    void Bump(const TSdf& shape, float amp, float falloff, TProfile profile = TProfile::Dome);
    // Sinks existing parts; samples deeper than inset inside the shape take mat.
    void Carve(const TSdf& shape, float depth, float falloff, TMat mat = TMat::None, float inset = 0);
    void Paint(const TSdf& shape, TMat mat);
    void Shade(const TSdf& shape, float tone, float falloff);
    void Glow(const TSdf& shape, float strength, float radius);
    // Fine noise in the height, for worn metal or bone.
    void Grain(std::uint32_t seed, float amp, TMat only);

private:
    std::size_t Index(int sx, int sy) const { return static_cast<std::size_t>(sy) * SamplesWide() + sx; }
    template <class F>
    void Each(F f);

    int PixelWidth;
    int PixelHeight;
    int Ss;
    TV2 Fixed;
    float Scale = 1;
    std::vector<TCell> Cells;
};

float ProfileAt(TProfile profile, float depth, float falloff);

}  // namespace tavrix::art::monsters
