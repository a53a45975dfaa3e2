// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The game window: the play field in the middle of the screen, the panels around it, the keys,
// and the three timers that run a game. It gives the rules their commands and, after each one,
// acts on what they sent out: its labels, timers and banner, the picture of a tick, the sounds.
// It also reads the game controllers, which play as its keys do while it is in front and work the
// menu and the dialogs otherwise. It is shown over the whole screen or as an ordinary window, and
// lays itself out at the scale that its size calls for whenever that changes. A recorded game is
// watched in it too (screens/ReplayWatch.h), with the same pictures, panels and sounds.

#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <memory>
#include <vector>

#include "core/Game.h"
#include "core/Replay.h"
#include "input/Gamepads.h"
#include "render/PlayField.h"
#include "screens/GameLayout.h"
#include "screens/ReplayWatch.h"
#include "screens/Scale.h"
#include "screens/ScaleChoice.h"
#include "screens/TickTimer.h"
#include "screens/WindowMode.h"
#include "storage/RecordsFolder.h"
#include "storage/ReplayFile.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QScreen;

namespace tavrix::screens {

class TBrickWall;
class TGameBox;
class TPanel;

// What a key or a pad button asks of the game window, whichever it came from.
enum class TGameAction { Quit, Leave, Pause, TurnLeft, TurnRight, TurnUp, TurnDown, GiveUp, ConfirmName };
// What they ask while a replay is watched: never anything of the watched game.
enum class TWatchAction { Quit, Leave, Pause, Faster, Slower, StepTick };

// What the game window's panels show, kept while they are made anew at another scale.
struct TPanelsShown {
    QString Level, Score, Lives, Name;
    bool Paused = false;
    bool RecordEntry = false;
    int NameCursor = 0;
    int SelectionStart = -1;
    int SelectionLength = 0;
    bool NameFocused = false;
    bool ButtonFocused = false;
    // The replay's banner, shown while one is watched.
    QString WatchBanner;
};

class TForm3 : public QWidget, private input::TPadListener, private TWatchScreen {
public:
    // The records live in rec.dat of `recordsFolder` (none: for this run only), read afresh at the
    // end of each game and saved there when a record is taken. The window takes the scale `scale`
    // asks for at its size, and is shown as `mode` says.
    explicit TForm3(const QString& recordsFolder, const TScaleOption& scale = {},
                    TWindowMode mode = TWindowMode::FullScreen);

    // The menu's start command: on `screen`, over the whole of it or in a window, on the brick
    // background, and a new game 200 ms later.
    void BeginGame(QScreen* screen);
    // A recorded game watched from its menu's start, on `screen` as a game would be; its end or
    // Home lead back to the menu. Nothing of it reaches the records or the game of this run. A
    // `source` named (the command line's file) hears on stdout how the replay ended.
    void WatchReplay(QScreen* screen, core::TReplay replay, const QString& source = {});
    bool Watching() const { return Watch != nullptr; }
    // The replay being watched, or null.
    const TReplayWatch* Watched() const { return Watch.get(); }
    // F11 and Alt+Enter: full screen or a window, on the screen the window is on; a running game
    // or replay pauses.
    void SwitchWindowMode();
    TWindowMode WindowMode() const { return Mode; }
    // The scale the window is laid out at now.
    const TScale& LaidOutAt() const { return Scale; }

    // Tests and tools set scenes up through it; every command goes through the window's handlers,
    // which act on what the game sends out.
    core::TGame& Game() { return Rules; }
    const core::TGame& Game() const { return Rules; }
    const storage::TRecordsFolder& Records() const { return RecordsFolder; }
    const render::TPlayField& Field() const { return PlayField; }
    // The picture the play field shows now.
    const QImage& ShownField() const;
    bool TickRunning() const { return TimerGame.IsActive(); }
    // The game controllers; tests read them at a moment of their choosing.
    input::TGamepads& Gamepads() { return Pads; }

