// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A notification or Alt+Tab takes the keyboard away: a running game pauses as P would pause it.

#include <QWidget>

#include "tests/screens/WindowsFixture.h"

namespace tavrix::screens {

namespace {

class TLostFocusTest : public TWindowsTest {
protected:
    // A game running on a game window that has the keyboard.
    static void RunGameWithTheKeyboard()
    {
        StartGame();
        ASSERT_TRUE(QTest::qWaitForWindowActive(Form3.get()));
        ASSERT_TRUE(Form3->TickRunning());
    }

    // Another window takes the keyboard, as a notification would.
    void KeyboardToAnotherWindow()
    {
        Other.show();
        Other.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Other));
    }

    static void KeyboardBackToTheGame()
    {
        Form3->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(Form3.get()));
    }

    QWidget Other;
};

}  // namespace

TEST_F(TLostFocusTest, ARunningGamePausesAndOnlyPResumesIt)
{
    RunGameWithTheKeyboard();
    KeyboardToAnotherWindow();
    EXPECT_FALSE(Form3->TickRunning());
    EXPECT_TRUE(Paused());
    KeyboardBackToTheGame();
    EXPECT_FALSE(Form3->TickRunning());
    EXPECT_TRUE(Paused());
    Key(Qt::Key_P);
    EXPECT_TRUE(Form3->TickRunning());
    EXPECT_FALSE(Paused());
}

TEST_F(TLostFocusTest, OnlyARunningGamePauses)
{
    const struct {
        const char* What;
        void (*Enter)();
    } cases[] = {
        {"paused already", [] { Key(Qt::Key_P); }},
        {"waiting after a death", [] { Key(Qt::Key_Delete); }},
        {"over", LoseLastLife},
    };
    for (const auto& c : cases) {
        RunGameWithTheKeyboard();
        c.Enter();
        const bool banner = Paused();
        KeyboardToAnotherWindow();
        EXPECT_FALSE(Form3->TickRunning()) << c.What;  // nothing started it
        EXPECT_EQ(Paused(), banner) << c.What;
        Other.hide();
        Form3->FormKeyDown(Qt::Key_Home);
    }
}

}  // namespace tavrix::screens
