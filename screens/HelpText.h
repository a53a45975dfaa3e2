// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <QStringList>

namespace tavrix::screens {

// The help dialog's text, line by line.
QStringList HelpLines();

}  // namespace tavrix::screens
