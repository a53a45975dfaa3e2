// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "render/SharpScale.h"

#include <algorithm>

namespace tavrix::render {

namespace {

// Scales 32-bit pictures by mixing at most two neighbouring source pixels along each axis. The
// constructor works out one tap for each output column and row; drawing and Reach read the same
// taps, so the area reported matches what drawing uses. Draw and DrawTiled differ in the row
// scaler they give DrawRows, which scales source rows across into Upper and Lower and then mixes
// these two down. The buffers belong to the object, so it can serve only one drawing at a time.
constexpr int Whole = 256;

// `weight`/256 of `a` and the rest of `b`, rounded, in all four channels at once: two channels
// share one 32-bit product with room to spare.
inline uint32_t Mix(uint32_t a, uint32_t b, int weight)
{
    if (a == b)
        return a;
    const uint32_t w = static_cast<uint32_t>(weight);
    const uint32_t v = Whole - w;
    constexpr uint32_t Half = 0x800080;
    // A channel's sum is at most 255 * 256 + 128 = 65408, which fits its 16 bits, so nothing
    // carries into the channel above. For 255 and 0 at weight 64 it is 16448, and the shift gives
    // 64.
    const uint32_t redBlue = (((a & 0xff00ff) * w + (b & 0xff00ff) * v + Half) >> 8) & 0xff00ff;
    // Shifted down before the products, alpha and green land back in their own places without a
    // final shift.
    const uint32_t alphaGreen = (((a >> 8) & 0xff00ff) * w + ((b >> 8) & 0xff00ff) * v + Half) & 0xff00ff00;
    return alphaGreen | redBlue;
}

int Rounded(int64_t numerator, int64_t denominator)
{
    // Doubling both sides adds an exact half even for an odd denominator; the numerators here are
    // not negative.
    return static_cast<int>((2 * numerator + denominator) / (2 * denominator));
}

}  // namespace

TSharpScale::TSharpScale(QSize source, QSize target)
    : SourceSize(source), TargetSize(target), Across(Taps(source.width(), target.width())),
      Down(Taps(source.height(), target.height())), Upper(static_cast<size_t>(std::max(target.width(), 0))),
      Lower(Upper.size())
{}

std::vector<TSharpScale::TTap> TSharpScale::Taps(int source, int target)
{
    std::vector<TTap> taps(static_cast<size_t>(std::max(target, 0)));
    // Without source pixels the weights below would divide by zero.
    if (source <= 0)
        return taps;
    const int64_t n = source;
    const int64_t t = target;
    for (int64_t o = 0; o < t; ++o) {
        TTap tap{};
        if (t >= n) {
            // In units of 1/t source pixel, output pixel o covers [o n, (o + 1) n).
            const int64_t start = o * n;
            const int64_t first = start / t;
            // The part of the output pixel that lies before the next source pixel. Growing 2
            // pixels to 3, output 1 covers [2, 4) and source pixel 0 ends at 3, so 1 of its 2
            // units counts: weight 128.
            const int64_t inFirst = std::min((first + 1) * t, start + n) - start;
            tap = {static_cast<int>(first), Rounded(inFirst * Whole, n)};
        } else {
            // Shrinking: the two source pixels around the output pixel's centre, by distance.
            const int64_t centre = (2 * o + 1) * n - t;  // in units of 1/(2t) source pixels
            // As n > t, the centre is positive and the division rounds down. Shrinking 4 to 2,
            // output 0 has its centre at 2 of 4 units, midway between pixels 0 and 1: weight 128.
            const int64_t first = centre / (2 * t);
            const int64_t past = centre - first * 2 * t;
            tap = {static_cast<int>(first), Rounded((2 * t - past) * Whole, 2 * t)};
        }
        if (tap.First >= source - 1)
            tap = {source - 1, Whole};
        taps[static_cast<size_t>(o)] = tap;
    }
    return taps;
}

QRect TSharpScale::Reach(const QRect& area) const
{
    const auto span = [](const std::vector<TTap>& taps, int from, int to, int& first, int& last) {
        // Outputs whose taps touch source pixels from..to; the taps run in order.
        const auto begin = std::partition_point(taps.begin(), taps.end(), [from](const TTap& tap) {
            return tap.First + (tap.Weight < Whole ? 1 : 0) < from;
        });
        // Shrinking can pass over source pixels: from 8 to 2, pixel 0 is in no tap, so `end`
        // equals `begin`, `last` falls before `first` and the rectangle is empty.
        const auto end = std::partition_point(begin, taps.end(), [to](const TTap& tap) { return tap.First <= to; });
        first = static_cast<int>(begin - taps.begin());
        last = static_cast<int>(end - taps.begin()) - 1;
    };
    const QRect inside = area & QRect(QPoint(0, 0), SourceSize);
    if (inside.isEmpty())
        return {};
    int left = 0, right = 0, top = 0, bottom = 0;
    span(Across, inside.left(), inside.right(), left, right);
    span(Down, inside.top(), inside.bottom(), top, bottom);
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

void TSharpScale::ScaleRow(const QImage& picture, int y, int left, int right, uint32_t* row) const
{
    const auto* line = reinterpret_cast<const uint32_t*>(picture.constScanLine(y));
    const int last = SourceSize.width() - 1;
    for (int x = left; x <= right; ++x) {
        const TTap tap = Across[static_cast<size_t>(x)];
        row[x] = tap.Weight == Whole ? line[tap.First]
                                     : Mix(line[tap.First], line[std::min(tap.First + 1, last)], tap.Weight);
    }
}

void TSharpScale::ScaleTiledRow(const QImage& tile, int y, int left, int right, uint32_t* row) const
{
    const auto* line = reinterpret_cast<const uint32_t*>(tile.constScanLine(y % tile.height()));
    for (int x = left; x <= right; ++x) {
        const TTap tap = Across[static_cast<size_t>(x)];
        const auto i = static_cast<size_t>(x);
        row[x] =
            tap.Weight == Whole ? line[WrappedFirst[i]] : Mix(line[WrappedFirst[i]], line[WrappedNext[i]], tap.Weight);
    }
}

void TSharpScale::DrawRows(const QImage& source, TRowScaler scaleRow, QImage& piece, const QRect& area, QPoint to)
{
    const QPoint shift = to - area.topLeft();
    const QRect part = area & QRect(QPoint(0, 0), TargetSize) & piece.rect().translated(-shift);
    if (part.isEmpty())
        return;
    const int left = part.left();
    const int right = part.right();
    const int lastRow = SourceSize.height() - 1;
    // No row is held yet: the buffers may still contain rows of an earlier picture or another
    // range of columns.
    int upperRow = -1;
    int lowerRow = -1;
    // Rows by address: asking the picture for each row would check its sharing every time.
    uchar* const bits = piece.bits();
    const qsizetype stride = piece.bytesPerLine();
    for (int y = part.top(); y <= part.bottom(); ++y) {
        const TTap tap = Down[static_cast<size_t>(y)];
        // Consecutive output rows mostly share their source rows: scale each source row once.
        if (upperRow != tap.First) {
            // Going down, the former lower row often becomes the upper one; the row numbers must
            // be swapped along with the buffers.
            if (lowerRow == tap.First) {
                std::swap(Upper, Lower);
                std::swap(upperRow, lowerRow);
            } else {
                (this->*scaleRow)(source, tap.First, left, right, Upper.data());
                upperRow = tap.First;
            }
        }
        // From the piece's first pixel of the part on: the rows are indexed by the scaled picture's x.
        auto* out = reinterpret_cast<uint32_t*>(bits + (y + shift.y()) * stride) + (left + shift.x());
        if (tap.Weight == Whole) {
            std::copy(Upper.begin() + left, Upper.begin() + right + 1, out);
            continue;
        }
        const int next = std::min(tap.First + 1, lastRow);
        if (lowerRow != next) {
            (this->*scaleRow)(source, next, left, right, Lower.data());
            lowerRow = next;
        }
        for (int x = left; x <= right; ++x)
            out[x - left] = Mix(Upper[static_cast<size_t>(x)], Lower[static_cast<size_t>(x)], tap.Weight);
    }
}

void TSharpScale::Draw(const QImage& picture, QImage& piece, const QRect& area, QPoint to)
{
    // The taps index a picture of the source size; a smaller one would be read past its edge.
    if (picture.size() != SourceSize)
        return;
    DrawRows(picture, &TSharpScale::ScaleRow, piece, area, to);
}

void TSharpScale::DrawTiled(const QImage& tile, QImage& piece, const QRect& area, QPoint to)
{
    if (tile.isNull())
        return;
    if (WrappedWidth != tile.width()) {
        WrappedWidth = tile.width();
        const int last = SourceSize.width() - 1;
        WrappedFirst.resize(Across.size());
        WrappedNext.resize(Across.size());
        for (size_t x = 0; x < Across.size(); ++x) {
            WrappedFirst[x] = Across[x].First % WrappedWidth;
            // Limited to the source's last column before wrapping, as in ScaleRow. With a tile 16
            // wide in a wider source, First 31 gives tile columns 15 and 0.
            WrappedNext[x] = std::min(Across[x].First + 1, last) % WrappedWidth;
        }
    }
    DrawRows(tile, &TSharpScale::ScaleTiledRow, piece, area, to);
}

QImage SharpScaled(const QImage& picture, QSize size)
{
    // Premultiplied, a fully transparent pixel is all zero, so mixing it into a neighbour brings
    // in no hidden colour.
    const QImage::Format format =
        picture.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32;
    const QImage source = picture.convertToFormat(format);
    QImage scaled(size, format);
    TSharpScale scale(source.size(), size);
    scale.Draw(source, scaled, scaled.rect());
    return scaled;
}

}  // namespace tavrix::render
