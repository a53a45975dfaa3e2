// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the pad asks of the screen in front of the player, in the keyboard's own terms: the pad
// only ever does what some key could do there.

namespace tavrix::input {

enum class TPadAction {
    // In a game, as the arrow keys: the player's next turn.
    TurnLeft,
    TurnRight,
    TurnUp,
    TurnDown,
    Pause,  // as P
    Leave,  // as Home
    // On the menu and the dialogs: up and down as Shift+Tab and Tab, left and right as the arrow
    // keys (which move between the radio buttons of a group).
    FocusPrevious,
    FocusNext,
    StepLeft,
    StepRight,
    // The focused button, or the record panel's button in a game.
    Press,
    // Closes a dialog.
    Close,
};

// Which screen reads the pad: the game window, or the menu and its dialogs.
enum class TPadMode { Play, Navigate };

}  // namespace tavrix::input
