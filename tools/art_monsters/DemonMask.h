#pragma once

#include <QImage>

namespace art {

// 80 x 106: a grey, silver-lit horned demon mask on black, black as key.
QImage demonMask();

}  // namespace art
