// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The start of a test program that creates the game's windows: on the given Qt platform, in a
// folder of its own so that records written by a test never land in the source tree, and with
// effects recorded instead of sounded.

namespace tavrix::screens {

int RunWindowTests(int argc, char** argv, const char* platform);

}  // namespace tavrix::screens
