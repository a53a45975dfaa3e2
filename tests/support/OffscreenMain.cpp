// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Tests of the windows run on Qt's offscreen platform.

#include "tests/support/WindowTests.h"

int main(int argc, char** argv)
{
    return tavrix::screens::RunWindowTests(argc, argv, "offscreen");
}
