// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screens/Application.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <gtest/gtest.h>

#include <stdexcept>

namespace tavrix::screens {

namespace {

struct TEnding {
    int ExitCode = -1;
    int Boxes = 0;
    QString Title;
    QString Text;
};

// Runs `body` as the program entry does, answering every error box that comes up meanwhile.
TEnding RunBody(const std::function<int()>& body)
{
    TEnding ending;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (auto* shown = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            ++ending.Boxes;
            ending.Title = shown->windowTitle();
            ending.Text = shown->text();
            shown->done(QMessageBox::Ok);
        }
    });
    watch.start(0);
    ending.ExitCode = RunShowingErrors(body);
    return ending;
}

// A normal end keeps its code; an error that escapes start-up or the message loop is shown, and
// the program then tells whoever started it that it failed.
TEST(ProgramEntry, AnEscapedErrorIsShownAndEndsWithAFailureCode)
{
    const TEnding normal = RunBody([] { return 0; });
    EXPECT_EQ(normal.ExitCode, 0);
    EXPECT_EQ(normal.Boxes, 0);

    const TEnding failed = RunBody([]() -> int { throw std::runtime_error("Нет звука"); });
    EXPECT_EQ(failed.ExitCode, ErrorExitCode);
    EXPECT_NE(ErrorExitCode, 0);
    EXPECT_EQ(failed.Boxes, 1);
    EXPECT_EQ(failed.Title, QStringLiteral("Tavrix"));
    EXPECT_EQ(failed.Text, QStringLiteral("Нет звука"));

    const TEnding odd = RunBody([]() -> int { throw 42; });
    EXPECT_EQ(odd.ExitCode, ErrorExitCode);
    EXPECT_EQ(odd.Boxes, 1);
    EXPECT_EQ(odd.Text, QString());
}

// The application object runs on Qt's own event loop, and what the program starts gets the
// environment it was given, without the setting that chose the loop.
TEST(ProgramEntry, RunsOnQtsOwnEventLoopAndHandsOnTheEnvironmentAsGiven)
{
    EXPECT_TRUE(QAbstractEventDispatcher::instance()->inherits("QEventDispatcherUNIX"))
        << QAbstractEventDispatcher::instance()->metaObject()->className();
    EXPECT_FALSE(qEnvironmentVariableIsSet("QT_NO_GLIB"));
}

}  // namespace

}  // namespace tavrix::screens
