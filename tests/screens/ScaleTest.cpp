// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QFontInfo>

#include "screens/Scale.h"

namespace tavrix::screens {

TEST(Scale, AtTheDesignSizeEveryMeasureStaysAsDesigned)
{
    const TScale one;
    const QRect rects[] = {{288, 218, 225, 65}, {-80, -60, 800, 600}, {0, 0, 1, 1}};
    for (const QRect& rect : rects)
        EXPECT_EQ(one.Rect(rect), rect);
    EXPECT_EQ(one.LineWidth(4), 4);
    const QFont font = one.Font(TTypeface::ComicSansMs, 23, Bold);
    EXPECT_EQ(font.pixelSize(), 23);
    const QFont plain(QStringLiteral("Liberation Sans"), 9);
    EXPECT_EQ(one.Font(plain), plain);
    QImage picture(3, 2, QImage::Format_RGB32);
    picture.fill(Qt::red);
    EXPECT_EQ(one.Picture(picture).cacheKey(), picture.cacheKey());
}

TEST(Scale, RectsRoundBothEdgesSoThatTouchingControlsStillTouch)
{
    const struct {
        double Factor;
        QRect Pause;  // the pause banner, 225 x 65 at (288, 218)
    } cases[] = {
        {1.8, QRect(QPoint(518, 392), QPoint(922, 508))},
        {2, QRect(576, 436, 450, 130)},
        {3.6, QRect(QPoint(1037, 785), QPoint(1846, 1018))},
        {0.8, QRect(QPoint(230, 174), QPoint(409, 225))},
    };
    for (const auto& c : cases) {
        const TScale scale(c.Factor);
        EXPECT_EQ(scale.Rect({288, 218, 225, 65}), c.Pause) << c.Factor;
        // The score panel's heading and number, one under the other.
        const QRect heading = scale.Rect({0, 0, 129, 32});
        const QRect number = scale.Rect({0, 32, 129, 27});
        EXPECT_EQ(heading.bottom() + 1, number.top()) << c.Factor;
        EXPECT_EQ(heading.width(), number.width()) << c.Factor;
    }
}

TEST(Scale, LinesStayVisibleAndFontsAndPicturesGrow)
{
    const struct {
        double Factor;
        int Bevel;  // of a 4-pixel bevel
        int Hairline;
        int Heading;  // a 23-pixel font
    } cases[] = {{1.8, 7, 2, 41}, {2, 8, 2, 46}, {3.6, 14, 4, 83}, {0.8, 3, 1, 18}, {0.3, 1, 1, 7}};
    for (const auto& c : cases) {
        const TScale scale(c.Factor);
        EXPECT_EQ(scale.LineWidth(4), c.Bevel) << c.Factor;
        EXPECT_EQ(scale.LineWidth(1), c.Hairline) << c.Factor;
        EXPECT_EQ(scale.LineWidth(0), 0) << c.Factor;
        const QFont font = scale.Font(TTypeface::ComicSansMs, 23, Bold | Underline);
        EXPECT_EQ(font.pixelSize(), c.Heading) << c.Factor;
        EXPECT_TRUE(font.bold() && font.underline()) << c.Factor;
    }
    // A control's own font, given in points, grows from its size in pixels.
    const QFont plain(QStringLiteral("Liberation Sans"), 9);
    EXPECT_EQ(TScale(2).Font(plain).pixelSize(), 2 * QFontInfo(plain).pixelSize());
    QImage picture(3, 2, QImage::Format_RGB32);
    picture.fill(Qt::red);
    picture.setPixel(2, 1, qRgb(0, 0, 255));
    const QImage doubled = TScale(2).Picture(picture);
    EXPECT_EQ(doubled.size(), QSize(6, 4));
    EXPECT_EQ(doubled.pixel(4, 2), qRgb(0, 0, 255));
    EXPECT_EQ(doubled.pixel(3, 3), qRgb(255, 0, 0));
}

}  // namespace tavrix::screens
