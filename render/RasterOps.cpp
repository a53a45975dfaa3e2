// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "render/RasterOps.h"

#include <algorithm>
#include <cstring>

namespace tavrix::render {

namespace {

template <typename Combine>
void CombineRows(QImage& dst, QPoint to, const QImage& src, QPoint from, QSize size, Combine combine)
{
    // Row pointers by stride: scanLine() would check for sharing on every row.
    const qsizetype dstStride = dst.bytesPerLine();
    const qsizetype srcStride = src.bytesPerLine();
    uchar* d = dst.bits() + to.y() * dstStride + to.x() * sizeof(QRgb);
    const uchar* s = src.constBits() + from.y() * srcStride + from.x() * sizeof(QRgb);
    for (int y = 0; y < size.height(); ++y) {
        combine(reinterpret_cast<QRgb*>(d), reinterpret_cast<const QRgb*>(s), size.width());
        d += dstStride;
        s += srcStride;
    }
}

}  // namespace

void Blit(QImage& dst, QPoint to, const QImage& src, const QRect& from, TCopyMode mode)
{
    // Clip the source to its picture, then the destination to its own, keeping them aligned.
    QRect source = from.intersected(src.rect());
    QPoint target = to + (source.topLeft() - from.topLeft());
    const QRect placed = QRect(target, source.size()).intersected(dst.rect());
    if (placed.isEmpty())
        return;
    source = QRect(source.topLeft() + (placed.topLeft() - target), placed.size());
    target = placed.topLeft();

    switch (mode) {
    case TCopyMode::SrcCopy:
        CombineRows(dst, target, src, source.topLeft(), source.size(),
                    [](QRgb* d, const QRgb* s, int n) { std::memcpy(d, s, n * sizeof(QRgb)); });
        break;
    case TCopyMode::SrcAnd:
        CombineRows(dst, target, src, source.topLeft(), source.size(), [](QRgb* d, const QRgb* s, int n) {
            for (int i = 0; i < n; ++i)
                d[i] &= s[i];
        });
        break;
    case TCopyMode::SrcPaint:
        CombineRows(dst, target, src, source.topLeft(), source.size(), [](QRgb* d, const QRgb* s, int n) {
            for (int i = 0; i < n; ++i)
                d[i] |= s[i];
        });
        break;
    }
}

void FillArea(QImage& dst, const QRect& area, QRgb colour)
{
    const QRect clipped = area.intersected(dst.rect());
    if (clipped.isEmpty())
        return;
    // One row filled, the others copied from it: copying runs faster than filling.
    const qsizetype stride = dst.bytesPerLine();
    uchar* first = dst.bits() + clipped.top() * stride + clipped.left() * sizeof(QRgb);
    auto* pixels = reinterpret_cast<QRgb*>(first);
    std::fill(pixels, pixels + clipped.width(), colour);
    const size_t rowBytes = clipped.width() * sizeof(QRgb);
    for (int y = 1; y < clipped.height(); ++y)
        std::memcpy(first + y * stride, first, rowBytes);
}

void TileImage(QImage& dst, const QImage& pattern)
{
    if (pattern.isNull())
        return;
    for (int y = 0; y < dst.height(); y += pattern.height())
        for (int x = 0; x < dst.width(); x += pattern.width())
            Blit(dst, {x, y}, pattern, pattern.rect(), TCopyMode::SrcCopy);
}

}  // namespace tavrix::render
