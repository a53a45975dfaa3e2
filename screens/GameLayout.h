#pragma once
// Where the game window's panels go, computed once from the screen's size. Every half truncates.

#include <QPoint>
#include <QSize>

namespace tavrix::screens {

struct TGameLayout {
    QPoint GameBox, PPause, Info, PLevel, PSchet, PLive, PInfa, PRis, PRek;
};

namespace game_sizes {
inline constexpr QSize GameBox(800, 600);
inline constexpr QSize PPause(225, 65);
inline constexpr QSize Info(496, 23);
inline constexpr QSize PLevel(265, 62);
inline constexpr QSize PSchet(129, 65);
inline constexpr QSize PLive(129, 65);
inline constexpr QSize PInfa(734, 27);
inline constexpr QSize PRis(150, 113);
inline constexpr QSize PRek(289, 113);
}  // namespace game_sizes

TGameLayout ComputeGameLayout(int screenWidth, int screenHeight);

}  // namespace tavrix::screens
