// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PictureFacts.h"

#include <cstdlib>
#include <vector>

namespace tavrix::assets {
QImage LoadAsset(const QString& relativePath)
{
    // A file that cannot be loaded gives a null image, not an error, so callers check isNull() or
    // the size before they read pixels.
    return QImage(QStringLiteral(TAVRIX_ASSET_DIR "/") + relativePath);
}

bool IsBlack(QRgb p)
{
    return qRed(p) == 0 && qGreen(p) == 0 && qBlue(p) == 0;
}

bool IsNeutralGrey(QRgb p, int tolerance)
{
    // Red and blue need their own comparison: with a tolerance of 8, (100, 108, 116) passes both
    // neighbouring pairs but differs by 16 between the ends.
    return std::abs(qRed(p) - qGreen(p)) <= tolerance && std::abs(qGreen(p) - qBlue(p)) <= tolerance &&
           std::abs(qRed(p) - qBlue(p)) <= tolerance;
}

int CountPixels(const QImage& image, const std::function<bool(QRgb)>& test, QRect area)
{
    if (area.isNull())
        area = image.rect();
    int n = 0;
    // right() and bottom() are the last column and row inside the area, hence <=. The area must
    // lie within the image, as pixel() is called without a check.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (test(image.pixel(x, y)))
                ++n;
    return n;
}

// Floods inward from the key pixels on the border, then subtracts those reached from all key
// pixels. Steps go in four directions, so a diagonal gap is no way out: a key pixel in the middle
// of a 3x3 figure counts as 1 even if a corner is key-coloured.
int EnclosedKeyPixels(const QImage& image, QRgb key)
{
    const int w = image.width();
    const int h = image.height();
    std::vector<char> reached(static_cast<std::size_t>(w) * h, 0);
    std::vector<QPoint> todo;
    auto visit = [&](int x, int y) {
        if (x < 0 || y < 0 || x >= w || y >= h)
            return;
        char& r = reached[static_cast<std::size_t>(y) * w + x];
        if (r || (image.pixel(x, y) & 0xFFFFFFu) != (key & 0xFFFFFFu))
            return;
        r = 1;
        todo.push_back({x, y});
    };
    for (int x = 0; x < w; ++x) {
        visit(x, 0);
        visit(x, h - 1);
    }
    for (int y = 0; y < h; ++y) {
        visit(0, y);
        visit(w - 1, y);
    }
    while (!todo.empty()) {
        const QPoint p = todo.back();
        todo.pop_back();
        visit(p.x() + 1, p.y());
        visit(p.x() - 1, p.y());
        visit(p.x(), p.y() + 1);
        visit(p.x(), p.y() - 1);
    }
    const int keyed = CountPixels(image, [key](QRgb p) { return (p & 0xFFFFFFu) == (key & 0xFFFFFFu); });
    int outside = 0;
    for (char r : reached)
        outside += r;
    return keyed - outside;
}

}  // namespace tavrix::assets
