// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QString>

#include "tests/support/CaseName.h"

namespace tavrix::assets {

// Loads a committed picture by its path below assets/; a null image if missing.
QImage LoadAsset(const QString& relativePath);

bool IsPureWhite(QRgb c);

using support::CaseName;

}  // namespace tavrix::assets
