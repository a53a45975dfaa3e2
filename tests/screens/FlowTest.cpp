#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

#include "tests/screens/WindowsFixture.h"

namespace tavrix::screens {

using TFlowTest = TWindowsTest;

TEST_F(TFlowTest, WindowsAreCreatedOnceWithTheirCaptionsAndOnlyTheSplashShows)
{
    const struct {
        QWidget* Window;
        const char* Caption;
        bool Visible;
    } cases[] = {{FTavrix, "Tavrix", true},         {Form2, "FMenu", false},   {Form3, "FGame", false},
                 {FNastroika, "FNastroika", false}, {FHelp, "Справка", false}, {FRek, "Лучшие рекорды", false}};
    for (const auto& c : cases) {
        EXPECT_EQ(c.Window->windowTitle(), QString::fromUtf8(c.Caption));
        EXPECT_EQ(c.Window->isVisible(), c.Visible) << c.Caption;
    }
    EXPECT_TRUE(FTavrix->Timer1.isActive());
    EXPECT_EQ(FTavrix->Timer1.interval(), 1500);
    EXPECT_EQ(Music->OpenedFile(), QStringLiteral("Muzik/milodiy.mid"));
    EXPECT_TRUE(Music->Sounding());
}

TEST_F(TFlowTest, SplashHandsOverToTheMenuOnce)
{
    QTest::qWait(1600);
    EXPECT_FALSE(FTavrix->isVisible());
    EXPECT_TRUE(Form2->isVisible());
    EXPECT_FALSE(FTavrix->Timer1.isActive());
    // A later return to the menu never brings the splash back.
    Form2->BNameClick();
    QTest::keyClick(Form3, Qt::Key_Home);
    QTest::qWait(1600);
    EXPECT_FALSE(FTavrix->isVisible());
    EXPECT_TRUE(Form2->isVisible());
}

TEST_F(TFlowTest, StartShowsTheGameOverTheWholeScreenOnBricksAndArmsTheNewGame)
{
    FTavrix->Timer1Timer();
    Form2->BNameClick();
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    EXPECT_FALSE(Form2->isVisible());
    EXPECT_TRUE(Form3->isVisible());
    EXPECT_TRUE(Form3->isFullScreen());
    EXPECT_EQ(Form3->geometry(), screen);
    EXPECT_TRUE(Form3->Tim.isActive());
    EXPECT_EQ(Form3->Tim.interval(), 200);
    EXPECT_TRUE(Form3->Tim.isSingleShot());
    EXPECT_TRUE(Form3->Game.State.LevelStartPending);
    const QImage bricks = Form3->Im_Fon->pixmap().toImage();
    EXPECT_EQ(bricks.size(), screen.size());
    EXPECT_EQ(bricks.pixel(0, 2), qRgb(0, 0, 0));        // mortar row
    EXPECT_EQ(bricks.pixel(0, 0), qRgb(160, 0, 0));      // brick
    EXPECT_EQ(bricks.pixel(16, 14 + 2), qRgb(0, 0, 0));  // the pattern repeats every 14 pixels
    EXPECT_TRUE(Form3->GameBox->Shown().isNull());
    QTest::qWait(250);
    ASSERT_TRUE(Form3->Game.InProgress);
    EXPECT_EQ(Form3->LLevel->text(), QStringLiteral("1"));
    EXPECT_EQ(Form3->LSchet->text(), QString::number(Form3->Game.State.Score));
    EXPECT_EQ(Form3->LLive->text(), QStringLiteral("3"));
}

TEST_F(TFlowTest, ASecondStartBeginsANewGame)
{
    StartGame();
    Form3->Game.State.Score = 77;
    QTest::keyClick(Form3, Qt::Key_Home);
    StartGame();
    EXPECT_EQ(Form3->Game.State.Score, 0);
    EXPECT_EQ(Form3->Game.State.Level, 0);
}

TEST_F(TFlowTest, GameOverWithoutARecordReturnsToTheMenu)
{
    StartGame();
    Form3->Records.BestLevel = 5;
    Form3->Records.BestScore = 1000;
    Form3->Game.State.Lives = 0;
    core::OnPlayerDeath(Form3->Game);
    EXPECT_FALSE(Form3->isVisible());
    EXPECT_TRUE(Form2->isVisible());
    EXPECT_FALSE(Form3->TimerGame.IsActive());
    EXPECT_EQ(Form3->LLive->text(), QStringLiteral("хана"));
}

TEST_F(TFlowTest, EachWayOutEndsTheProgram)
{
    const struct {
        const char* Name;
        std::function<void()> Action;
    } cases[] = {
        {"exit button", [] { Form2->BExit->click(); }},
        {"menu closed",
         [] {
             Form2->show();
             Form2->close();
         }},
        {"game window closed",
         [] {
             StartGame();
             Form3->close();
         }},
        {"splash closed while showing", [] { FTavrix->close(); }},
        {"main window closed while hidden",
         [] {
             FTavrix->hide();
             CloseMainWindow();
         }},
    };
    for (const auto& c : cases)
        EXPECT_TRUE(EndsProgram(c.Action)) << c.Name;
}

TEST_F(TFlowTest, ClosingTheGameWindowStopsTheTickBeforeReleasingThePicture)
{
    StartGame();
    EndsProgram([] { Form3->close(); });
    EXPECT_FALSE(Form3->TimerGame.IsActive());
    EXPECT_FALSE(Form3->Field.IsReady());
}

TEST_F(TFlowTest, ClosingADialogOrHidingWindowsDoesNotEndTheProgram)
{
    const std::function<void()> actions[] = {
        [] { FTavrix->hide(); },
        [] {
            FHelp->show();
            FHelp->close();
        },
        [] {
            FRek->show();
            FRek->close();
        },
        [] {
            FNastroika->show();
            FNastroika->Button1->click();
        },
    };
    for (const auto& action : actions)
        EXPECT_FALSE(EndsProgram(action, 300));
}

TEST_F(TFlowTest, MenuTickerStandsStillWhileTheMenuIsHidden)
{
    Form2->Timer1Timer();
    EXPECT_EQ(Form2->Ticker.TickerPos, 0);
    FTavrix->Timer1Timer();
    Form2->Timer1Timer();
    Form2->Timer1Timer();
    EXPECT_EQ(Form2->Ticker.TickerPos, 2);
    Form2->BNameClick();
    Form2->Timer1Timer();
    EXPECT_EQ(Form2->Ticker.TickerPos, 2);
    QTest::keyClick(Form3, Qt::Key_Home);
    Form2->Timer1Timer();
    EXPECT_EQ(Form2->Ticker.TickerPos, 3);
    EXPECT_EQ(Form2->Beg->text(), Form2->Ticker.TickerText.mid(2, TickerWidth));
}

TEST_F(TFlowTest, PlayFieldOnScreenIsAlwaysTheWholeLastPicture)
{
    StartGame();
    for (int tick = 0; tick < 50; ++tick) {
        Form3->TimerGameTimer();
        ASSERT_EQ(Form3->GameBox->Shown(), Form3->Field.Picture()) << tick;
    }
}

}  // namespace tavrix::screens
