// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Return and Enter press the button that has the keyboard, on the menu and in the settings.

#include <QPushButton>
#include <QRadioButton>

#include "tests/screens/WindowsFixture.h"

namespace tavrix::screens {

namespace {

void PressOn(QWidget* window, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(window->windowHandle(), key, modifiers);
}

class TReturnKeyTest : public TWindowsTest {
protected:
    // The menu as the splash hands over to it, with the keyboard.
    static void MenuOnScreen()
    {
        FTavrix->Timer1Timer();
        ASSERT_TRUE(QTest::qWaitForWindowActive(Form2.get()));
    }

    // Presses `key` on the menu's button `name` and tells which dialog came up over the menu.
    static QWidget* DialogOpenedBy(const char* name, Qt::Key key, Qt::KeyboardModifiers modifiers)
    {
        QWidget* opened = nullptr;
        QTimer::singleShot(0, Form2.get(), [&opened] {
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                opened = dialog;
                dialog->reject();
            }
        });
        Child<QPushButton>(Form2, name)->setFocus(Qt::TabFocusReason);
        PressOn(Form2.get(), key, modifiers);
        return opened;
    }
};

const struct {
    Qt::Key Key;
    Qt::KeyboardModifiers Modifiers;
} ConfirmKeys[] = {{Qt::Key_Return, Qt::NoModifier}, {Qt::Key_Enter, Qt::KeypadModifier}};

}  // namespace

TEST_F(TReturnKeyTest, TheMenuFirstShowsTheKeyboardOnStart)
{
    MenuOnScreen();
    auto* bName = Child<QPushButton>(Form2, "BName");
    ASSERT_TRUE(bName->hasFocus());
    const QImage withFocus = bName->grab().toImage();
    PressOn(Form2.get(), Qt::Key_Tab, Qt::NoModifier);
    ASSERT_TRUE(Child<QPushButton>(Form2, "BConfig")->hasFocus());
    EXPECT_NE(bName->grab().toImage(), withFocus);  // the focus was drawn on it
}

TEST_F(TReturnKeyTest, ReturnAndEnterPressTheMenuButtonThatHasTheKeyboard)
{
    MenuOnScreen();
    for (const auto& k : ConfirmKeys) {
        EXPECT_EQ(DialogOpenedBy("BConfig", k.Key, k.Modifiers), FNastroika.get());
        EXPECT_EQ(DialogOpenedBy("BRekord", k.Key, k.Modifiers), FRek.get());
        EXPECT_EQ(DialogOpenedBy("BHelp", k.Key, k.Modifiers), FHelp.get());

        Child<QPushButton>(Form2, "BName")->setFocus(Qt::TabFocusReason);
        PressOn(Form2.get(), k.Key, k.Modifiers);
        EXPECT_TRUE(Form3->isVisible());
        EXPECT_FALSE(Form2->isVisible());
        Form3->FormKeyDown(Qt::Key_Home);
        ASSERT_TRUE(QTest::qWaitForWindowActive(Form2.get()));
    }
    EXPECT_TRUE(EndsProgram([] {
        Child<QPushButton>(Form2, "BExit")->setFocus(Qt::TabFocusReason);
        PressOn(Form2.get(), Qt::Key_Return, Qt::NoModifier);
    }));
}

TEST_F(TReturnKeyTest, ReturnAndEnterCloseTheSettingsFromOkAndFromTheChoices)
{
    MenuOnScreen();
    for (const char* focused : {"Button1", "IB", "CheckZvuk"}) {
        for (const auto& k : ConfirmKeys) {
            bool closedByTheKey = false;
            QTimer::singleShot(0, Form2.get(), [&] {
                if (!QTest::qWaitForWindowActive(FNastroika.get()))
                    return;
                Child<QWidget>(FNastroika, focused)->setFocus(Qt::TabFocusReason);
                PressOn(FNastroika.get(), k.Key, k.Modifiers);
                closedByTheKey = !FNastroika->isVisible();
                FNastroika->reject();  // in case it did not
            });
            Form2->BConfigClick();
            EXPECT_TRUE(closedByTheKey) << focused;
        }
    }
    // The choices stand as they were: Return only closed the dialog.
    EXPECT_EQ(ChosenSettings().PlayerPace, 4);
    EXPECT_TRUE(audio::SoundOn);
}

// Where no window manager hands the keyboard back, the menu takes it when a dialog closes.
TEST_F(TReturnKeyTest, TheMenuHasTheKeyboardAgainWhenADialogCloses)
{
    MenuOnScreen();
    const struct {
        const char* Button;
        QWidget* Dialog;
    } cases[] = {{"BConfig", FNastroika.get()}, {"BRekord", FRek.get()}, {"BHelp", FHelp.get()}};
    for (const auto& c : cases) {
        EXPECT_EQ(DialogOpenedBy(c.Button, Qt::Key_Return, Qt::NoModifier), c.Dialog) << c.Button;
        EXPECT_TRUE(QTest::qWaitForWindowActive(Form2.get())) << c.Button;
        EXPECT_EQ(QApplication::focusWidget(), Child<QPushButton>(Form2, c.Button)) << c.Button;
    }
}

}  // namespace tavrix::screens
