// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The game window over the whole screen or in a window of its own, on two screens side by side
// (run by CTest on the two offscreen screens it describes: 1920 x 1080 and 2560 x 1440 beside it).

#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

#include <cmath>

#include "screens/BrickWall.h"
#include "tests/screens/WindowsFixture.h"

namespace tavrix::screens {

namespace {

// Switches the game window between the full screen and a window of its own, resizes it, and checks
// its place, scale and contents. The base fixture creates the windows with default options;
// CreateWith replaces them where a test needs another scale or mode. Playing then brings a game to
// a running tick, Press delivers keys to a chosen widget, and Field gives the size expected of the
// 800 x 600 field at a scale. The expected numbers rest on the two screens' sizes, so the tests
// are skipped unless there are exactly two.
class TWindowModeTest : public TWindowsTest {
protected:
    void SetUp() override
    {
        // The skip returns before the base SetUp, so no windows are made, but GoogleTest still
        // calls TearDown afterwards.
        if (QGuiApplication::screens().size() != 2)
            GTEST_SKIP() << "run by CTest on the two offscreen screens it lists";
        TWindowsTest::SetUp();
    }

    static QScreen* Left() { return QGuiApplication::screens().at(0); }
    static QScreen* Right() { return QGuiApplication::screens().at(1); }

    void CreateWith(const TScaleOption& scale, TWindowMode mode)
    {
        DestroyWindows();
        auto player = std::make_unique<audio::TFakeMusicPlayer>();
        // Ownership of the player moves into CreateWindows, so the plain pointer is taken first.
        // It has to be renewed here because the previous player belonged to the windows just
        // destroyed.
        Music = player.get();
        CreateWindows(std::move(player), storage::WorkingFolderPaths(), scale, mode);
    }

    // The game under way with the keyboard on the game window.
    static void Playing()
    {
        FTavrix->Timer1Timer();
        StartGame();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Form3.get()));
        ASSERT_TRUE(Form3->TickRunning());
    }

    static void Press(QWidget* to, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, bool repeat = false)
    {
        // Building the event by hand allows the auto-repeat flag to be set. It is delivered before
        // sendEvent returns, and processEvents then lets queued resizing and layout settle before
        // the caller checks anything.
        QKeyEvent event(QEvent::KeyPress, key, modifiers, QString(), repeat);
        QCoreApplication::sendEvent(to, &event);
        QCoreApplication::processEvents();
    }

    static QSize Field(double scale) { return TScale(scale).Size({800, 600}); }
};

}  // namespace

TEST_F(TWindowModeTest, F11AndAltEnterSwitchBetweenTheFullScreenAndAWindowAndPause)
{
    const struct {
        Qt::Key Key;
        Qt::KeyboardModifiers Modifiers;
    } keys[] = {{Qt::Key_F11, Qt::NoModifier}, {Qt::Key_Return, Qt::AltModifier}, {Qt::Key_Enter, Qt::AltModifier}};
    for (const auto& k : keys) {
        Playing();
        ASSERT_TRUE(Form3->isFullScreen());
        EXPECT_EQ(Form3->geometry(), Left()->geometry());
        Press(Form3.get(), k.Key, k.Modifiers);
        EXPECT_EQ(Form3->WindowMode(), TWindowMode::Window);
        EXPECT_FALSE(Form3->isFullScreen());
        EXPECT_FALSE(Form3->windowFlags().testFlag(Qt::FramelessWindowHint));
        EXPECT_EQ(Form3->windowTitle(), QStringLiteral("Tavrix"));
        EXPECT_FALSE(Form3->TickRunning());
        EXPECT_TRUE(Paused());
        // Roomy, within the screen it was on; laid out at the largest scale it holds.
        const QRect window = Form3->geometry();
        EXPECT_TRUE(Left()->availableGeometry().contains(window));
        // 864 is four fifths of the left screen's height of 1080, which gives a scale of 1.44 and
        // a window of 1152 x 864.
        EXPECT_EQ(window.size(), Field(864.0 / 600));
        EXPECT_EQ(Form3->minimumSize(), QSize(800, 600));
        EXPECT_DOUBLE_EQ(Form3->LaidOutAt().Factor(), 864.0 / 600);
        Press(Form3.get(), k.Key, k.Modifiers);
        EXPECT_TRUE(Form3->isFullScreen());
        EXPECT_EQ(Form3->geometry(), Left()->geometry());
        // The full screen takes the smaller of 1920 / 800 = 2.4 and 1080 / 600 = 1.8, so that the
        // whole field fits.
        EXPECT_DOUBLE_EQ(Form3->LaidOutAt().Factor(), 1.8);
        // Only P goes on.
        EXPECT_FALSE(Form3->TickRunning());
        Press(Form3.get(), Qt::Key_P);
        EXPECT_TRUE(Form3->TickRunning());
        // Back to the menu, still in full screen, as the next key's round expects at its start.
        Form3->FormKeyDown(Qt::Key_Home);
    }
}

