// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "LoadAsset.h"

#include <cctype>

namespace tavrix::assets {

QImage LoadAsset(const QString& relativePath)
{
    return QImage(QStringLiteral(TAVRIX_ASSET_DIR "/") + relativePath);
}

bool IsPureWhite(QRgb c)
{
    return qRed(c) == 255 && qGreen(c) == 255 && qBlue(c) == 255;
}

}  // namespace tavrix::assets
