// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screens/BrickWall.h"

#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <utility>

namespace tavrix::screens {

namespace {

// Pixels scaled at a time while painting: a band of them fits the cache.
constexpr int PieceArea = 64 * 1024;

}  // namespace

TBrickWall::TBrickWall(QWidget* parent, QImage tile) : QWidget(parent), Tile(std::move(tile))
{
    // Every pixel is bricks: nothing under the wall is ever painted.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TBrickWall::Cover(QSize size, double scale)
{
    setGeometry(QRect(QPoint(0, 0), size));
    // Whole bricks at the design size, enough to cover the area once scaled.
    const auto designed = [scale](int length) { return static_cast<int>(std::ceil(length / scale)); };
    const QSize wall(designed(size.width()), designed(size.height()));
    if (Scale && wall == Scale->Source() && scale == LaidAt)
        return;
    LaidAt = scale;
    const auto shown = [scale](int length) { return static_cast<int>(std::lround(length * scale)); };
    Scale.emplace(wall, QSize(shown(wall.width()), shown(wall.height())));
    update();
}

QImage TBrickWall::Picture() const
{
    QImage picture(size(), QImage::Format_RGB32);
    if (Scale)
        render::TSharpScale(*Scale).DrawTiled(Tile, picture, picture.rect(), {0, 0});
    return picture;
}

void TBrickWall::paintEvent(QPaintEvent* event)
{
    if (!Scale)
        return;
    QPainter painter(this);
    for (const QRect& r : event->region()) {
        // Drawn as it is painted, band by band into a small picture that stays in the cache on its way.
        const int rows = std::clamp(PieceArea / r.width(), 1, r.height());
        Piece.resize(static_cast<size_t>(r.width()) * static_cast<size_t>(rows));
        for (int top = r.top(); top <= r.bottom(); top += rows) {
            const QRect band(r.left(), top, r.width(), std::min(rows, r.bottom() + 1 - top));
            QImage piece(reinterpret_cast<uchar*>(Piece.data()), band.width(), band.height(),
                         static_cast<qsizetype>(sizeof(uint32_t)) * band.width(), QImage::Format_RGB32);
            Scale->DrawTiled(Tile, piece, band, {0, 0});
            painter.drawImage(band.topLeft(), piece);
        }
    }
}

}  // namespace tavrix::screens
