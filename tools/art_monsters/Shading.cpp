#include "Shading.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace tavrix::art::monsters {
TRgb mix(TRgb a, TRgb b, float t)
{
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

TRgb rgb(int r, int g, int b)
{
    return {static_cast<float>(r), static_cast<float>(g), static_cast<float>(b)};
}

namespace {

struct TV3 {
    float x, y, z;
};

TV3 normalised(TV3 v)
{
    const float l = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    return {v.x / l, v.y / l, v.z / l};
}

float dot3(TV3 a, TV3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

TRgb rampAt(const std::array<TRgb, 4>& ramp, float t)
{
    t = std::clamp(t, 0.0f, 1.0f) * 3.0f;
    const int i = std::min(static_cast<int>(t), 2);
    return mix(ramp[i], ramp[i + 1], t - static_cast<float>(i));
}

float smooth(float e0, float e1, float x)
{
    const float t = std::clamp((x - e0) / (e1 - e0), 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

// Mean height around each sample over the figure only; a sample below its
// neighbourhood sits in a crevice.
std::vector<float> neighbourhoodMean(const TRelief& relief, int radius)
{
    const int w = relief.samplesWide();
    const int h = relief.samplesHigh();
    std::vector<double> sum(static_cast<std::size_t>(w + 1) * (h + 1), 0.0);
    std::vector<double> cnt(sum.size(), 0.0);
    auto idx = [w](int x, int y) { return static_cast<std::size_t>(y) * (w + 1) + x; };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const TCell& c = relief.at(x, y);
            const bool in = c.mat != TMat::None;
            sum[idx(x + 1, y + 1)] = (in ? c.height : 0.0) + sum[idx(x, y + 1)] + sum[idx(x + 1, y)] - sum[idx(x, y)];
            cnt[idx(x + 1, y + 1)] = (in ? 1.0 : 0.0) + cnt[idx(x, y + 1)] + cnt[idx(x + 1, y)] - cnt[idx(x, y)];
        }
    std::vector<float> mean(static_cast<std::size_t>(w) * h, 0.0f);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int x0 = std::max(0, x - radius), x1 = std::min(w, x + radius + 1);
            const int y0 = std::max(0, y - radius), y1 = std::min(h, y + radius + 1);
            const double s = sum[idx(x1, y1)] - sum[idx(x0, y1)] - sum[idx(x1, y0)] + sum[idx(x0, y0)];
            const double n = cnt[idx(x1, y1)] - cnt[idx(x0, y1)] - cnt[idx(x1, y0)] + cnt[idx(x0, y0)];
            mean[static_cast<std::size_t>(y) * w + x] = n > 0 ? static_cast<float>(s / n) : 0.0f;
        }
    return mean;
}

class TShader {
public:
    TShader(const TRelief& relief, const TLighting& lighting)
        : relief_(relief), lighting_(lighting), mean_(neighbourhoodMean(relief, 2 * relief.supersample()))
    {
    }

    TRgb sample(int sx, int sy) const
    {
        const TCell& c = relief_.at(sx, sy);
        const TLook& look = lighting_.looks.at(c.mat);
        const TV3 n = normal(sx, sy);
        const float occlusion = occlusionAt(sx, sy, look);
        TRgb col = rampAt(look.ramp, brightness(n, look) * occlusion);
        col = withHighlights(col, n, look, occlusion);
        col = mix(col, rgb(0, 0, 0), c.tone);
        return mix(col, lighting_.glowColour, std::clamp(c.glow, 0.0f, 1.0f));
    }

private:
    // Key light from the upper left and in front; a cool back light from the right.
    const TV3 key_ = normalised({-0.55f, -0.7f, 0.6f});
    const TV3 half_ = normalised({key_.x, key_.y, key_.z + 1.0f});
    const TV3 back_ = normalised({0.85f, 0.15f, 0.35f});

    float occlusionAt(int sx, int sy, const TLook& look) const
    {
        const float crevice = mean_[static_cast<std::size_t>(sy) * relief_.samplesWide() + sx] - relief_.at(sx, sy).height;
        return std::clamp(1.0f - look.occlusion * 0.12f * std::max(0.0f, crevice), 0.25f, 1.0f);
    }

    float brightness(TV3 n, const TLook& look) const
    {
        const float diffuse = look.ambient + look.diffuse * std::max(0.0f, dot3(n, key_));
        // The reflected view ray: upward means bright sky, just below the
        // horizon a dark band, the ground a dim grey. That is what reads as chrome.
        const float ry = 2 * n.z * n.y;
        const float sky = 1.0f - smooth(-0.55f, 0.05f, ry);
        const float env = 0.25f + 0.75f * sky - 0.35f * (smooth(-0.05f, 0.15f, ry) - smooth(0.25f, 0.6f, ry));
        return diffuse * (1 - look.chrome) + env * look.chrome;
    }

    TRgb withHighlights(TRgb col, TV3 n, const TLook& look, float occlusion) const
    {
        const float specular = look.specular * std::pow(std::max(0.0f, dot3(n, half_)), look.specPower) * occlusion;
        const float rim = look.rim * std::pow(1.0f - std::max(0.0f, n.z), 1.5f) * std::max(0.0f, dot3(n, back_));
        col = mix(col, rgb(255, 255, 255), std::min(1.0f, specular));
        return mix(col, lighting_.rimColour, std::min(1.0f, rim));
    }

    float heightAt(int sx, int sy, float fallback) const
    {
        if (sx < 0 || sy < 0 || sx >= relief_.samplesWide() || sy >= relief_.samplesHigh())
            return fallback;
        const TCell& c = relief_.at(sx, sy);
        return c.mat == TMat::None ? fallback : c.height;
    }

    TV3 normal(int sx, int sy) const
    {
        const float h = relief_.at(sx, sy).height;
        const float step = 2.0f / static_cast<float>(relief_.supersample());
        const float gx = (heightAt(sx + 1, sy, h) - heightAt(sx - 1, sy, h)) / step;
        const float gy = (heightAt(sx, sy + 1, h) - heightAt(sx, sy - 1, h)) / step;
        const float k = lighting_.bumpScale;
        return normalised({-gx * k, -gy * k, 1.0f});
    }

    const TRelief& relief_;
    const TLighting& lighting_;
    std::vector<float> mean_;
};

int channel(float v) { return std::clamp(static_cast<int>(std::lround(v)), 0, 255); }

// Coverage decides in or out; the colour is the mean of the inside samples
// only, so nothing blends toward the key.
std::optional<QRgb> resolvePixel(const TRelief& relief, const TShader& shader, int x, int y, QRgb darkest)
{
    const int ss = relief.supersample();
    TRgb sum;
    int inside = 0;
    for (int j = 0; j < ss; ++j)
        for (int i = 0; i < ss; ++i) {
            const int sx = x * ss + i;
            const int sy = y * ss + j;
            if (relief.at(sx, sy).mat == TMat::None)
                continue;
            const TRgb c = shader.sample(sx, sy);
            sum = {sum.r + c.r, sum.g + c.g, sum.b + c.b};
            ++inside;
        }
    if (inside * 2 < ss * ss)
        return std::nullopt;
    const float n = static_cast<float>(inside);
    const QRgb px = qRgb(channel(sum.r / n), channel(sum.g / n), channel(sum.b / n));
    if (qRed(px) <= qRed(darkest) && qGreen(px) <= qGreen(darkest) && qBlue(px) <= qBlue(darkest))
        return darkest;
    return px;
}

// A one-pixel ring around the figure, so it stays crisp on any background.
void drawOutline(QImage& image, const std::vector<bool>& figure, QRgb outline)
{
    const int w = image.width();
    const int h = image.height();
    auto isFigure = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < w && y < h && figure[static_cast<std::size_t>(y) * w + x];
    };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (!isFigure(x, y) && (isFigure(x - 1, y) || isFigure(x + 1, y) || isFigure(x, y - 1) || isFigure(x, y + 1)))
                image.setPixel(x, y, outline);
}

}  // namespace

QImage render(const TRelief& relief, const TLighting& lighting, const TFinish& finish)
{
    const TShader shader(relief, lighting);
    QImage image(relief.width(), relief.height(), QImage::Format_RGB32);
    image.fill(finish.key);
    std::vector<bool> figure(static_cast<std::size_t>(relief.width()) * relief.height(), false);
    for (int y = 0; y < relief.height(); ++y)
        for (int x = 0; x < relief.width(); ++x)
            if (const auto px = resolvePixel(relief, shader, x, y, finish.darkest)) {
                image.setPixel(x, y, *px);
                figure[static_cast<std::size_t>(y) * relief.width() + x] = true;
            }
    drawOutline(image, figure, finish.outline);
    return image;
}

} // namespace tavrix::art::monsters