    void FormKeyDown(int key);
    void TimerGameTimer();
    void TimTimer();
    void Tim_HanaTimer();
    void Button1Click();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    // The keys that switch between full screen and a window, checked before the game's keys.
    bool SwitchesWindowMode(const QKeyEvent& event);
    void ShowOnScreen(QScreen* screen);
    // Where the window goes on `screen` when it leaves full screen.
    QRect WindowPlace(const QScreen* screen) const;
    // In a window, the play field at its least scale fits the room the screen leaves it.
    void KeepLeastSize();
    QScreen* ScreenShown() const;

    // The panels laid out anew at the scale for `size`, when that changed; what they show stays.
    void LayOut(QSize size);
    void ShowAgain(const TPanelsShown& shown);
    void CreatePanels();
    void CreateRecordPanel();
    void CreateReplayBanner();

    void Act(TGameAction action);
    void ActWatching(TWatchAction action);
    bool RecordPanelHasKeyboard() const;

    // What the rules sent out, taken after every command, one by one in the order sent.
    void DeliverEvents();
    void Deliver(const core::TShowLabel& label);
    void Deliver(const core::TSwitchTimer& timer);
    void Deliver(const core::TShowPauseBanner& banner);
    void Deliver(const core::TEffect& effect);
    void Deliver(const core::TPresentFrame&);
    void Deliver(const core::TGameOver& over);
    void Deliver(const core::TReturnToMenu&);
    void ShowLabel(core::TGameLabel label, const QString& text, bool now);
    void Sound(const core::TEffect& effect, bool holds);
    void Present(const core::TGameState& state);
    // The game just over or left, as recorded, into last.tvr beside rec.dat; the first failure of
    // a run is told, and no other after it.
    void SaveLastGame();
    storage::TReplayFile RecordedGame() const;
    // The end of a game: the record rule, then the name entry or the way back to the menu.
    void EndGame(int32_t levelsPassed, int32_t score);
    void ShowRecordEntry();
    void ReturnToMenu();

    // The pads' listener.
    input::TPadMode PadMode() const override;
    void PadAction(input::TPadAction action) override;
    void PadFailed(const std::string& name, const std::string& error) override;

    // What a watched replay shows.
    void ShowGameLabel(core::TGameLabel label, const QString& text, bool now) override;
    void ShowGamePause(bool shown) override;
    void SoundEffect(const core::TEffect& effect, bool holds) override;
    void ShowPicture(const core::TGameState& state) override;
    void ShowWatchBanner(const QString& text) override;
    void WatchJudged() override;
    void WatchOver(const QString& mismatch) override;
    // The command line's replay: how it ended, on stdout, once.
    void TellVerdict();
    void EndWatch(QString mismatch);

    core::TGame Rules;
    render::TPlayField PlayField;
    storage::TRecordsFolder RecordsFolder;
    TScaleOption ScaleOption;
    TWindowMode Mode;
    // Where the player last had the window in this run; nothing is remembered longer.
    QRect LastWindowPlace;
    // How much larger than the window its frame is, as the window manager last framed it.
    QSize KnownFrame;
    TScale Scale;
    TGameLayout Layout;
    QSize LaidOutFor;

    TTickTimer TimerGame;
    QTimer Tim{this};
    QTimer Tim_Hana{this};
    input::TGamepads Pads{*this};

    TBrickWall* Im_Fon = nullptr;
    TGameBox* GameBox = nullptr;
    // The panels made at the scale laid out at, made anew at another.
    std::vector<QPointer<QWidget>> Panels;
    TPanel* PPause = nullptr;
    TPanel* PRek = nullptr;
    QLabel* LLevel = nullptr;
    QLabel* LSchet = nullptr;
    QLabel* LLive = nullptr;
    QLineEdit* EName = nullptr;
    QPushButton* Button1 = nullptr;
    TPanel* PReplay = nullptr;
    QLabel* LReplay = nullptr;

    std::unique_ptr<TReplayWatch> Watch;
    QString WatchSource;
    // The recording of the game that ended has gone to last.tvr; a failure to put it there was told.
    bool LastGameSaved = false;
    bool LastGameFailureTold = false;
};

}  // namespace tavrix::screens
