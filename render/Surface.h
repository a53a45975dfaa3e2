#pragma once
#include <QImage>

// A picture that sprite frames point into: the sprite sheet.
struct TSurface {
    QImage Image;
};
