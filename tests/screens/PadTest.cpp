// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A game controller on the real windows, with SDL's virtual joystick in place of a pad.

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <optional>

#include "tests/input/VirtualPad.h"
#include "tests/screens/WindowsFixture.h"

namespace tavrix::screens {

namespace {

class TPadTest : public TWindowsTest {
protected:
    void SetUp() override
    {
        TWindowsTest::SetUp();
        Pad.emplace(input::TVirtualPad::Standard());
        Read();
        ASSERT_EQ(Form3->Gamepads().PadCount(), 1u);
    }

    void TearDown() override
    {
        Pad.reset();
        TWindowsTest::TearDown();
    }

    static void Read() { Form3->Gamepads().Read(); }

    // A button pressed and let go, each seen by a reading of its own.
    void Tap(int button)
    {
        Pad->SetButton(button, true);
        Read();
        Pad->SetButton(button, false);
        Read();
    }

    static void Activate(QWidget* window)
    {
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    }

    // The game under way in the game window in front.
    static void PlayInFront()
    {
        StartGame();
        Activate(Form3.get());
    }

    static void MenuInFront()
    {
        ShowMenuAfterSplash();
        Activate(Form2.get());
    }

    static QWidget* Focus() { return QApplication::focusWidget(); }

    std::optional<input::TVirtualPad> Pad;
};

TEST_F(TPadTest, DpadAndStickSteerAsTheArrowsDoAtTheGamesTick)
{
    const struct {
        const char* Name;
        int Button;  // or an axis with its value
        int Axis;
        int16_t Value;
        core::TDirection Dir;
    } cases[] = {
        {"d-pad left", SDL_CONTROLLER_BUTTON_DPAD_LEFT, -1, 0, core::DirLeft},
        {"d-pad up", SDL_CONTROLLER_BUTTON_DPAD_UP, -1, 0, core::DirUp},
        {"d-pad right", SDL_CONTROLLER_BUTTON_DPAD_RIGHT, -1, 0, core::DirRight},
        {"d-pad down", SDL_CONTROLLER_BUTTON_DPAD_DOWN, -1, 0, core::DirDown},
        {"stick left", -1, SDL_CONTROLLER_AXIS_LEFTX, -30000, core::DirLeft},
        {"stick up", -1, SDL_CONTROLLER_AXIS_LEFTY, -30000, core::DirUp},
        {"stick right", -1, SDL_CONTROLLER_AXIS_LEFTX, 30000, core::DirRight},
        {"stick down", -1, SDL_CONTROLLER_AXIS_LEFTY, 30000, core::DirDown},
    };
    PlayInFront();
    for (const auto& c : cases) {
        if (c.Button >= 0)
            Pad->SetButton(c.Button, true);
        else
            Pad->SetAxis(c.Axis, c.Value);
        Form3->TimerGameTimer();
        EXPECT_EQ(Form3->Game().State().Player.WantDir, c.Dir) << c.Name;
        if (c.Button >= 0)
            Pad->SetButton(c.Button, false);
        else
            Pad->SetAxis(c.Axis, 0);
        Form3->TimerGameTimer();
        EXPECT_EQ(Form3->Game().State().Player.WantDir, c.Dir) << c.Name << ": letting go asks for nothing";
    }
}

TEST_F(TPadTest, StartPausesAndResumesAsP)
{
    PlayInFront();
    Tap(SDL_CONTROLLER_BUTTON_START);
    EXPECT_FALSE(Form3->TickRunning());
    EXPECT_TRUE(Paused());
    // A way asked for in the pause waits for the tick, as an arrow key's does.
    Pad->SetButton(SDL_CONTROLLER_BUTTON_DPAD_UP, true);
    Read();
    EXPECT_EQ(Form3->Game().State().Player.WantDir, core::DirUp);
    Tap(SDL_CONTROLLER_BUTTON_START);
    EXPECT_TRUE(Form3->TickRunning());
    EXPECT_FALSE(Paused());
}

TEST_F(TPadTest, BackLeavesForTheMenuAsHome)
{
    PlayInFront();
    Tap(SDL_CONTROLLER_BUTTON_BACK);
    EXPECT_FALSE(Form3->isVisible());
    EXPECT_TRUE(Form2->isVisible());
    EXPECT_FALSE(Form3->Game().InProgress());
    EXPECT_FALSE(Form3->TickRunning());
}

TEST_F(TPadTest, WhileAReplayIsWatchedThePadWorksTheWatchingAlone)
{
    StartGame();
    for (int i = 0; i < 300; ++i)
        Form3->TimerGameTimer();
    Key(Qt::Key_Home);
    WatchReplayFromMenu(QString::fromLatin1(storage::LastReplayFileName));
    ASSERT_TRUE(Form3->Watching());
    Activate(Form3.get());
    const TReplayWatch& watch = *Form3->Watched();
    Tap(SDL_CONTROLLER_BUTTON_DPAD_UP);
    EXPECT_EQ(watch.Speed(), 2);
    Tap(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    EXPECT_EQ(watch.Speed(), 1);
    Tap(SDL_CONTROLLER_BUTTON_START);
    EXPECT_TRUE(watch.IsPaused());
    const uint64_t ticks = watch.Player().Ticks();
    Tap(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
    EXPECT_EQ(watch.Player().Ticks(), ticks + 1);
    // The way left steers nothing, and A goes on as Start does.
    Tap(SDL_CONTROLLER_BUTTON_DPAD_LEFT);
    Tap(SDL_CONTROLLER_BUTTON_A);
    EXPECT_FALSE(watch.IsPaused());
    EXPECT_EQ(watch.Player().Fault(), core::TReplayFault::None);
    Tap(SDL_CONTROLLER_BUTTON_BACK);
    EXPECT_FALSE(Form3->Watching());
    EXPECT_TRUE(Form2->isVisible());
}

TEST_F(TPadTest, NoButtonOfThePadEndsTheProgram)
{
    const int buttons[] = {SDL_CONTROLLER_BUTTON_A,
                           SDL_CONTROLLER_BUTTON_B,
                           SDL_CONTROLLER_BUTTON_X,
                           SDL_CONTROLLER_BUTTON_Y,
                           SDL_CONTROLLER_BUTTON_GUIDE,
                           SDL_CONTROLLER_BUTTON_START,
                           SDL_CONTROLLER_BUTTON_BACK,
                           SDL_CONTROLLER_BUTTON_LEFTSHOULDER,
                           SDL_CONTROLLER_BUTTON_RIGHTSHOULDER};
    const auto pressAll = [&] {
        for (const int button : buttons)
            Tap(button);
    };
    EXPECT_FALSE(EndsProgram(
        [&] {
            PlayInFront();
            pressAll();
            MenuInFront();
            Form2->setFocus();  // no button focused: A presses nothing
            pressAll();
        },
        1000));
}

TEST_F(TPadTest, PadActsOnlyOnTheWindowInFront)
{
    PlayInFront();
    Form2->show();
    Activate(Form2.get());
    // Losing the keyboard has paused the game; Start on a pad must not resume it behind the menu.
    const bool paused = Paused();
    const bool ticking = Form3->TickRunning();
    Tap(SDL_CONTROLLER_BUTTON_START);
    EXPECT_EQ(Paused(), paused);
    EXPECT_EQ(Form3->TickRunning(), ticking);
}

TEST_F(TPadTest, DpadMovesBetweenTheMenuButtons)
{
    MenuInFront();
    QWidget* first = Focus();
    ASSERT_EQ(first, Child<QPushButton>(Form2, "BName"));
    Tap(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    EXPECT_EQ(Focus(), Child<QPushButton>(Form2, "BConfig"));
    Pad->SetAxis(SDL_CONTROLLER_AXIS_LEFTY, 30000);  // the stick as well
    Read();
    Pad->SetAxis(SDL_CONTROLLER_AXIS_LEFTY, 0);
    Read();
    EXPECT_EQ(Focus(), Child<QPushButton>(Form2, "BRekord"));
    Tap(SDL_CONTROLLER_BUTTON_DPAD_UP);
    Tap(SDL_CONTROLLER_BUTTON_DPAD_UP);
    Tap(SDL_CONTROLLER_BUTTON_DPAD_UP);  // round to the last
    EXPECT_EQ(Focus(), Child<QPushButton>(Form2, "BExit"));
}

TEST_F(TPadTest, AStartsAGameFromTheMenu)
{
    MenuInFront();
    Tap(SDL_CONTROLLER_BUTTON_A);
    EXPECT_TRUE(Form3->isVisible());
    EXPECT_FALSE(Form2->isVisible());
    EXPECT_TRUE(Child<QTimer>(Form3, "Tim")->isActive());
}

// The settings dialog runs its own loop; the pads' timer goes on reading the pad meanwhile.
TEST_F(TPadTest, AOpensADialogThatTheDpadWorksAndBCloses)
{
    MenuInFront();
    Tap(SDL_CONTROLLER_BUTTON_DPAD_DOWN);  // "настройки"
    bool shown = false;
    bool faster = false;
    QTimer giveUp;
    giveUp.setSingleShot(true);
    QObject::connect(&giveUp, &QTimer::timeout, [] { FNastroika->reject(); });
    giveUp.start(5000);
    QTimer::singleShot(0, [&] {
        shown = FNastroika->isVisible();
        Activate(FNastroika.get());
        Pad->SetButton(SDL_CONTROLLER_BUTTON_A, false);
        Read();
        // The player's pace: the group's radio buttons are chosen with left and right.
        Child<QRadioButton>(FNastroika, "IS")->setFocus();
        Tap(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
        faster = Child<QRadioButton>(FNastroika, "IB")->isChecked();
        Pad->SetButton(SDL_CONTROLLER_BUTTON_B, true);  // read by the pads' own timer
    });
    Pad->SetButton(SDL_CONTROLLER_BUTTON_A, true);
    Read();
    EXPECT_TRUE(giveUp.isActive()) << "B did not close the dialog";
    EXPECT_TRUE(shown);
    EXPECT_TRUE(faster);
    EXPECT_FALSE(FNastroika->isVisible());
    EXPECT_EQ(ChosenSettings().PlayerPace, 8);
}

TEST_F(TPadTest, AWayHeldFromTheMenuAsksNothingOfTheGameUntilPressedAnew)
{
    MenuInFront();
    Pad->SetButton(SDL_CONTROLLER_BUTTON_DPAD_DOWN, true);
    Read();
    ASSERT_EQ(Focus(), Child<QPushButton>(Form2, "BConfig"));
    Child<QPushButton>(Form2, "BName")->setFocus();
    Tap(SDL_CONTROLLER_BUTTON_A);  // the d-pad still held
    ASSERT_TRUE(Form3->isVisible());
    Child<QTimer>(Form3, "Tim")->stop();
    Form3->TimTimer();
    Activate(Form3.get());
    Arrange([](core::TGameState& s) { s.Player.WantDir = core::DirUp; });
    Read();
    Form3->TimerGameTimer();
    EXPECT_EQ(Form3->Game().State().Player.WantDir, core::DirUp);
    Pad->SetButton(SDL_CONTROLLER_BUTTON_DPAD_DOWN, false);
    Read();
    Pad->SetButton(SDL_CONTROLLER_BUTTON_DPAD_DOWN, true);
    Read();
    EXPECT_EQ(Form3->Game().State().Player.WantDir, core::DirDown);
}

TEST_F(TPadTest, AConfirmsTheNameTypedOnTheKeyboard)
{
    PlayInFront();
    LoseLastLife();  // no records yet: any score is one
    ASSERT_TRUE(Child<QWidget>(Form3, "PRek")->isVisible());
    auto* name = Child<QLineEdit>(Form3, "EName");
    name->setFocus();
    name->clear();
    QTest::keyClicks(name, QStringLiteral("abc"));
    // While the name box has the keyboard the game's keys do not act, and neither do the pad's.
    Tap(SDL_CONTROLLER_BUTTON_BACK);
    EXPECT_TRUE(Form3->isVisible());
    Tap(SDL_CONTROLLER_BUTTON_A);
    EXPECT_FALSE(Form3->isVisible());
    EXPECT_TRUE(Form2->isVisible());
    EXPECT_EQ(Form3->Records().Read().LevelHolder, QStringLiteral("abc"));
}

TEST_F(TPadTest, PadsComeAndGoDuringAGameWithoutAnError)
{
    PlayInFront();
    Pad->SetButton(SDL_CONTROLLER_BUTTON_DPAD_LEFT, true);
    Form3->TimerGameTimer();
    Pad.reset();  // pulled out with the d-pad held
    Read();
    EXPECT_EQ(Form3->Gamepads().PadCount(), 0u);
    Pad.emplace(input::TVirtualPad::Standard("Another pad"));
    Read();
    EXPECT_EQ(Form3->Gamepads().PadCount(), 1u);
    Pad->SetButton(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, true);
    Form3->TimerGameTimer();
    EXPECT_EQ(Form3->Game().State().Player.WantDir, core::DirRight);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

}  // namespace

}  // namespace tavrix::screens
