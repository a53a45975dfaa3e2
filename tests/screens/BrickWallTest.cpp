// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The game window's brick background, painted in bands from the design-size wall, is exactly the
// whole wall tiled at the design size and scaled in one piece.

#include <QImage>
#include <QPixmap>

#include <cmath>

#include <gtest/gtest.h>

#include "render/RasterOps.h"
#include "render/SharpScale.h"
#include "screens/BrickWall.h"
#include "screens/Widgets.h"

namespace tavrix::screens {

namespace {

QImage WholeWall(const QImage& tile, QSize size, double scale)
{
    QImage designed(static_cast<int>(std::ceil(size.width() / scale)),
                    static_cast<int>(std::ceil(size.height() / scale)), QImage::Format_RGB32);
    render::TileImage(designed, tile);
    const QSize shown(static_cast<int>(std::lround(designed.width() * scale)),
                      static_cast<int>(std::lround(designed.height() * scale)));
    const QImage scaled = shown == designed.size() ? designed : render::SharpScaled(designed, shown);
    return scaled.copy(QRect(QPoint(0, 0), size));
}

}  // namespace

TEST(TBrickWallTest, PaintsTheWholeWallScaledInOnePiece)
{
    const QImage tile = ResourcePicture(QStringLiteral(":/menu/Im_Kir.png"));
    const struct {
        QSize Size;
        double Scale;
    } cases[] = {{{800, 600}, 1},     {{1024, 600}, 1},           {{1920, 1080}, 1.8}, {{3840, 2160}, 3.6},
                 {{1366, 768}, 1.28}, {{1000, 700}, 700.0 / 600}, {{640, 480}, 0.8}};
    TBrickWall wall(nullptr, tile);
    for (const auto& c : cases) {
        wall.Cover(c.Size, c.Scale);
        const QImage expected = WholeWall(tile, c.Size, c.Scale);
        EXPECT_EQ(wall.size(), c.Size);
        EXPECT_EQ(wall.grab().toImage().convertToFormat(QImage::Format_RGB32), expected)
            << c.Size.width() << "x" << c.Size.height() << " at " << c.Scale;
        EXPECT_EQ(wall.Picture(), expected);
    }
}

}  // namespace tavrix::screens
