// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A pad on the menu and the dialogs works their controls as the keyboard does: it stands for the
// keys that move between the buttons and press them, sent to the control that has the focus.

#include "input/PadAction.h"

namespace tavrix::screens {

// Up and down as Shift+Tab and Tab, left and right as the arrow keys (which choose among the
// radio buttons of a group), A as Space; B closes the dialog in front, as Esc would, but never
// reaches a window that is no dialog. Acts on the active window; with none, nothing happens.
void NavigateByPad(input::TPadAction action);

}  // namespace tavrix::screens
