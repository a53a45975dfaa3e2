// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What reaches the screen of an X server: the score's digits in the game's informal typeface.

#include <QFile>
#include <QGlyphRun>
#include <QLabel>
#include <QPainter>
#include <QRawFont>
#include <QScreen>

#include <cmath>

#include "tests/screens/WindowsFixture.h"

namespace tavrix::screens {

namespace {

constexpr int InkGrey = 96;

QRect InkBox(const QImage& picture)
{
    QRect box;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (qGray(picture.pixel(x, y)) > InkGrey)
                box |= QRect(x, y, 1, 1);
    return box;
}

// The ink of `text` drawn straight from `face`, white on black, as a label draws it, starting `shift`
// pixels right of a pixel's edge.
QImage Drawn(const QRawFont& face, const QString& text, qreal shift = 0)
{
    const QList<quint32> glyphs = face.glyphIndexesForString(text);
    QList<QPointF> positions;
    QPointF pen(4 + shift, face.ascent() + 4);
    for (const QPointF advance : face.advancesForGlyphIndexes(glyphs)) {
        positions.append(pen);
        pen += advance;
    }
    QGlyphRun run;
    run.setRawFont(face);
    run.setGlyphIndexes(glyphs);
    run.setPositions(positions);
    QImage picture(qCeil(pen.x()) + 8, qCeil(face.ascent() + face.descent()) + 8, QImage::Format_RGB32);
    picture.fill(Qt::black);
    QPainter painter(&picture);
    painter.setPen(Qt::white);
    painter.drawGlyphRun(QPointF(), run);
    return picture;
}

// How far two pictures of text lie apart: the mean grey difference of their inks laid top-left on
// top-left, 0 for the same shapes, around 100 for another typeface.
double InkDistance(const QImage& a, const QImage& b)
{
    const QRect inkA = InkBox(a);
    const QRect inkB = InkBox(b);
    const int width = std::max(inkA.width(), inkB.width());
    const int height = std::max(inkA.height(), inkB.height());
    const auto grey = [](const QImage& picture, const QRect& ink, int x, int y) {
        const QPoint at = ink.topLeft() + QPoint(x, y);
        return ink.contains(at) ? qGray(picture.pixel(at)) : 0;
    };
    double sum = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            sum += std::abs(grey(a, inkA, x, y) - grey(b, inkB, x, y));
    return width * height == 0 ? 255 : sum / (width * height);
}

// The distance of `shown` to `text` drawn from `face` at the best of sixteen sub-pixel starts: a
// centred label may start its text between two pixels.
double DistanceToFace(const QImage& shown, const QRawFont& face, const QString& text)
{
    double best = 255;
    for (int sixteenths = 0; sixteenths < 16; ++sixteenths)
        best = std::min(best, InkDistance(shown, Drawn(face, text, sixteenths / 16.0)));
    return best;
}

QRawFont FaceFromFile(const char* path, int pixelSize)
{
    QFile file(QString::fromUtf8(path));
    return file.open(QIODevice::ReadOnly) ? QRawFont(file.readAll(), pixelSize) : QRawFont();
}

}  // namespace

TEST_F(TWindowsTest, TheScoreShowsTheDigitsOfTheInformalTypefaceOnTheScreen)
{
    const QString digits = QStringLiteral("0123456789");
    Form2->BNameClick();
    Child<QTimer>(Form3, "Tim")->stop();
    QLabel* score = Child<QLabel>(Form3, "LSchet");
    score->setText(digits);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Form3.get()));
    QTest::qWait(300);

    const QPoint topLeft = score->mapToGlobal(QPoint(0, 0));
    const QImage shown = Form3->screen()
                             ->grabWindow(0, topLeft.x(), topLeft.y(), score->width(), score->height())
                             .toImage()
                             .convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(InkBox(shown).isEmpty());

    // The bold Latin cut of the bundled typeface, read from the package itself.
    const QRawFont comicRelief = FaceFromFile(TAVRIX_COMIC_RELIEF_LATIN_BOLD, score->font().pixelSize());
    ASSERT_TRUE(comicRelief.isValid());
    EXPECT_LT(DistanceToFace(shown, comicRelief, digits), 10.0);

    // And not the system's sans-serif, which stood in for the digits when the typeface lacked them.
    QFont sans(QStringLiteral("DejaVu Sans"));
    sans.setPixelSize(score->font().pixelSize());
    sans.setBold(true);
    const QRawFont dejaVu = QRawFont::fromFont(sans);
    if (dejaVu.familyName() == QStringLiteral("DejaVu Sans")) {
        EXPECT_GT(DistanceToFace(shown, dejaVu, digits), 50.0);
    }
}

}  // namespace tavrix::screens