TEST_F(TWindowModeTest, HeldDownTheSwitchActsOnce)
{
    Playing();
    Press(Form3.get(), Qt::Key_F11);
    Press(Form3.get(), Qt::Key_F11, Qt::NoModifier, true);
    Press(Form3.get(), Qt::Key_F11, Qt::NoModifier, true);
    EXPECT_EQ(Form3->WindowMode(), TWindowMode::Window);
}

TEST_F(TWindowModeTest, AWindowFollowsItsSizeAtTheLargestScaleThatFitsAndKeepsWhatItShows)
{
    CreateWith({}, TWindowMode::Window);
    Playing();
    EXPECT_FALSE(Form3->isFullScreen());
    // The game is paused so that the running tick cannot change the score while the sizes are
    // tried.
    Press(Form3.get(), Qt::Key_P);
    for (int i = 0; i < 20; ++i)
        Form3->TimerGameTimer();
    const QString score = Child<QLabel>(Form3, "LSchet")->text();
    // The scale is the smaller of width / 800 and height / 600, and never below 1. For 1000 x 700
    // that is 700 / 600, as 1000 / 800 is larger; widening to 1600 changes nothing. The last row
    // asks for less than the minimum size and gets 800 x 600.
    const struct {
        QSize Size;
        double Scale;
    } sizes[] = {{{1000, 700}, 700.0 / 600},
                 {{1600, 700}, 700.0 / 600},
                 {{1700, 1050}, 1050.0 / 600},
                 {{800, 600}, 1},
                 {{500, 400}, 1}};
    for (const auto& c : sizes) {
        Form3->resize(c.Size);
        QCoreApplication::processEvents();
        const QSize size = Form3->size();
        EXPECT_EQ(size, c.Size.expandedTo({800, 600}));
        EXPECT_DOUBLE_EQ(Form3->LaidOutAt().Factor(), c.Scale) << size.width() << "x" << size.height();
        const QRect box = Child<QWidget>(Form3, "GameBox")->geometry();
        EXPECT_EQ(box.size(), Field(c.Scale));
        // The field is centred. QRect::right() is the last column inside the box, hence the - 1,
        // and an odd number of spare pixels leaves the two margins one apart.
        EXPECT_LE(std::abs(box.left() - (size.width() - 1 - box.right())), 1);
        EXPECT_EQ(Child<TBrickWall>(Form3, "Im_Fon")->geometry(), QRect(QPoint(0, 0), size));
        EXPECT_EQ(Child<QLabel>(Form3, "LSchet")->font().pixelSize(), std::lround(19 * c.Scale));
        EXPECT_EQ(Child<QLabel>(Form3, "LSchet")->text(), score);
        EXPECT_TRUE(Paused());
    }
    // One set of panels, made at the last size.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // processEvents leaves deferred deletions waiting, so they are sent just above; otherwise
    // panels of earlier sizes still due for deletion would be counted too.
    EXPECT_EQ(Form3->findChildren<QWidget*>(QStringLiteral("PPause")).size(), 1);
}

