// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Which key of the game window reaches which command; in which situations each command acts is the
// rules' own (tests/core/CommandsTest.cpp).

#include <QKeyEvent>
#include <QLineEdit>

#include "tests/screens/WindowsFixture.h"

namespace tavrix::screens {

using TKeysTest = TWindowsTest;

namespace {

// A key pressed on the game window, by its code: some have no letter that a test could type.
void Press(int key)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(Form3.get(), &press);
}

bool Turned(core::TDirection dir)
{
    return Form3->Game().State().Player.WantDir == dir;
}

bool PauseToggled()
{
    return !Form3->TickRunning() && Child<QWidget>(Form3, "PPause")->isVisible();
}

}  // namespace

TEST_F(TKeysTest, EachKeyReachesItsCommand)
{
    const struct {
        const char* Name;
        int Key;
        std::function<bool()> Reached;
    } cases[] = {
        {"Esc ends the program", Qt::Key_Escape, [] { return EndsProgram([] { Press(Qt::Key_Escape); }); }},
        {"Home leaves for the menu", Qt::Key_Home, [] { return !Form3->isVisible() && Form2->isVisible(); }},
        {"P pauses", Qt::Key_P, PauseToggled},
        {"З, the P key in a Cyrillic layout, pauses", 0x0417, PauseToggled},
        {"Left turns left", Qt::Key_Left, [] { return Turned(core::DirLeft); }},
        {"Right turns right", Qt::Key_Right, [] { return Turned(core::DirRight); }},
        {"Up turns up", Qt::Key_Up, [] { return Turned(core::DirUp); }},
        {"Down turns down", Qt::Key_Down, [] { return Turned(core::DirDown); }},
        {"Delete gives the life up to the death timer", Qt::Key_Delete,
         [] {
             const QTimer* death = Child<QTimer>(Form3, "Tim_Hana");
             return death->isActive() && death->interval() == 100 && !Form3->TickRunning();
         }},
    };
    for (const auto& c : cases) {
        StartGame();
        // A way no key asks for first, so that each arrow is seen to change it.
        Form3->Game().Arrange([](core::TGameState& s) { s.Player.WantDir = core::DirDown; });
        if (c.Key == Qt::Key_Down)
            Form3->Game().Arrange([](core::TGameState& s) { s.Player.WantDir = core::DirUp; });
        if (c.Key != Qt::Key_Escape)
            Press(c.Key);
        EXPECT_TRUE(c.Reached()) << c.Name;
        Form3->FormKeyDown(Qt::Key_Home);
        Child<QTimer>(Form3, "Tim_Hana")->stop();
    }
}

TEST_F(TKeysTest, KeysTypedIntoTheNamePanelAreTheNamePanelsOwn)
{
    StartGame();  // no records yet: the game over asks for a name
    LoseLastLife();
    ASSERT_TRUE(Child<QWidget>(Form3, "PRek")->isVisible());
    Child<QLineEdit>(Form3, "EName")->setFocus();
    Form3->Game().RequestTurn(core::DirUp);
    // Esc alone still ends the program from there (RecordsUiTest).
    for (Qt::Key key : {Qt::Key_Left, Qt::Key_Down, Qt::Key_Home, Qt::Key_Delete})
        QTest::keyClick(Child<QLineEdit>(Form3, "EName"), key);
    EXPECT_EQ(Form3->Game().State().Player.WantDir, core::DirUp);
    EXPECT_TRUE(Form3->isVisible());
    EXPECT_TRUE(Child<QWidget>(Form3, "PRek")->isVisible());
    EXPECT_TRUE(FTavrix->isVisible());
}

}  // namespace tavrix::screens
