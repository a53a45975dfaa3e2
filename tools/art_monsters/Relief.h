// A supersampled height field with a material per sample: figures are
// modelled as raised and carved shapes, then lit as one surface.
#pragma once

#include "Shapes.h"

#include <cstdint>
#include <vector>

namespace tavrix::art::monsters {
enum class Mat : std::uint8_t { None, Metal, Bone, Steel, Horn, Cavity, Eye, Tooth };

enum class Profile { Dome, Cone };

struct Cell {
    float height = 0;
    Mat mat = Mat::None;
    float glow = 0;  // light of its own, 0..1
    float tone = 0;  // darkening of the surface colour, 0..1
};

class Relief {
public:
    Relief(int width, int height, int supersample);

    int width() const { return width_; }
    int height() const { return height_; }
    int supersample() const { return ss_; }
    int samplesWide() const { return width_ * ss_; }
    int samplesHigh() const { return height_ * ss_; }
    const Cell& at(int sx, int sy) const { return cells_[index(sx, sy)]; }
    Cell& at(int sx, int sy) { return cells_[index(sx, sy)]; }
    V2 position(int sx, int sy) const;
    // Draws the figure scaled about a fixed point, so a design can be fitted
    // to its frame without moving every coordinate.
    void setView(V2 fixedPoint, float scale);

    // A new part: wherever it stands higher than what is there, it wins.
    void raise(const Sdf& shape, Mat mat, float base, float amp, float falloff, Profile profile = Profile::Dome);
    // A round tube, optionally with rings along it (ridged horns).
    void raiseTube(const Tube& tube, Mat mat, float base, float scale, float rings = 0, float ringDepth = 0);
    // Adds relief on top of existing parts only.
    void bump(const Sdf& shape, float amp, float falloff, Profile profile = Profile::Dome);
    // Sinks existing parts; samples deeper than inset inside the shape take mat.
    void carve(const Sdf& shape, float depth, float falloff, Mat mat = Mat::None, float inset = 0);
    void paint(const Sdf& shape, Mat mat);
    void shade(const Sdf& shape, float tone, float falloff);
    void glow(const Sdf& shape, float strength, float radius);
    // Fine noise in the height, for worn metal or bone.
    void grain(std::uint32_t seed, float amp, Mat only);

private:
    std::size_t index(int sx, int sy) const { return static_cast<std::size_t>(sy) * samplesWide() + sx; }
    template <class F> void each(F f);

    int width_;
    int height_;
    int ss_;
    V2 fixed_;
    float scale_ = 1;
    std::vector<Cell> cells_;
};

float profileAt(Profile profile, float depth, float falloff);

} // namespace tavrix::art::monsters
