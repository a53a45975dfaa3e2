#include "screens/GameLayout.h"

namespace tavrix::screens {

namespace {

// Centred horizontally on the screen with truncated halves.
int CentredLeft(int screenWidth, QSize size)
{
    return screenWidth / 2 - size.width() / 2;
}

}  // namespace

TGameLayout ComputeGameLayout(int w, int h)
{
    using namespace game_sizes;
    TGameLayout l;
    l.GameBox = {w / 2 - 400, h / 2 - 300};
    const int boxLeft = l.GameBox.x();
    const int boxTop = l.GameBox.y();
    l.PPause = {CentredLeft(w, PPause), h / 2 - PPause.height() / 2 - 50};
    l.Info = {CentredLeft(w, Info), boxTop + 600 - Info.height() - 10};
    l.PLevel = {CentredLeft(w, PLevel), boxTop + 15};
    l.PSchet = {boxLeft + GameBox.width() - 145, boxTop + 80};
    l.PLive = {boxLeft + GameBox.width() - 145, boxTop + 145};
    l.PInfa = {CentredLeft(w, PInfa), boxTop + 410};
    l.PRis = {boxLeft + 8, boxTop + 8};
    l.PRek = {CentredLeft(w, PRek), h / 2 - PRek.height() / 2};
    return l;
}

}  // namespace tavrix::screens
