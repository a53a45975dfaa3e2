// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include "core/Geometry.h"
#include "screens/BrickWall.h"
#include "tests/screens/WindowsFixture.h"

namespace tavrix::screens {

using TFlowTest = TWindowsTest;

TEST_F(TFlowTest, WindowsAreCreatedOnceWithTheirCaptionsAndOnlyTheSplashShows)
{
    const struct {
        QWidget* Window;
        const char* Caption;
        bool Visible;
    } cases[] = {{FTavrix.get(), "Tavrix", true}, {Form2.get(), "Tavrix", false},
                 {Form3.get(), "Tavrix", false},  {FNastroika.get(), "Tavrix", false},
                 {FHelp.get(), "Справка", false}, {FRek.get(), "Лучшие рекорды", false}};
    for (const auto& c : cases) {
        EXPECT_EQ(c.Window->windowTitle(), QString::fromUtf8(c.Caption));
        EXPECT_EQ(c.Window->isVisible(), c.Visible) << c.Caption;
    }
    EXPECT_TRUE(Child<QTimer>(FTavrix, "Timer1")->isActive());
    EXPECT_EQ(Child<QTimer>(FTavrix, "Timer1")->interval(), 1500);
    EXPECT_EQ(Music->OpenedFile(), QStringLiteral("Muzik/milodiy.mid"));
    EXPECT_TRUE(Music->Sounding());
}

namespace {

// A timer's interval is not waited out: it is made due at once.
void FireNow(QTimer* timer)
{
    timer->start(0);
    QTest::qWait(20);
}

}  // namespace

TEST_F(TFlowTest, SplashHandsOverToTheMenuOnce)
{
    QTimer* timer1 = Child<QTimer>(FTavrix, "Timer1");
    ASSERT_TRUE(timer1->isSingleShot());
    FireNow(timer1);
    EXPECT_FALSE(FTavrix->isVisible());
    EXPECT_TRUE(Form2->isVisible());
    EXPECT_FALSE(timer1->isActive());
    // A later return to the menu never brings the splash back.
    Form2->BNameClick();
    QTest::keyClick(Form3.get(), Qt::Key_Home);
    QTest::qWait(20);
    EXPECT_FALSE(timer1->isActive());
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
    EXPECT_TRUE(Child<QTimer>(Form3, "Tim")->isActive());
    EXPECT_EQ(Child<QTimer>(Form3, "Tim")->interval(), 200);
    EXPECT_TRUE(Child<QTimer>(Form3, "Tim")->isSingleShot());
    EXPECT_TRUE(Form3->Game().State().LevelStartPending);
    const QImage bricks = Child<TBrickWall>(Form3, "Im_Fon")->Picture();
    EXPECT_EQ(bricks.size(), screen.size());
    EXPECT_EQ(bricks.pixel(0, 2), qRgb(0, 0, 0));        // mortar row
    EXPECT_EQ(bricks.pixel(0, 0), qRgb(160, 0, 0));      // brick
    EXPECT_EQ(bricks.pixel(16, 14 + 2), qRgb(0, 0, 0));  // the pattern repeats every 14 pixels
    EXPECT_TRUE(Form3->ShownField().isNull());
    FireNow(Child<QTimer>(Form3, "Tim"));
    ASSERT_TRUE(Form3->Game().InProgress());
    EXPECT_EQ(Child<QLabel>(Form3, "LLevel")->text(), QStringLiteral("1"));
    EXPECT_EQ(Child<QLabel>(Form3, "LSchet")->text(), QString::number(Form3->Game().State().Score));
    EXPECT_EQ(Child<QLabel>(Form3, "LLive")->text(), QStringLiteral("3"));
}

TEST_F(TFlowTest, ASecondStartBeginsANewGame)
{
    StartGame();
    Arrange([](core::TGameState& s) { s.Score = 77; });
    QTest::keyClick(Form3.get(), Qt::Key_Home);
    StartGame();
    EXPECT_EQ(Form3->Game().State().Score, 0);
    EXPECT_EQ(Form3->Game().State().Level, 0);
}

TEST_F(TFlowTest, GameOverWithoutARecordReturnsToTheMenu)
{
    storage::TRecordTable records;
    records.BestLevel = 5;
    records.BestScore = 1000;
    StartWithRecords(records);
    StartGame();
    LoseLastLife();
    EXPECT_FALSE(Form3->isVisible());
    EXPECT_TRUE(Form2->isVisible());
    EXPECT_FALSE(Form3->TickRunning());
    EXPECT_EQ(Child<QLabel>(Form3, "LLive")->text(), QStringLiteral("хана"));
}

TEST_F(TFlowTest, EachWayOutEndsTheProgram)
{
    const struct {
        const char* Name;
        std::function<void()> Action;
    } cases[] = {
        {"exit button", [] { Child<QPushButton>(Form2, "BExit")->click(); }},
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
             EndProgram();
         }},
    };
    for (const auto& c : cases)
        EXPECT_TRUE(EndsProgram(c.Action)) << c.Name;
}

