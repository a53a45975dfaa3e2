// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The game window's background: the brick tile repeated from the window's top-left corner at
// the design size, sharply scaled with the play field. Only the tile is kept: what shows of the
// wall is drawn from it as it is painted, band by band, so no picture of the screen is held.

#include <QImage>
#include <QWidget>

#include <cstdint>
#include <optional>
#include <vector>

#include "render/SharpScale.h"

namespace tavrix::screens {

class TBrickWall : public QWidget {
public:
    TBrickWall(QWidget* parent, QImage tile);

    // Bricks over `size` at `scale`, as many design-size bricks as it takes to cover it.
    void Cover(QSize size, double scale);

    // The wall at its own size, as it is painted.
    QImage Picture() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage Tile;
    // The design-size wall, Tile repeated over it, as the wall shown.
    std::optional<render::TSharpScale> Scale;
    double LaidAt = 0;
    std::vector<uint32_t> Piece;
};

}  // namespace tavrix::screens
