// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Pictures.h"

#include <algorithm>
#include <initializer_list>

namespace tavrix::art::titles {

namespace {

struct TCourse {
    int FirstRow, LastRow;
    std::initializer_list<int> Joints;  // columns of the vertical mortar
};

QImage Bricks(int size, QRgb brick, std::initializer_list<int> bedJoints, std::initializer_list<TCourse> courses)
{
    const QRgb mortar = qRgb(0, 0, 0);
    QImage img(size, size, QImage::Format_RGB32);
    img.fill(brick);
    for (int row : bedJoints)
        for (int x = 0; x < size; ++x)
            img.setPixel(x, row, mortar);
    for (const TCourse& c : courses)
        for (int y = c.FirstRow; y <= c.LastRow; ++y)
            for (int col : c.Joints)
                img.setPixel(col, y, mortar);
    return img;
}

}  // namespace

QImage DrawBrickTile()
{
    return Bricks(14, qRgb(160, 0, 0), {2, 9}, {{0, 1, {2}}, {3, 8, {9}}, {10, 13, {2}}});
}

// The icon's 32-pixel design at any size: each joint keeps its place in proportion and a
// thickness of whole pixels, so that every size is drawn crisp instead of resampled.
QImage DrawIcon(int size)
{
    const auto at = [size](int designPixel) { return (designPixel * size + 16) / 32; };
    const int joint = std::max(1, at(1));
    QImage img(size, size, QImage::Format_RGB32);
    img.fill(qRgb(255, 0, 0));
    const auto mortar = [&](int left, int top, int width, int height) {
        for (int y = top; y < std::min(size, top + height); ++y)
            for (int x = left; x < std::min(size, left + width); ++x)
                img.setPixel(x, y, qRgb(0, 0, 0));
    };
    // Five courses around the four bed joints, their head joints alternating as in a running bond.
    constexpr int Beds[] = {2, 10, 18, 26};
    constexpr int Heads[2][2] = {{4, 20}, {11, 27}};
    for (int course = 0; course < 5; ++course) {
        const int top = course == 0 ? 0 : at(Beds[course - 1]) + joint;
        const int bottom = course == 4 ? size : at(Beds[course]);
        for (int head : Heads[course % 2])
            mortar(at(head), top, joint, bottom - top);
    }
    for (int bed : Beds)
        mortar(0, at(bed), size, joint);
    return img;
}

}  // namespace tavrix::art::titles
