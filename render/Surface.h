#pragma once
#include <QImage>

namespace tavrix::core {

// The surface that the rules' sprite frames point into: the renderer gives it its picture, the sprite sheet.
struct TSurface {
    QImage Image;
};

}  // namespace tavrix::core
