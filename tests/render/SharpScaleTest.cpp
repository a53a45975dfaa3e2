// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

#include "render/SharpScale.h"

namespace tavrix::render {

namespace {

QImage RandomPicture(QSize size, unsigned seed)
{
    std::mt19937 random(seed);
    QImage picture(size, QImage::Format_RGB32);
    // A few colours in patches, as pixel art has them, so flat runs and edges both occur.
    const QRgb colours[] = {qRgb(0, 0, 0), qRgb(255, 0, 0), qRgb(255, 255, 0), qRgb(0, 128, 255), qRgb(255, 255, 255)};
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            picture.setPixel(x, y, colours[random() % std::size(colours)]);
    return picture;
}

QImage Scaled(const QImage& picture, QSize size)
{
    QImage scaled(size, picture.format());
    scaled.fill(qRgb(1, 2, 3));
    TSharpScale(picture.size(), size).Draw(picture, scaled, scaled.rect());
    return scaled;
}

// Source pixels covered by output pixel `o` of `target` along an axis of `source` pixels, with
// the share of each.
std::vector<std::pair<int, double>> Coverage(int o, int source, int target)
{
    const double from = double(o) * source / target;
    const double to = double(o + 1) * source / target;
    std::vector<std::pair<int, double>> shares;
    for (int i = int(std::floor(from)); i < to && i < source; ++i) {
        const double share = (std::min(to, i + 1.0) - std::max(from, double(i))) / (to - from);
        if (share > 1e-9)
            shares.push_back({i, share});
    }
    return shares;
}

int Channel(QRgb colour, int channel)
{
    return (colour >> (8 * channel)) & 0xff;
}

}  // namespace

TEST(SharpScale, WholeScalesMakeExactBlocks)
{
    const QImage picture = RandomPicture({7, 5}, 1);
    const QSize factors[] = {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {2, 3}};
    for (QSize k : factors) {
        const QImage scaled = Scaled(picture, QSize(7 * k.width(), 5 * k.height()));
        for (int y = 0; y < scaled.height(); ++y)
            for (int x = 0; x < scaled.width(); ++x)
                ASSERT_EQ(scaled.pixel(x, y), picture.pixel(x / k.width(), y / k.height()))
                    << k.width() << "x" << k.height() << " at " << x << "," << y;
    }
}

TEST(SharpScale, OtherScalesMixOnlyWhereAPixelStraddlesTwoBlocksAndByTheirShares)
{
    const QImage picture = RandomPicture({13, 9}, 2);
    const QSize targets[] = {{19, 13}, {23, 16}, {31, 22}, {47, 32}, {20, 23}};
    for (QSize target : targets) {
        const QImage scaled = Scaled(picture, target);
        for (int y = 0; y < target.height(); ++y) {
            const auto down = Coverage(y, 9, target.height());
            for (int x = 0; x < target.width(); ++x) {
                const auto across = Coverage(x, 13, target.width());
                const QRgb shown = scaled.pixel(x, y);
                if (down.size() == 1 && across.size() == 1) {
                    ASSERT_EQ(shown, picture.pixel(across[0].first, down[0].first)) << x << "," << y;
                    continue;
                }
                for (int channel = 0; channel < 4; ++channel) {
                    double expected = 0;
                    for (auto [row, rowShare] : down)
                        for (auto [col, colShare] : across)
                            expected += rowShare * colShare * Channel(picture.pixel(col, row), channel);
                    ASSERT_NEAR(Channel(shown, channel), expected, 2.0)
                        << target.width() << "x" << target.height() << " at " << x << "," << y;
                }
            }
        }
    }
}

TEST(SharpScale, RedrawingWhatAChangeReachesGivesTheWholePicture)
{
    const QSize source(40, 30);
    const QSize targets[] = {{80, 60}, {72, 54}, {144, 108}, {32, 24}};
    const QRect changes[] = {{10, 10, 5, 4}, {0, 0, 3, 3}, {37, 27, 3, 3}, {20, 15, 1, 1}, {-5, 12, 50, 2}};
    for (QSize target : targets) {
        for (const QRect& change : changes) {
            QImage picture = RandomPicture(source, 3);
            QImage shown = Scaled(picture, target);
            const QImage fresh = RandomPicture(source, 4);
            const QRect inside = change & picture.rect();
            for (int y = inside.top(); y <= inside.bottom(); ++y)
                for (int x = inside.left(); x <= inside.right(); ++x)
                    picture.setPixel(x, y, fresh.pixel(x, y));
            TSharpScale scale(source, target);
            const QRect reach = scale.Reach(change);
            scale.Draw(picture, shown, reach);
            const QImage whole = Scaled(picture, target);
            ASSERT_EQ(shown, whole) << target.width() << " " << change.x() << "," << change.y();
            // The same part drawn on its own into a picture of its size.
            QImage piece(reach.size(), QImage::Format_RGB32);
            scale.Draw(picture, piece, reach, {0, 0});
            EXPECT_EQ(piece, whole.copy(reach)) << target.width() << " " << change.x() << "," << change.y();
            // A change redraws its own blocks and the pixels on their edges, not more.
            const double kx = double(target.width()) / source.width();
            const double ky = double(target.height()) / source.height();
            EXPECT_LE(reach.width(), std::ceil(inside.width() * kx) + 2);
            EXPECT_LE(reach.height(), std::ceil(inside.height() * ky) + 2);
        }
    }
}

TEST(SharpScale, ShrinkingIsSmoothAndStaysWithinTheNeighbours)
{
    const QImage picture = RandomPicture({20, 15}, 5);
    const QSize targets[] = {{16, 12}, {10, 8}};
    for (QSize target : targets) {
        const QImage scaled = Scaled(picture, target);
        for (int y = 0; y < target.height(); ++y)
            for (int x = 0; x < target.width(); ++x) {
                const double cx = (x + 0.5) * 20 / target.width() - 0.5;
                const double cy = (y + 0.5) * 15 / target.height() - 0.5;
                const int x0 = std::clamp(int(std::floor(cx)), 0, 19), y0 = std::clamp(int(std::floor(cy)), 0, 14);
                for (int channel = 0; channel < 3; ++channel) {
                    int low = 255, high = 0;
                    for (int dy = 0; dy < 2; ++dy)
                        for (int dx = 0; dx < 2; ++dx) {
                            const int c = Channel(picture.pixel(std::min(x0 + dx, 19), std::min(y0 + dy, 14)), channel);
                            low = std::min(low, c);
                            high = std::max(high, c);
                        }
                    ASSERT_GE(Channel(scaled.pixel(x, y), channel), low) << x << "," << y;
                    ASSERT_LE(Channel(scaled.pixel(x, y), channel), high) << x << "," << y;
                }
            }
    }
    QImage flat(20, 15, QImage::Format_RGB32);
    flat.fill(qRgb(10, 200, 30));
    EXPECT_EQ(Scaled(flat, {16, 12}).pixel(7, 5), qRgb(10, 200, 30));
}

TEST(SharpScaled, KeepsWhatIsTransparent)
{
    QImage keyed(4, 1, QImage::Format_ARGB32);
    keyed.fill(Qt::transparent);
    keyed.setPixel(1, 0, qRgb(255, 0, 0));
    keyed.setPixel(2, 0, qRgb(255, 0, 0));
    const QImage doubled = SharpScaled(keyed, {8, 2});
    for (int x = 0; x < 8; ++x)
        EXPECT_EQ(qAlpha(doubled.pixel(x, 1)), x >= 2 && x < 6 ? 255 : 0) << x;
    // Half of output pixel 1 lies on the first, transparent, picture pixel.
    const QImage oneAndHalf = SharpScaled(keyed, {6, 1});
    const QRgb edge = oneAndHalf.pixel(1, 0);
    EXPECT_NEAR(qAlpha(edge), 128, 2);
    EXPECT_NEAR(qRed(qUnpremultiply(edge)), 255, 2);
    EXPECT_EQ(qAlpha(oneAndHalf.pixel(0, 0)), 0);
}

}  // namespace tavrix::render
