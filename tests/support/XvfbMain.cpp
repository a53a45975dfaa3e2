// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Tests that look at what really reaches the screen run on an X server of their own (xvfb-run).

#include "tests/support/WindowTests.h"

int main(int argc, char** argv)
{
    return tavrix::screens::RunWindowTests(argc, argv, "xcb");
}
