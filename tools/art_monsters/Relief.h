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
    float height = 0;
    TMat mat = TMat::None;
    float glow = 0;  // light of its own, 0..1
    float tone = 0;  // darkening of the surface colour, 0..1
};

class TRelief {
public:
    TRelief(int width, int height, int supersample);

    int width() const { return width_; }
    int height() const { return height_; }
    int supersample() const { return ss_; }
    int samplesWide() const { return width_ * ss_; }
    int samplesHigh() const { return height_ * ss_; }
    const TCell& at(int sx, int sy) const { return cells_[index(sx, sy)]; }
    TCell& at(int sx, int sy) { return cells_[index(sx, sy)]; }
    TV2 position(int sx, int sy) const;
    // Draws the figure scaled about a fixed point, so a design can be fitted
    // to its frame without moving every coordinate.
    void setView(TV2 fixedPoint, float scale);

    // A new part: wherever it stands higher than what is there, it wins.
    void raise(const TSdf& shape, TMat mat, float base, float amp, float falloff, TProfile profile = TProfile::Dome);
    // A round tube, optionally with rings along it (ridged horns).
    void raiseTube(const TTube& tube, TMat mat, float base, float scale, float rings = 0, float ringDepth = 0);
    // Adds relief on top of existing parts only.
    void bump(const TSdf& shape, float amp, float falloff, TProfile profile = TProfile::Dome);
    // Sinks existing parts; samples deeper than inset inside the shape take mat.
    void carve(const TSdf& shape, float depth, float falloff, TMat mat = TMat::None, float inset = 0);
    void paint(const TSdf& shape, TMat mat);
    void shade(const TSdf& shape, float tone, float falloff);
    void glow(const TSdf& shape, float strength, float radius);
    // Fine noise in the height, for worn metal or bone.
    void grain(std::uint32_t seed, float amp, TMat only);

private:
    std::size_t index(int sx, int sy) const { return static_cast<std::size_t>(sy) * samplesWide() + sx; }
    template <class F> void each(F f);

    int width_;
    int height_;
    int ss_;
    TV2 fixed_;
    float scale_ = 1;
    std::vector<TCell> cells_;
};

float profileAt(TProfile profile, float depth, float falloff);

} // namespace tavrix::art::monsters
