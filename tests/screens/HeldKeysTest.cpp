// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A key held down on one screen presses nothing on the next: not by its repeats, not by its release.

#include <QLineEdit>
#include <QPushButton>

#include "tests/screens/WindowsFixture.h"

namespace tavrix::screens {

namespace {

class THeldKeysTest : public TWindowsTest {
protected:
    // A key as the desktop hands it to the window that has the keyboard, at a moment of its own.
    static void Send(QWidget* window, QEvent::Type type, Qt::Key key, bool repeat, ulong moment)
    {
        const QString text = key == Qt::Key_Return ? QStringLiteral("\r") : QString();
        QKeyEvent event(type, key, Qt::NoModifier, text, repeat);
        event.setTimestamp(moment);
        QCoreApplication::sendEvent(window->windowHandle(), &event);
    }

    // A key tapped on `window`.
    void Tap(QWidget* window, Qt::Key key)
    {
        Send(window, QEvent::KeyPress, key, false, Moment += 100);
        Send(window, QEvent::KeyRelease, key, false, Moment += 100);
    }

    // A key pressed on `from` and held while the keyboard has gone to `to`: its repeats, each a
    // release and a press at one moment as the desktop sends them, and its release reach `to`.
    void Hold(QWidget* from, QWidget* to, Qt::Key key, int repeats, bool toldAsRepeats)
    {
        Send(from, QEvent::KeyPress, key, false, Moment += 100);
        Moment += 600;
        for (int i = 0; i < repeats; ++i) {
            Send(to, QEvent::KeyRelease, key, toldAsRepeats, Moment += 40);
            Send(to, QEvent::KeyPress, key, toldAsRepeats, Moment);
        }
        Send(to, QEvent::KeyRelease, key, false, Moment += 40);
    }

    // The game over with a record, the name box waiting with the keyboard.
    static void AtTheRecordPanel()
    {
        FTavrix->Timer1Timer();
        StartGame();
        ASSERT_TRUE(QTest::qWaitForWindowActive(Form3.get()));
        LoseLastLife();
        ASSERT_TRUE(Child<QLineEdit>(Form3, "EName")->hasFocus());
    }

    ulong Moment = 1000;
};

}  // namespace

// The toolkit may not tell the first repeat after the keyboard moved as one: both ways are covered.
TEST_F(THeldKeysTest, ReturnHeldToConfirmTheNameStartsNoGameOnTheMenu)
{
    for (const bool toldAsRepeats : {true, false}) {
        AtTheRecordPanel();
        Hold(Form3.get(), Form2.get(), Qt::Key_Return, 5, toldAsRepeats);
        EXPECT_TRUE(Form2->isVisible()) << toldAsRepeats;
        EXPECT_FALSE(Form3->isVisible()) << toldAsRepeats;
        EXPECT_FALSE(Child<QTimer>(Form3, "Tim")->isActive()) << toldAsRepeats;
        // Pressed anew, it presses the button in front.
        ASSERT_TRUE(QTest::qWaitForWindowActive(Form2.get()));
        Child<QPushButton>(Form2, "BName")->setFocus(Qt::TabFocusReason);
        Tap(Form2.get(), Qt::Key_Return);
        EXPECT_TRUE(Form3->isVisible()) << toldAsRepeats;
        // Anew, without the record just taken.
        DestroyWindows();
        QFile::remove(QString::fromLatin1(storage::RecordsFileName));
        Create();
    }
}

TEST_F(THeldKeysTest, ReturnHeldOnADialogButtonOpensTheDialogOnce)
{
    FTavrix->Timer1Timer();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form2.get()));
    Child<QPushButton>(Form2, "BConfig")->setFocus(Qt::TabFocusReason);
    bool stillOpen = false;
    QTimer::singleShot(0, Form2.get(), [&] {
        // The repeats reach the dialog, whose "Ок!" would close it.
        const bool active = QTest::qWaitForWindowActive(FNastroika.get());
        for (int i = 0; i < 4; ++i) {
            Send(FNastroika.get(), QEvent::KeyRelease, Qt::Key_Return, true, Moment += 40);
            Send(FNastroika.get(), QEvent::KeyPress, Qt::Key_Return, true, Moment);
        }
        Send(FNastroika.get(), QEvent::KeyRelease, Qt::Key_Return, false, Moment += 40);
        stillOpen = active && FNastroika->isVisible();
        FNastroika->reject();
    });
    Send(Form2.get(), QEvent::KeyPress, Qt::Key_Return, false, Moment += 100);
    EXPECT_TRUE(stillOpen);
    EXPECT_TRUE(Form2->isVisible());
}

TEST_F(THeldKeysTest, AKeyHeldOnOneWindowKeepsRepeatingThere)
{
    FTavrix->Timer1Timer();
    StartGame();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form3.get()));
    Send(Form3.get(), QEvent::KeyPress, Qt::Key_Left, false, Moment += 100);
    Form3->Game().RequestTurn(core::DirUp);
    Send(Form3.get(), QEvent::KeyRelease, Qt::Key_Left, true, Moment += 600);
    Send(Form3.get(), QEvent::KeyPress, Qt::Key_Left, true, Moment);
    EXPECT_EQ(Form3->Game().State().Player.WantDir, core::DirLeft);
}

}  // namespace tavrix::screens
