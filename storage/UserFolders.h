// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The player's own folders for what the game keeps for them, by the XDG base-directory rules:
// $XDG_DATA_HOME/Tavrix and $XDG_CACHE_HOME/Tavrix, or <home>/.local/share/Tavrix and
// <home>/.cache/Tavrix when the variable is unset, empty or relative (the rules ignore a
// relative one, and the working folder never matters). The home is $HOME, or the home of the
// user's password entry where $HOME names none, as glib finds it. Nothing is ever kept outside
// a home: with no usable home both folders are empty.

#include <QString>

namespace tavrix::storage {

// An existing folder named by an absolute path other than the root of the file system.
bool IsUsableHome(const QString& path);

// $HOME when it is usable, else the home of the password entry of the user when that is; empty
// when neither is.
QString UserHome();

// Where the records (and whatever else the player keeps) live; empty when there is no home.
QString UserDataFolder();
// Where the game keeps what it can make again; empty when there is no home.
QString UserCacheFolder();

}  // namespace tavrix::storage
