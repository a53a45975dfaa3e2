// The play field's box: what it hands to the screen, and that it shows the presented picture as
// it stands, not a copy taken earlier.

#include <QImage>
#include <QPixmap>

#include <gtest/gtest.h>

#include "screens/GameBox.h"

namespace tavrix::screens {

namespace {

constexpr QRgb Blue = 0xff0000ff;
constexpr QRgb Red = 0xffff0000;

QRgb ShownAt(TGameBox& box, QPoint at)
{
    return box.grab().toImage().pixel(at);
}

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

}  // namespace tavrix::screens
