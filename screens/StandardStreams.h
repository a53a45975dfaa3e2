// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The standard streams as the game needs them, set first thing in the program entry.

namespace tavrix::screens {

// A standard input, output or error that is closed outright gets /dev/null: otherwise the next
// file the program opens (the X connection, rec.dat) takes its number and receives what is
// written to it.
void OpenClosedStandardStreams();

// A standard output or error whose reader has gone (a closed pipe, `tavrix 2>&1 | head`) makes a
// write fail instead of ending the program with SIGPIPE: a message that cannot be written is
// dropped and the game plays on. The programs the game opens (the browser, the mail client)
// start with SIGPIPE's default action again: Qt's QProcess restores it in the child.
void IgnoreBrokenPipes();

}  // namespace tavrix::screens
