#pragma once
// The game window: the play field in the middle of the screen, the panels around it, the keys,
// and the three timers that run a game. It gives the rules their commands and, after each one,
// acts on what they sent out: its labels, timers and banner, the picture of a tick, the sounds.
// It also reads the game controllers, which play as its keys do while it is in front and work the
// menu and the dialogs otherwise.

#include <QTimer>
#include <QWidget>

#include "core/Game.h"
#include "input/Gamepads.h"
#include "render/PlayField.h"
#include "screens/GameLayout.h"
#include "screens/Scale.h"
#include "screens/TickTimer.h"
#include "storage/RecordsFolder.h"

class QLabel;
class QLineEdit;

namespace tavrix::screens {

class TGameBox;
class TPanel;

// What a key or a pad button asks of the game window, whichever it came from.
enum class TGameAction { Quit, Leave, Pause, TurnLeft, TurnRight, TurnUp, TurnDown, GiveUp, ConfirmName };

class TForm3 : public QWidget, private input::TPadListener {
public:
    // The records live in rec.dat of `recordsFolder` (none: for this run only), read afresh at the
    // end of each game and saved there when a record is taken; the window is laid out on the
    // primary screen at `scale`.
    explicit TForm3(const QString& recordsFolder, const TScale& scale = TScale());

    // The menu's start command: over the whole screen on the brick background, and a new game
    // 200 ms later.
    void BeginGame();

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
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void CreatePanels();
    void CreateRecordPanel();
    void PlacePanels();
    void ShowMaximised();
    void TileBackground();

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
    TScale Scale;
    TGameLayout Layout;

    TTickTimer TimerGame;
    QTimer Tim{this};
    QTimer Tim_Hana{this};
    input::TGamepads Pads{*this};

    QLabel* Im_Fon = nullptr;
    TGameBox* GameBox = nullptr;
    TPanel* PPause = nullptr;
    TPanel* PRek = nullptr;
    QLabel* LLevel = nullptr;
    QLabel* LSchet = nullptr;
    QLabel* LLive = nullptr;
    QLineEdit* EName = nullptr;
};

}  // namespace tavrix::screens
