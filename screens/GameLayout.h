// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Where the game window's play field and panels go on a screen of a given size and at a scale,
// from the game screen's geometry table (core/Geometry.h). The play field is centred with
// truncated halves; every panel keeps its offset from the play field in proportion, and at scale 1
// every place is the table's own.

#include <QRect>
#include <QSize>

#include "core/Geometry.h"
#include "screens/Scale.h"

namespace tavrix::screens {

struct TGameLayout {
    QRect GameBox, PPause, Info, PLevel, PSchet, PLive, PInfa, PRis, PRek, PReplay;
};

TGameLayout ComputeGameLayout(int screenWidth, int screenHeight, const TScale& scale = TScale());

inline constexpr QSize FieldSize(core::FieldWidth, core::FieldHeight);

constexpr QSize PanelSize(core::TPanelId panel)
{
    return {core::PlaceOf(panel).Width, core::PlaceOf(panel).Height};
}

}  // namespace tavrix::screens
