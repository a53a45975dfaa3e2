// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screens/ScreenFlow.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>

#include <utility>

#include "audio/EffectOutput.h"
#include "audio/MusicPlayer.h"
#include "screens/Application.h"
#include "screens/HeldKeys.h"
#include "screens/RecordReplays.h"
#include "screens/Widgets.h"
#include "screens/Windows.h"
#include "storage/ReplayFile.h"

namespace tavrix::screens {

std::unique_ptr<TFTavrix> FTavrix;
std::unique_ptr<TForm2> Form2;
std::unique_ptr<TForm3> Form3;
std::unique_ptr<TFNastroika> FNastroika;
std::unique_ptr<TFHelp> FHelp;
std::unique_ptr<TFRek> FRek;

namespace {

bool MainWindowClosed = false;
// The replays beside rec.dat, as the records dialog offers them.
std::unique_ptr<TReplayShelf> Shelf;
// The replay the command line asked for, watched once the splash has gone.
QString ReplayAtStart;

// The scale of a front-end window of `designed` size on `screen`.
TScale FrontEndScaleOn(const QScreen* screen, const TScaleOption& option, QSize designed)
{
    return TScale(
        FrontEndScale(FrontEndTarget(option, screen->geometry().size()), designed, screen->availableGeometry().size()));
}

template <typename TWindow>
void Place(const std::unique_ptr<TWindow>& window, const QScreen* screen)
{
    CentreOnScreen(window.get(), screen);
}

}  // namespace

void CreateWindows(std::unique_ptr<audio::TMusicPlayer> muzik, const storage::TGamePaths& paths,
                   const TScaleOption& scale, TWindowMode mode)
{
    MainWindowClosed = false;
    // The message boxes follow the front end from now on.
    TApplication::SetScaleOption(scale);
    const QScreen* screen = TApplication::FrontEndScreen();
    const auto scaleOf = [&](QSize designed) { return FrontEndScaleOn(screen, scale, designed); };
    FTavrix = std::make_unique<TFTavrix>(scaleOf(TFTavrix::DesignSize()));
    Place(FTavrix, screen);
    FTavrix->show();
    // The menu shows the splash's two monsters.
    Form2 = std::make_unique<TForm2>(FTavrix->Image1Picture(), FTavrix->Image2Picture(), scaleOf(TForm2::DesignSize()));
    Place(Form2, screen);
    Form3 = std::make_unique<TForm3>(paths.RecordsFolder, scale, mode);
    FNastroika = std::make_unique<TFNastroika>(std::move(muzik), paths.Muzik, scaleOf(TFNastroika::DesignSize()));
    Place(FNastroika, screen);
    FHelp = std::make_unique<TFHelp>(scaleOf(TFHelp::DesignSize()));
    Place(FHelp, screen);
    FRek = std::make_unique<TFRek>(scaleOf(TFRek::DesignSize()));
    Place(FRek, screen);
    Shelf = std::make_unique<TReplayShelf>(Form3->Records().Folder());
    // For as long as the main window lives.
    new THeldKeys(FTavrix.get());
}

void DestroyWindows()
{
    Shelf.reset();
    FRek.reset();
    FHelp.reset();
    FNastroika.reset();
    Form3.reset();
    Form2.reset();
    FTavrix.reset();
}

TWindowsScope::TWindowsScope(std::unique_ptr<audio::TMusicPlayer> muzik, const storage::TGamePaths& paths,
                             const TScaleOption& scale, TWindowMode mode)
{
    CreateWindows(std::move(muzik), paths, scale, mode);
}

TWindowsScope::~TWindowsScope()
{
    DestroyWindows();
}

namespace {

// A keyboard player goes on from the menu at once, also where no window manager hands the
// keyboard to a window that appears or back to one that a dialog leaves.
void ShowMenuWithTheKeyboard()
{
    Form2->show();
    Form2->raise();
    Form2->activateWindow();
}

// A pad button or a way held on the screen left asks nothing of the next one.
void ScreenChanged()
{
    Form3->Gamepads().ForgetHeld();
}

// A dialog over the menu, until it is closed.
template <typename TShow>
void OverTheMenu(TShow show)
{
    ScreenChanged();
    show();
    ScreenChanged();
    if (!ProgramEnding())
        ShowMenuWithTheKeyboard();
}

// Where the player has the menu, whoever moved it there: the game window goes there.
QScreen* MenuScreen()
{
    QScreen* screen = QGuiApplication::screenAt(Form2->geometry().center());
    return screen ? screen : Form2->screen();
}

// The game window shows the replay of `path` in place of the menu; a file that cannot be watched
// is told over the menu, which stays. `source` names it on stdout at its end, when not empty.
void Watch(const QString& path, const QString& source)
{
    const storage::TReplayRead read = storage::LoadReplay(path);
    if (!read.File) {
        ShowMenuWithTheKeyboard();
        ShowErrorBox(storage::ReplayReadFailureText(read, path), Form2.get());
        return;
    }
    QScreen* screen = MenuScreen();
    ScreenChanged();
    Form2->hide();
    Form3->WatchReplay(screen, read.File->Replay, source);
    audio::ExpectEffects(true);
}

}  // namespace

void WatchAfterSplash(const QString& path)
{
    ReplayAtStart = path;
}

void WatchReplayFromMenu(const QString& path)
{
    Watch(path, QString());
}

void ShowMenuAfterSplash()
{
    ScreenChanged();
    FTavrix->hide();
    if (const QString replay = std::exchange(ReplayAtStart, QString()); !replay.isEmpty()) {
        Watch(replay, replay);
        return;
    }
    ShowMenuWithTheKeyboard();
    // An error box of start-up may still be waiting for its OK: the menu must not cover it.
    if (QWidget* box = QApplication::activeModalWidget()) {
        box->raise();
        box->activateWindow();
    }
}

void StartGameFromMenu()
{
    QScreen* screen = MenuScreen();
    ScreenChanged();
    Form2->hide();
    Form3->BeginGame(screen);
    // The new game's 200 ms wait covers the opening of a closed sound device.
    audio::ExpectEffects(true);
}

void ShowSettings()
{
    OverTheMenu([] { FNastroika->exec(); });
}

void ShowRecords()
{
    TReplayChoice chosen = TReplayChoice::None;
    // Read afresh at every opening: another copy of the game may have taken a record.
    OverTheMenu([&chosen] {
        const storage::TRecordTable table = Form3->Records().Read();
        chosen = FRek->ShowRecords(table, Shelf->Look(table));
    });
    if (chosen != TReplayChoice::None && !ProgramEnding())
        WatchReplayFromMenu(Shelf->PathOf(chosen));
}

void ShowHelp()
{
    OverTheMenu([] { FHelp->exec(); });
}

void ShowMenuFromGame()
{
    audio::ExpectEffects(false);
    ScreenChanged();
    Form3->hide();
    ShowMenuWithTheKeyboard();
}

core::TGameSettings ChosenSettings()
{
    return FNastroika->GameSettings();
}

void EndProgram()
{
    // Not left to the toolkit: a hidden window that was closed once may not hear of it again.
    if (FTavrix)
        FTavrix->hide();
    MainWindowClosed = true;
    // A dialog or an error box runs a loop of its own, also one of start-up before the message
    // loop runs, when quitting does nothing yet.
    if (QWidget* modal = QApplication::activeModalWidget())
        modal->close();
    QApplication::quit();
}

bool ProgramEnding()
{
    return MainWindowClosed;
}

}  // namespace tavrix::screens
