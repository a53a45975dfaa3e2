// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>

namespace tavrix::art::monsters {
// 76 x 94: a white skull in a dark horned, spiked helmet on black, black as key.
QImage HelmetSkull();

}  // namespace tavrix::art::monsters
