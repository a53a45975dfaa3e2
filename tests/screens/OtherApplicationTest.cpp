// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Another program on the same X server takes the keyboard from the game window.

#include <QProcess>

#include "tests/screens/WindowsFixture.h"

namespace tavrix::screens {

namespace {

// A window of another X client (ImageMagick's display), given the keyboard with xdotool.
class TOtherApplication {
public:
    TOtherApplication()
    {
        Viewer.start(QStringLiteral("display"), {QStringLiteral("-title"), Title, QStringLiteral("-geometry"),
                                                 QStringLiteral("60x60+10+10"), QStringLiteral("xc:red")});
    }

    ~TOtherApplication()
    {
        Viewer.kill();
        Viewer.waitForFinished();
    }

    TOtherApplication(const TOtherApplication&) = delete;
    TOtherApplication& operator=(const TOtherApplication&) = delete;

    // True when its window exists and has the X input focus.
    bool TakeTheKeyboard()
    {
        QProcess search;
        search.start(QStringLiteral("xdotool"),
                     {QStringLiteral("search"), QStringLiteral("--sync"), QStringLiteral("--name"), Title});
        if (!search.waitForFinished(5000))
            return false;
        const QString window = QString::fromLatin1(search.readAllStandardOutput()).section(u'\n', 0, 0);
        return !window.isEmpty() &&
               QProcess::execute(QStringLiteral("xdotool"),
                                 {QStringLiteral("windowfocus"), QStringLiteral("--sync"), window}) == 0;
    }

private:
    const QString Title = QStringLiteral("tavrix-other-application");
    QProcess Viewer;
};

using TOtherApplicationTest = TWindowsTest;

}  // namespace

TEST_F(TOtherApplicationTest, TakingTheKeyboardPausesARunningGame)
{
    StartGame();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form3.get()));
    ASSERT_TRUE(Form3->TickRunning());
    TOtherApplication other;
    ASSERT_TRUE(other.TakeTheKeyboard());
    EXPECT_TRUE(QTest::qWaitFor([] { return Paused(); }, 3000));
    EXPECT_FALSE(Form3->TickRunning());
}

}  // namespace tavrix::screens