TEST_F(TFlowTest, ClosingTheGameWindowStopsTheTickBeforeReleasingThePicture)
{
    StartGame();
    EndsProgram([] { Form3->close(); });
    EXPECT_FALSE(Form3->TickRunning());
    EXPECT_FALSE(Form3->Field().IsReady());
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
            Child<QPushButton>(FNastroika, "Button1")->click();
        },
    };
    for (const auto& action : actions)
        EXPECT_FALSE(EndsProgram(action, 300));
}

TEST_F(TFlowTest, MenuTickerStandsStillWhileTheMenuIsHidden)
{
    Form2->Timer1Timer();
    EXPECT_EQ(Form2->Ticker().TickerPos, 0);
    FTavrix->Timer1Timer();
    Form2->Timer1Timer();
    Form2->Timer1Timer();
    EXPECT_EQ(Form2->Ticker().TickerPos, 2);
    Form2->BNameClick();
    Form2->Timer1Timer();
    EXPECT_EQ(Form2->Ticker().TickerPos, 2);
    QTest::keyClick(Form3.get(), Qt::Key_Home);
    Form2->Timer1Timer();
    EXPECT_EQ(Form2->Ticker().TickerPos, 3);
    EXPECT_EQ(Child<QLabel>(Form2, "Beg")->text(), Form2->Ticker().TickerText.mid(2, TickerWidth));
}

TEST_F(TFlowTest, MenuTickerTimerRunsOnlyWhileTheMenuIsShown)
{
    QTimer* timer1 = Child<QTimer>(Form2, "Timer1");
    EXPECT_FALSE(timer1->isActive());
    FTavrix->Timer1Timer();
    EXPECT_TRUE(timer1->isActive());
    EXPECT_EQ(timer1->interval(), 200);
    Form2->BNameClick();
    EXPECT_FALSE(timer1->isActive());
    QTest::keyClick(Form3.get(), Qt::Key_Home);
    EXPECT_TRUE(timer1->isActive());
}

TEST_F(TFlowTest, MazeOnScreenIsAlwaysTheWholeLastPicture)
{
    StartGame();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Form3.get()));
    // The maze, which no panel covers while a game runs, as the window holds it on the screen (not
    // as the box would paint it now): each tick repaints only what it changed.
    const QRect maze(core::MazeLeft, core::MazeTop, core::MazeWidth, core::MazeHeight);
    const QPoint box = Child<QWidget>(Form3, "GameBox")->pos();
    for (int tick = 0; tick < 200; ++tick) {
        Form3->TimerGameTimer();
        const QImage shown =
            QGuiApplication::primaryScreen()
                ->grabWindow(Form3->winId(), box.x() + maze.x(), box.y() + maze.y(), maze.width(), maze.height())
                .toImage()
                .convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(shown, Form3->Field().Picture().copy(maze)) << tick;
    }
}

}  // namespace tavrix::screens
