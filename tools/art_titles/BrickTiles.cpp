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

QImage DrawIcon()
{
    return Bricks(32, qRgb(255, 0, 0), {2, 10, 18, 26},
                  {{0, 1, {4, 20}}, {3, 9, {11, 27}}, {11, 17, {4, 20}}, {19, 25, {11, 27}}, {27, 31, {4, 20}}});
}

}  // namespace tavrix::art::titles
