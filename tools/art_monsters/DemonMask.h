#pragma once

#include <QImage>

namespace tavrix::art::monsters {
// 80 x 106: a grey, silver-lit horned demon mask on black, black as key.
QImage DemonMask();

}  // namespace tavrix::art::monsters
