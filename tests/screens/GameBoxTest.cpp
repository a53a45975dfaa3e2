// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The play field's box: what it hands to the screen, and that it shows the presented picture as
// it stands, not a copy taken earlier.

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include "screens/GameBox.h"
#include "screens/Panel.h"

namespace tavrix::screens {

namespace {

constexpr QRgb Blue = 0xff0000ff;
constexpr QRgb Red = 0xffff0000;

QRgb ShownAt(TGameBox& box, QPoint at)
{
    return box.grab().toImage().pixel(at);
}

// Counts the paint events of a widget.
class TPaintCounter : public QObject {
public:
    explicit TPaintCounter(QWidget& widget) { widget.installEventFilter(this); }
    int Paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++Paints;
        return false;
    }
};

}  // namespace

TEST(TGameBoxTest, PresentsTheWholePictureFirstThenOnlyWhatChanged)
{
    TGameBox box(nullptr);
    box.resize(80, 60);
    box.show();
    QImage picture(80, 60, QImage::Format_RGB32);
    picture.fill(Blue);
    box.Present(picture, QRegion(0, 0, 4, 4));
    EXPECT_EQ(box.PresentedPixels(), 80 * 60);  // the first picture goes whole
    EXPECT_EQ(ShownAt(box, {70, 50}), Blue);

    picture.setPixel(10, 10, Red);
    box.Present(picture, QRegion(8, 8, 4, 4) + QRect(40, 40, 2, 3) + QRect(78, 58, 10, 10));
    EXPECT_EQ(box.PresentedPixels(), 80 * 60 + 16 + 6 + 4);  // the changes, cut to the picture
    EXPECT_EQ(box.Presents(), 2);
    EXPECT_EQ(ShownAt(box, {10, 10}), Red);

    box.Clear();
    EXPECT_TRUE(box.Shown().isNull());
    box.Present(picture, QRegion());
    EXPECT_EQ(box.PresentedPixels(), 2 * 80 * 60 + 16 + 6 + 4);  // whole again after a clear
}

TEST(TGameBoxTest, ShowsThePresentedPictureItselfNotACopy)
{
    TGameBox box(nullptr);
    box.resize(20, 20);
    box.show();
    QImage picture(20, 20, QImage::Format_RGB32);
    picture.fill(Blue);
    box.Present(picture, QRegion());
    picture.setPixel(5, 5, Red);
    // Whatever repaints the box (an expose, a banner hidden over it) shows the picture as it is.
    EXPECT_EQ(ShownAt(box, {5, 5}), Red);
    EXPECT_EQ(&box.Shown(), &picture);
}

// In a shown window a present goes straight into the window's backing store, under the panels
// that lie over the box, without a paint event; the scaled box shows the picture sharply scaled.
TEST(TGameBoxTest, PresentsStraightIntoTheWindowUnderItsPanels)
{
    constexpr QRgb Olive = 0xff808000;
    for (const QSize boxSize : {QSize(80, 60), QSize(160, 120)}) {
        QWidget window;
        window.resize(200, 150);
        TGameBox box(&window);
        box.setGeometry(QRect(QPoint(20, 10), boxSize));
        TPanel panel(&window, {QColor(Olive)});
        panel.setGeometry(30, 20, 10, 10);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        QImage picture(80, 60, QImage::Format_RGB32);
        picture.fill(Blue);
        box.Present(picture, QRegion());
        QCoreApplication::processEvents();

        const TPaintCounter paints(box);
        picture.fill(Red);
        box.Present(picture, QRegion(picture.rect()));
        EXPECT_EQ(paints.Paints, 0);
        const QImage shown = QGuiApplication::primaryScreen()
                                 ->grabWindow(window.winId(), 0, 0, 200, 150)
                                 .toImage()
                                 .convertToFormat(QImage::Format_RGB32);
        const QRect onWindow(QPoint(20, 10), boxSize);
        for (int y = 0; y < 150; ++y)
            for (int x = 0; x < 200; ++x) {
                if (!onWindow.contains(x, y))
                    continue;
                const QRgb expected = QRect(30, 20, 10, 10).contains(x, y) ? Olive : Red;
                ASSERT_EQ(shown.pixel(x, y), expected) << x << "," << y << " in a box of " << boxSize.width();
            }
    }
}

}  // namespace tavrix::screens