TEST_F(TWindowModeTest, AFixedScaleHoldsInAWindowAndSetsItsLeastSize)
{
    CreateWith({false, 1.5}, TWindowMode::Window);
    Playing();
    EXPECT_EQ(Form3->minimumSize(), QSize(1200, 900));
    EXPECT_EQ(Form3->size(), QSize(1200, 900));
    Form3->resize(1500, 1000);
    QCoreApplication::processEvents();
    // A scale fitted to 1500 x 1000 would be 1000 / 600, about 1.67; staying at 1.5 shows that the
    // fixed scale wins and the extra room goes unused.
    EXPECT_DOUBLE_EQ(Form3->LaidOutAt().Factor(), 1.5);
    EXPECT_EQ(Child<QWidget>(Form3, "GameBox")->size(), QSize(1200, 900));
}

TEST_F(TWindowModeTest, TheNameBoxNeverSeesTheSwitch)
{
    Playing();
    LoseLastLife();  // no records yet: the game over asks for a name
    auto* name = Child<QLineEdit>(Form3, "EName");
    ASSERT_TRUE(name->hasFocus());
    QTest::keyClicks(name, QStringLiteral("ab"));
    // A plain Return in this box saves the name and ends at the menu, as the end of this test
    // shows. With Alt held it must only switch the mode: the panel stays up and no holder is
    // written.
    Press(name, Qt::Key_Return, Qt::AltModifier);
    EXPECT_EQ(Form3->WindowMode(), TWindowMode::Window);
    EXPECT_TRUE(Form3->isVisible());
    EXPECT_TRUE(Child<QWidget>(Form3, "PRek")->isVisible());
    EXPECT_EQ(Form3->Records().Read().LevelHolder, QString());
    // Made anew at the window's scale, the box has the name and the keyboard still.
    name = Child<QLineEdit>(Form3, "EName");
    EXPECT_EQ(name->text(), QStringLiteral("ab"));
    EXPECT_TRUE(name->hasFocus());
    Press(name, Qt::Key_F11);
    EXPECT_EQ(Form3->WindowMode(), TWindowMode::FullScreen);
    // The box is made anew at each switch, so the pointer is looked up again before it is used.
    name = Child<QLineEdit>(Form3, "EName");
    QTest::keyClicks(name, QStringLiteral("c"));
    QTest::keyClick(name, Qt::Key_Return);
    // The c lands after the ab typed before two switches, so both the text and the place of the
    // cursor survived the rebuilding.
    EXPECT_EQ(Form3->Records().Read().LevelHolder, QStringLiteral("abc"));
    EXPECT_TRUE(Form2->isVisible());
}

TEST_F(TWindowModeTest, TheGameOpensOnTheScreenOfTheMenu)
{
    for (const TWindowMode mode : {TWindowMode::FullScreen, TWindowMode::Window}) {
        CreateWith({}, mode);
        FTavrix->Timer1Timer();
        // The pointer was on the first screen at start-up.
        EXPECT_TRUE(Left()->availableGeometry().contains(Form2->geometry()));
        // The menu takes the left screen's scale of 1.8 in both modes, even when the game itself
        // is to open in a window.
        EXPECT_EQ(Form2->size(), TScale(1.8).Size({358, 317}));
        // The player moved the menu to the other screen.
        Form2->move(Right()->geometry().center() - QPoint(Form2->width() / 2, Form2->height() / 2));
        StartGame();
        const QRect right = Right()->geometry();
        if (mode == TWindowMode::FullScreen) {
            EXPECT_EQ(Form3->geometry(), right);
            // On the right screen the smaller ratio is 1440 / 600 = 2.4, against 2560 / 800 = 3.2.
            EXPECT_DOUBLE_EQ(Form3->LaidOutAt().Factor(), 2.4);
        } else {
            EXPECT_TRUE(right.contains(Form3->geometry()));
            // 1152 is four fifths of 1440, so the scale is 1.92 and the window 1536 x 1152.
            EXPECT_EQ(Form3->size(), Field(1152.0 / 600));
        }
        // Switched, it stays on its screen.
        Press(Form3.get(), Qt::Key_F11);
        // One check serves both directions: the full screen has become a window here, and the
        // window a full screen.
        EXPECT_TRUE(right.contains(Form3->geometry()));
        Form3->FormKeyDown(Qt::Key_Home);
    }
}

}  // namespace tavrix::screens
