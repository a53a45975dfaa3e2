#include <QLabel>
#include <QLineEdit>

#include "tests/screens/WindowsFixture.h"

namespace tavrix::screens {

using TKeysTest = TWindowsTest;

TEST_F(TKeysTest, ArrowsSetTheRequestedDirectionWhateverTheState)
{
    const struct {
        Qt::Key Key;
        core::TDirection Dir;
    } cases[] = {{Qt::Key_Left, core::DirLeft},
                 {Qt::Key_Right, core::DirRight},
                 {Qt::Key_Up, core::DirUp},
                 {Qt::Key_Down, core::DirDown}};
    Form2->BNameClick();  // before the first tick: the turn waits for it
    for (const auto& c : cases) {
        Key(c.Key);
        EXPECT_EQ(Form3->Game().State().Player.WantDir, c.Dir);
    }
    StartGame();
    Key(Qt::Key_P);
    for (const auto& c : cases) {
        Key(c.Key);
        EXPECT_EQ(Form3->Game().State().Player.WantDir, c.Dir);
    }
}

TEST_F(TKeysTest, PauseTogglesTheTickAndTheBanner)
{
    StartGame();
    ASSERT_TRUE(Form3->TickRunning());
    Key(Qt::Key_P);
    EXPECT_FALSE(Form3->TickRunning());
    EXPECT_TRUE(Paused());
    Key(Qt::Key_P);
    EXPECT_TRUE(Form3->TickRunning());
    EXPECT_FALSE(Paused());
}

TEST_F(TKeysTest, PauseKeyWorksInACyrillicLayoutToo)
{
    StartGame();
    Form3->FormKeyDown(0x0417);  // "З", on the P key
    EXPECT_FALSE(Form3->TickRunning());
    EXPECT_TRUE(Paused());
}

TEST_F(TKeysTest, PauseDuringTheDeathPauseStartsTheTick)
{
    StartGame();
    Key(Qt::Key_Delete);
    ASSERT_FALSE(Form3->TickRunning());
    Key(Qt::Key_P);
    EXPECT_TRUE(Form3->TickRunning());
    EXPECT_FALSE(Paused());
}

// A game that has not begun or is over can neither be paused nor resumed.
TEST_F(TKeysTest, PauseAndGiveUpDoNothingOutsideAGame)
{
    const std::function<void()> states[] = {
        [] { Form2->BNameClick(); },  // start command given, new game not yet begun
        [] {
            StartGame();
            LoseLastLife();  // game over
        },
    };
    for (const auto& enter : states) {
        enter();
        Key(Qt::Key_P);
        EXPECT_FALSE(Form3->TickRunning());
        EXPECT_FALSE(Paused());
        Key(Qt::Key_Delete);
        EXPECT_FALSE(Child<QTimer>(Form3, "Tim_Hana")->isActive());
    }
}

TEST_F(TKeysTest, DeleteGivesUpTheLifeLikeACatch)
{
    StartGame();
    Arrange([](core::TGameState& s) { s.LevelStartPending = false; });
    Key(Qt::Key_Delete);
    EXPECT_FALSE(Form3->TickRunning());
    EXPECT_TRUE(Child<QTimer>(Form3, "Tim_Hana")->isActive());
    EXPECT_EQ(Child<QTimer>(Form3, "Tim_Hana")->interval(), 100);
    EXPECT_TRUE(Form3->Game().State().LevelStartPending);
    EXPECT_FALSE(Form3->Game().State().PlayerDead);
    Child<QTimer>(Form3, "Tim_Hana")->stop();
    Form3->Tim_HanaTimer();
    EXPECT_EQ(Child<QLabel>(Form3, "LLive")->text(), QStringLiteral("2"));
}

TEST_F(TKeysTest, DeleteDuringAPauseLeavesTheBanner)
{
    StartGame();
    Key(Qt::Key_P);
    Key(Qt::Key_Delete);
    Child<QTimer>(Form3, "Tim_Hana")->stop();
    Form3->Tim_HanaTimer();
    EXPECT_TRUE(Paused());
    EXPECT_TRUE(Form3->TickRunning());  // the restarted level runs under the banner
}

// Home also disarms the new-game and death timers.
TEST_F(TKeysTest, HomeLeavesTheGameForTheMenuAndDisarmsItsTimers)
{
    const std::function<void()> states[] = {
        [] { Form2->BNameClick(); },
        [] {
            StartGame();
            Key(Qt::Key_P);
        },
        [] {
            StartGame();
            Key(Qt::Key_Delete);
        },
    };
    for (const auto& enter : states) {
        enter();
        Key(Qt::Key_Home);
        EXPECT_FALSE(Form3->isVisible());
        EXPECT_TRUE(Form2->isVisible());
        EXPECT_FALSE(Paused());
        EXPECT_FALSE(Form3->TickRunning());
        EXPECT_FALSE(Child<QTimer>(Form3, "Tim")->isActive());
        EXPECT_FALSE(Child<QTimer>(Form3, "Tim_Hana")->isActive());
    }
}

TEST_F(TKeysTest, EscapeEndsTheProgramFromEveryState)
{
    const std::function<void()> states[] = {
        [] { Form2->BNameClick(); },
        [] { StartGame(); },
        [] {
            StartGame();
            Key(Qt::Key_P);
        },
        [] {
            StartGame();
            Key(Qt::Key_Delete);
        },
        [] {
            StartGame();  // no records yet: the game over asks for a name
            LoseLastLife();
        },
    };
    for (const auto& enter : states) {
        enter();
        EXPECT_TRUE(EndsProgram([] { Key(Qt::Key_Escape); }));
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
