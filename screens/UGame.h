#pragma once
// The game window: the play field in the middle of the screen, the panels around it, the keys,
// and the three timers that run a game. It is the rules' host. It also reads the game
// controllers, which play as its keys do while it is in front and work the menu and the dialogs
// otherwise.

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

class TForm3 : public QWidget, private core::TGameHost, private input::TPadListener {
public:
    // The records live in rec.dat of `recordsFolder` (none: for this run only), read afresh at the
    // end of each game and saved there when a record is taken; the window is laid out on the
    // primary screen at `scale`.
    explicit TForm3(const QString& recordsFolder, const TScale& scale = TScale());

    // The menu's start command: over the whole screen on the brick background, and a new game
    // 200 ms later.
    void BeginGame();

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

    // The rules' host.
    void ShowLabel(core::TGameLabel label, std::string_view text) override;
    void SwitchTimer(core::TGameTimer timer, bool on) override;
    bool TimerOn(core::TGameTimer timer) const override;
    void ShowPauseBanner(bool shown) override;
    void FillFrames(core::TFrameSet set, std::array<core::TSpriteFrame, 4>& frames) override;
    void DrawMaze(const core::TGameState& state) override;
    void DrawPlayer(core::TGameState& state) override;
    void DrawGuards(core::TGameState& state) override;
    void PresentFrame() override;
    void StartEffect(const core::TEffect& effect) override;
    bool IsNewRecord(int32_t levelsPassed, int32_t score) override;
    void ShowRecordEntry() override;
    void ReturnToMenu() override;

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
