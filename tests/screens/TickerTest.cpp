// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "screens/Ticker.h"

namespace tavrix::screens {

TEST(Ticker, TextHasItsFixedFrameAroundTheCreditsOnOneLine)
{
    const QString text = BuildTickerText();
    EXPECT_TRUE(text.startsWith(QString(39, u' ') + QStringLiteral("******  ")));
    EXPECT_TRUE(text.endsWith(QStringLiteral("  ******") + QString(48, u' ')));
    EXPECT_FALSE(text.contains(u'\n'));
    EXPECT_TRUE(text.contains(QStringLiteral("команда Tavrix")));
    EXPECT_GT(text.size(), TickerWidth + 1);
}

TEST(Ticker, FirstStepShowsTheBeginningThenTheWindowRunsOnAndWraps)
{
    TTicker ticker;
    EXPECT_EQ(ticker.Step(), QString(39, u' ') + QStringLiteral("**"));
    const int last = ticker.TickerLength - 42;
    for (int start = 2; start <= last; ++start) {
        const QString shown = ticker.Step();
        ASSERT_EQ(ticker.TickerPos, start);
        ASSERT_EQ(shown, ticker.TickerText.mid(start - 1, TickerWidth));
        ASSERT_EQ(shown.size(), TickerWidth);
    }
    ticker.Step();
    EXPECT_EQ(ticker.TickerPos, 1);
}

TEST(Ticker, TheLastTwoCharactersAreNeverShown)
{
    TTicker ticker;
    const QChar mark(0x25C6);
    ticker.TickerText.replace(ticker.TickerLength - 2, 2, QString(2, mark));
    for (int step = 0; step < 2 * ticker.TickerLength; ++step)
        ASSERT_FALSE(ticker.Step().contains(mark)) << "step " << step;
    // Everything before them is shown in some window.
    ticker.TickerText.replace(ticker.TickerLength - 3, 1, mark);
    bool seen = false;
    for (int step = 0; step < ticker.TickerLength && !seen; ++step)
        seen = ticker.Step().contains(mark);
    EXPECT_TRUE(seen);
}

TEST(Ticker, CycleOfTheDocumentedLength)
{
    TTicker ticker;
    ticker.TickerText = QString(306, u'x');
    ticker.TickerLength = 306;
    int steps = 0;
    do {
        ticker.Step();
        ++steps;
    } while (ticker.TickerPos != 1 || steps == 1);
    EXPECT_EQ(steps - 1, 264);
}

}  // namespace tavrix::screens
