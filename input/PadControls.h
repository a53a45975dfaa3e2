// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The controls of a game controller that the game reads, in the layout SDL's game-controller
// mappings give every pad: A at the bottom of the four face buttons, B to its right.

namespace tavrix::input {

enum class TPadButton { A, B, Back, Start, DpadUp, DpadDown, DpadLeft, DpadRight };
enum class TPadAxis { LeftX, LeftY };
enum class TPadDirection { Left, Right, Up, Down };

}  // namespace tavrix::input
