#pragma once
// The game window: the play field in the middle of the screen, the panels around it, the keys,
// and the three timers that run a game. It is the rules' host.

#include <QTimer>
#include <QWidget>

#include "core/Game.h"
#include "render/PlayField.h"
#include "screens/GameLayout.h"
#include "screens/TickTimer.h"
#include "storage/RecordTable.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace tavrix::screens {
class TGameBox;
class TPanel;

class TForm3 : public QWidget, public core::TGameHost {
public:
    TForm3();

    core::TGame Game;
    render::TPlayField Field;
    storage::TRecordTable Records;
    TGameLayout Layout;

    TTickTimer TimerGame;
    QTimer Tim;
    QTimer Tim_Hana;

    QLabel* Im_Fon = nullptr;
    TGameBox* GameBox = nullptr;
    QWidget* PImage = nullptr;
    TPanel* PPause = nullptr;
    TPanel* Info = nullptr;
    TPanel* PLevel = nullptr;
    QLabel* LLevel = nullptr;
    TPanel* PSchet = nullptr;
    QLabel* LSchet = nullptr;
    TPanel* PLive = nullptr;
    QLabel* LLive = nullptr;
    TPanel* PInfa = nullptr;
    TPanel* PRis = nullptr;
    TPanel* PRek = nullptr;
    QLineEdit* EName = nullptr;
    QPushButton* Button1 = nullptr;

    // The menu's start command: over the whole screen, the brick background under the play field.
    void ShowMaximised();
    void TileBackground();

    void FormKeyDown(int key);
    void TimerGameTimer();
    void TimTimer();
    void Tim_HanaTimer();
    void Button1Click();

    // TGameHost
    void ShowLabel(core::TGameLabel label, std::string_view text) override;
    void SwitchTimer(core::TGameTimer timer, bool on) override;
    void FillFrames(core::TFrameSet set, std::array<core::TSpriteFrame, 4>& frames) override;
    void DrawMaze(const core::TGameState& state) override;
    void DrawPlayer(core::TGameState& state) override;
    void DrawGuards(core::TGameState& state) override;
    void PresentFrame() override;
    void StartEffect(const core::TEffect& effect) override;
    bool IsNewRecord(int32_t levelsPassed, int32_t score) override;
    void ShowRecordEntry() override;
    void ReturnToMenu() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void CreatePanels();
    void CreateRecordPanel();
    void PlacePanels();
};

extern TForm3* Form3;

}  // namespace tavrix::screens
