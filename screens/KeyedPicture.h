// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Pictures drawn "transparent": every pixel of the colour of the picture's bottom-left pixel is
// left undrawn.

#include <QImage>
#include <QPixmap>

#include "screens/Scale.h"

namespace tavrix::screens {

QPixmap KeyedPixmap(const QImage& picture);
// The same at a scale: made transparent first, so that what is drawn blends at its edges into
// what lies under it.
QPixmap KeyedPixmap(const QImage& picture, const TScale& scale);

}  // namespace tavrix::screens
