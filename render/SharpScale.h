// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Pixel art at any size without blur or shimmer. Each picture pixel becomes a block of the
// scaled size; an output pixel that straddles two blocks mixes them by the share of it that each
// covers. So at a whole scale every pixel is an exact block, at any other scale only the pixels
// along colour edges mix, one pixel wide at most, and a moving sprite keeps its weight wherever it
// stands. Shrinking (an output smaller than the picture) is a plain smooth scale.

#include <QImage>
#include <QRect>
#include <QSize>

#include <cstdint>
#include <vector>

namespace tavrix::render {

class TSharpScale {
public:
    // Shows pictures of `source` size as pictures of `target` size, each axis by its own factor.
    TSharpScale(QSize source, QSize target);

    QSize Source() const { return SourceSize; }
    QSize Target() const { return TargetSize; }

    // The part of the scaled picture that depends on `area` of the picture.
    QRect Reach(const QRect& area) const;

    // Redraws `area` of `scaled` from `picture`. Both are 32-bit pictures of one format (RGB32 or
    // premultiplied ARGB32) and of the sizes given at construction; `area` is clipped to `scaled`.
    void Draw(const QImage& picture, QImage& scaled, const QRect& area) { Draw(picture, scaled, area, area.topLeft()); }
    // Draws `area` of the scaled picture into `piece` with its top-left corner at `to`: a part of
    // the scaled picture without a whole one. `area` is clipped to the scaled picture and to `piece`.
    void Draw(const QImage& picture, QImage& piece, const QRect& area, QPoint to);
    // The same for a picture of the source size that is `tile` repeated from its top-left corner,
    // without that picture: only the tile is read.
    void DrawTiled(const QImage& tile, QImage& piece, const QRect& area, QPoint to);

private:
    // An output pixel along one axis: Weight/256 of source pixel First, the rest of the next one.
    struct TTap {
        int First;
        int Weight;
    };
    static std::vector<TTap> Taps(int source, int target);
    void ScaleRow(const QImage& picture, int y, int left, int right, uint32_t* row) const;
    // A row of the picture that is the tile repeated: the tile's columns for each output column
    // are WrappedFirst and WrappedNext.
    void ScaleTiledRow(const QImage& tile, int y, int left, int right, uint32_t* row) const;
    // Draws `area` into `piece` at `to`, each source row of `source` scaled by `scaleRow`.
    using TRowScaler = void (TSharpScale::*)(const QImage&, int, int, int, uint32_t*) const;
    void DrawRows(const QImage& source, TRowScaler scaleRow, QImage& piece, const QRect& area, QPoint to);

    QSize SourceSize;
    QSize TargetSize;
    std::vector<TTap> Across;
    std::vector<TTap> Down;
    std::vector<uint32_t> Upper;
    std::vector<uint32_t> Lower;
    int WrappedWidth = 0;
    std::vector<int> WrappedFirst;
    std::vector<int> WrappedNext;
};

// `picture` sharply scaled to `size`, in RGB32 or, when it has an alpha channel, premultiplied ARGB32.
QImage SharpScaled(const QImage& picture, QSize size);

}  // namespace tavrix::render
