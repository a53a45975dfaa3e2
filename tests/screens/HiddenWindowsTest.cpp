// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// A window that is hidden gives its picture back to the system (the backing store, which the X
// server shares), and when it is shown again the screen shows all of it as it paints.

#include <QBackingStore>

#include "tests/screens/WindowsFixture.h"

namespace tavrix::screens {

namespace {

using THiddenWindowsTest = TWindowsTest;

bool KeepsNoPicture(const QWidget& window)
{
    return window.backingStore() != nullptr &&
           window.backingStore()->size().width() * window.backingStore()->size().height() <= 1;
}

}  // namespace

TEST_F(THiddenWindowsTest, TheMenuAndTheGameWindowKeepNoPictureWhileHiddenAndShowWholeAgain)
{
    Form2->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Form2.get()));
    ASSERT_TRUE(QTest::qWaitFor([] { return ShownAsItIs(Form2.get(), Form2->rect()); }, 3000));

    StartGame();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Form3.get()));
    EXPECT_TRUE(KeepsNoPicture(*Form2));
    Key(Qt::Key_P);  // a still picture to compare with
    EXPECT_TRUE(QTest::qWaitFor([] { return ShownAsItIs(Form3.get(), Form3->rect()); }, 3000));

    Key(Qt::Key_Home);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Form2.get()));
    EXPECT_TRUE(KeepsNoPicture(*Form3));
    EXPECT_TRUE(QTest::qWaitFor([] { return ShownAsItIs(Form2.get(), Form2->rect()); }, 3000));

    StartGame();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Form3.get()));
    EXPECT_TRUE(KeepsNoPicture(*Form2));
    Key(Qt::Key_P);
    EXPECT_TRUE(QTest::qWaitFor([] { return ShownAsItIs(Form3.get(), Form3->rect()); }, 3000));
}

}  // namespace tavrix::screens
