// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The moves between the game's screens, in one place: every window asks for a move here and never
// reaches another window itself. Start-up creates the six windows once, in their order; moving
// between screens only hides one and shows another, or shows a dialog over the menu.

#include <memory>

#include "core/Game.h"
#include "screens/ScaleChoice.h"
#include "screens/WindowMode.h"
#include "storage/GamePaths.h"

namespace tavrix::audio {
class TMusicPlayer;
}  // namespace tavrix::audio

namespace tavrix::screens {

// Each window's creation has finished before the next one is created: the splash (the main window,
// shown at once), the menu, the game window, the settings, help and records dialogs. The game
// window keeps the records in `paths.RecordsFolder`, the settings dialog plays the tune of `paths.Muzik`.
// The splash, the menu and the dialogs open in the middle of the front end's screen (where the
// mouse pointer was at start-up), each at the game window's scale there while it stays well inside
// the screen; the game window takes the scale `scale` asks for on the screen it is shown on, in
// full screen or in a window as `mode` says.
void CreateWindows(std::unique_ptr<audio::TMusicPlayer> muzik, const storage::TGamePaths& paths,
                   const TScaleOption& scale = {}, TWindowMode mode = TWindowMode::FullScreen);
void DestroyWindows();

// The windows for the life of a scope: destroyed when it ends, also when an error leaves it.
class TWindowsScope {
public:
    TWindowsScope(std::unique_ptr<audio::TMusicPlayer> muzik, const storage::TGamePaths& paths,
                  const TScaleOption& scale = {}, TWindowMode mode = TWindowMode::FullScreen);
    ~TWindowsScope();
    TWindowsScope(const TWindowsScope&) = delete;
    TWindowsScope& operator=(const TWindowsScope&) = delete;
};

// The splash timer: the splash goes, the menu comes, or the replay the command line asked for.
void ShowMenuAfterSplash();
// The replay of `path` is watched once the splash has gone, in place of the menu; its end leads
// to the menu, and stdout hears whether it reached its recorded result.
void WatchAfterSplash(const QString& path);
// The records dialog's ways to watch: the menu goes, the game window shows the replay of `path`
// on the menu's screen. A file that cannot be watched is told, and the menu stays.
void WatchReplayFromMenu(const QString& path);
// The menu's start button: the menu goes, the game window comes on the menu's screen and a new
// game is on its way.
void StartGameFromMenu();
// The menu's buttons for the three dialogs, each shown over the menu until it is closed; then the
// menu has the keyboard again, or the records dialog's replay chosen is watched.
void ShowSettings();
void ShowRecords();
void ShowHelp();
// The game window goes back to the menu: a game left, over, or its record taken.
void ShowMenuFromGame();
// The paces and difficulty that the settings dialog shows now.
core::TGameSettings ChosenSettings();
// Closes the main window, which ends the program whether the window is shown or hidden, and
// also while start-up still runs.
void EndProgram();
// True once the main window has been closed: the program entry then runs no message loop.
bool ProgramEnding();

}  // namespace tavrix::screens
