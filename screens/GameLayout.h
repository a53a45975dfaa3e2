#pragma once
// Where the game window's play field and panels go on a screen of a given size, from the game
// screen's geometry table (core/Geometry.h). Every half truncates.

#include <QPoint>
#include <QSize>

#include "core/Geometry.h"

namespace tavrix::screens {

struct TGameLayout {
    QPoint GameBox, PPause, Info, PLevel, PSchet, PLive, PInfa, PRis, PRek;
};

TGameLayout ComputeGameLayout(int screenWidth, int screenHeight);

inline constexpr QSize FieldSize(core::FieldWidth, core::FieldHeight);

constexpr QSize PanelSize(core::TPanelId panel)
{
    return {core::PlaceOf(panel).Width, core::PlaceOf(panel).Height};
}

}  // namespace tavrix::screens
