#pragma once
// The game window: the play field in the middle of the screen, the panels around it, the keys,
// and the three timers that run a game. It gives the rules their commands and, after each one,
// acts on what they sent out: its labels, timers and banner, the picture of a tick, the sounds.
// It also reads the game controllers, which play as its keys do while it is in front and work the
// menu and the dialogs otherwise. It is shown over the whole screen or as an ordinary window, and
// lays itself out at the scale that its size calls for whenever that changes.

#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <vector>

#include "core/Game.h"
#include "input/Gamepads.h"
#include "render/PlayField.h"
#include "screens/GameLayout.h"
#include "screens/Scale.h"
#include "screens/ScaleChoice.h"
#include "screens/TickTimer.h"
#include "screens/WindowMode.h"
#include "storage/RecordsFolder.h"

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
};

class TForm3 : public QWidget, private input::TPadListener {
public:
    // The records live in rec.dat of `recordsFolder` (none: for this run only), read afresh at the
    // end of each game and saved there when a record is taken. The window takes the scale `scale`
    // asks for at its size, and is shown as `mode` says.
    explicit TForm3(const QString& recordsFolder, const TScaleOption& scale = {},
                    TWindowMode mode = TWindowMode::FullScreen);

    // The menu's start command: on `screen`, over the whole of it or in a window, on the brick
    // background, and a new game 200 ms later.
    void BeginGame(QScreen* screen);
    // F11 and Alt+Enter: full screen or a window, on the screen the window is on; a running game
    // pauses.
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

    void Act(TGameAction action);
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
    // The end of a game: the record rule, then the name entry or the way back to the menu.
    void EndGame(int32_t levelsPassed, int32_t score);
    void ShowRecordEntry();
    void ReturnToMenu();

    // The pads' listener.
    input::TPadMode PadMode() const override;
    void PadAction(input::TPadAction action) override;
    void PadFailed(const std::string& name, const std::string& error) override;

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
};

}  // namespace tavrix::screens
