#include "render/RasterOps.h"

#include <algorithm>
#include <cstring>

namespace {

template <typename Combine>
void CombineRows(QImage& dst, QPoint to, const QImage& src, QPoint from, QSize size, Combine combine)
{
    for (int y = 0; y < size.height(); ++y) {
        auto* d = reinterpret_cast<QRgb*>(dst.scanLine(to.y() + y)) + to.x();
        const auto* s = reinterpret_cast<const QRgb*>(src.constScanLine(from.y() + y)) + from.x();
        combine(d, s, size.width());
    }
}

} // namespace

void CopyRect(QImage& dst, QPoint to, const QImage& src, const QRect& from, TCopyMode mode)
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

void FillRect(QImage& dst, const QRect& area, QRgb colour)
{
    const QRect clipped = area.intersected(dst.rect());
    for (int y = clipped.top(); y <= clipped.bottom(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(dst.scanLine(y)) + clipped.left();
        std::fill(row, row + clipped.width(), colour);
    }
}

void TileImage(QImage& dst, const QImage& pattern)
{
    if (pattern.isNull())
        return;
    for (int y = 0; y < dst.height(); y += pattern.height())
        for (int x = 0; x < dst.width(); x += pattern.width())
            CopyRect(dst, {x, y}, pattern, pattern.rect(), TCopyMode::SrcCopy);
}
