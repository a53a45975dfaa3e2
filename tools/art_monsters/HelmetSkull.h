#pragma once

#include <QImage>

namespace art {

// 76 x 94: a white skull in a dark horned, spiked helmet on black, black as key.
QImage helmetSkull();

}  // namespace art
