// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screens/QuitSignals.h"

#include <QTest>
#include <gtest/gtest.h>

#include <csignal>

namespace tavrix::screens {

namespace {

bool HandledByDefault(int signal)
{
    struct sigaction action {};
    sigaction(signal, nullptr, &action);
    return action.sa_handler == SIG_DFL;
}

TEST(QuitSignals, EachEndingSignalReachesTheEventLoop)
{
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(signal);
        int calls = 0;
        {
            TQuitSignals listening([&calls] { ++calls; });
            ASSERT_FALSE(HandledByDefault(signal));
            ASSERT_EQ(raise(signal), 0);
            // The handler only wrote into the pipe: the call waits for the event loop.
            EXPECT_EQ(calls, 0);
            EXPECT_TRUE(QTest::qWaitFor([&calls] { return calls > 0; }, 2000));
            QTest::qWait(50);
            EXPECT_EQ(calls, 1);
        }
        EXPECT_TRUE(HandledByDefault(signal));
    }
}

TEST(QuitSignals, SignalsThatComeTogetherAreAnsweredOnce)
{
    int calls = 0;
    TQuitSignals listening([&calls] { ++calls; });
    ASSERT_EQ(raise(SIGTERM), 0);
    ASSERT_EQ(raise(SIGHUP), 0);
    ASSERT_EQ(raise(SIGTERM), 0);
    EXPECT_TRUE(QTest::qWaitFor([&calls] { return calls > 0; }, 2000));
    QTest::qWait(50);
    EXPECT_EQ(calls, 1);
    // A later signal is heard again.
    ASSERT_EQ(raise(SIGINT), 0);
    EXPECT_TRUE(QTest::qWaitFor([&calls] { return calls > 1; }, 2000));
    EXPECT_EQ(calls, 2);
}

// The program catches the signals first thing and listens only once its application object
// exists: a signal in between is neither lost nor the end of the program.
TEST(QuitSignals, ASignalBeforeListeningIsKeptForTheEventLoop)
{
    int calls = 0;
    {
        TQuitSignals catching;
        EXPECT_FALSE(catching.Heard());
        ASSERT_FALSE(HandledByDefault(SIGTERM));
        ASSERT_EQ(raise(SIGTERM), 0);
        EXPECT_TRUE(catching.Heard());
        QTest::qWait(50);
        catching.Listen([&calls] { ++calls; });
        EXPECT_TRUE(QTest::qWaitFor([&calls] { return calls > 0; }, 2000));
        EXPECT_EQ(calls, 1);
    }
    EXPECT_TRUE(HandledByDefault(SIGTERM));
    // A new catcher has heard nothing of the last one's signals.
    const TQuitSignals next;
    EXPECT_FALSE(next.Heard());
}

}  // namespace

}  // namespace tavrix::screens
