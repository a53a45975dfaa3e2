// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>

#include <cstdlib>

#include "screens/ScaledStyle.h"

namespace tavrix::screens {

TEST(ScaledStyle, ControlsOfAScaledWindowGetMarksAndBarsInProportion)
{
    QWidget window;
    auto* radio = new QRadioButton(QStringLiteral("средняя"), &window);
    auto* bar = new QScrollBar(Qt::Vertical, &window);
    const QStyle* designed = QApplication::style();
    const int mark = designed->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, radio);
    const int extent = designed->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, bar);
    ASSERT_GT(mark, 0);
    ASSERT_GT(extent, 0);

    ApplyScaledStyle(&window, TScale(1));
    EXPECT_EQ(radio->style(), designed);

    ApplyScaledStyle(&window, TScale(2));
    EXPECT_EQ(radio->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, radio), 2 * mark);
    EXPECT_EQ(bar->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, bar), 2 * extent);
    EXPECT_EQ(window.style(), radio->style());
    EXPECT_EQ(bar->sizeHint().width(), 2 * extent);
}

namespace {

// How many pixels wide a button's edge is halfway down: those from its left side on that differ
// from its face.
int LeftOutline(const QImage& picture)
{
    const int y = picture.height() / 2;
    const int face = qGray(picture.pixel(picture.width() / 8, y));
    int width = 0;
    while (width < picture.width() && std::abs(qGray(picture.pixel(width, y)) - face) > 6)
        ++width;
    return width;
}

// How much darker than light grey a vertical scroll bar's top button is: its arrow, by area.
int ArrowInk(const QImage& picture)
{
    int ink = 0;
    for (int y = 0; y < picture.width(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            ink += std::max(0, 200 - qGray(picture.pixel(x, y)));
    return ink;
}

struct TDrawn {
    int Outline;
    int Arrow;
};

TDrawn DrawnAt(double factor)
{
    QWidget window;
    auto* button = new QPushButton(QStringLiteral("старт"), &window);
    auto* bar = new QScrollBar(Qt::Vertical, &window);
    ApplyScaledStyle(&window, TScale(factor));
    button->resize(TScale(factor).Size({82, 25}));
    bar->resize(bar->sizeHint().width(), TScale(factor).Pixels(200));
    return {LeftOutline(button->grab().toImage()), ArrowInk(bar->grab().toImage())};
}

}  // namespace

// Lines of the design drawn one pixel wide stay one pixel at 4K, unless the style grows them.
TEST(ScaledStyle, OutlinesAndArrowsGrowWithTheRest)
{
    const TDrawn designed = DrawnAt(1);
    ASSERT_GE(designed.Outline, 1);
    ASSERT_GT(designed.Arrow, 0);
    const struct {
        double Factor;
        int Lines;
    } cases[] = {{1.2, 1}, {1.8, 2}, {2.4, 2}, {3.6, 4}};
    for (const auto& c : cases) {
        const TDrawn scaled = DrawnAt(c.Factor);
        // Give or take a pixel where the edge's soft inner line meets the face.
        EXPECT_GE(scaled.Outline, designed.Outline * c.Lines) << c.Factor;
        EXPECT_LE(scaled.Outline, (designed.Outline + 1) * c.Lines) << c.Factor;
        // The arrow's area grows with the square of the lines' factor, give or take its edges.
        EXPECT_GE(scaled.Arrow, designed.Arrow * c.Lines * c.Lines * 3 / 5) << c.Factor;
        EXPECT_LE(scaled.Arrow, designed.Arrow * c.Lines * c.Lines * 5 / 4) << c.Factor;
    }
}

}  // namespace tavrix::screens
