#pragma once
// Pictures drawn "transparent": every pixel of the colour of the picture's bottom-left pixel is
// left undrawn.

#include <QImage>
#include <QPixmap>

namespace tavrix::screens {

QPixmap KeyedPixmap(const QImage& picture);

}  // namespace tavrix::screens
