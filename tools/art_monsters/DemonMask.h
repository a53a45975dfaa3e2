// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>

namespace tavrix::art::monsters {
// 80 x 106: a grey, silver-lit horned demon mask on black, black as key.
QImage DemonMask();

}  // namespace tavrix::art::monsters
