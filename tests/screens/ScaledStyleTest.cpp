#include <gtest/gtest.h>

#include <QApplication>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>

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

}  // namespace tavrix::screens
