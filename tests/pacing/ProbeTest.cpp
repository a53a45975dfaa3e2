// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The probe and the shield on the real game window, driven by its own timers.

#include <QKeyEvent>
#include <QTest>

#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include "audio/FakeMusicPlayer.h"
#include "screens/GameBox.h"
#include "screens/ScreenFlow.h"
#include "screens/Windows.h"
#include "tools/pacing/PlayerShield.h"
#include "tools/pacing/TickProbe.h"

namespace tavrix::pacing {

namespace {

constexpr int Patience = 5000;  // ms; a tick is due every 15.625

class TProbeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        screens::CreateWindows(std::make_unique<audio::TFakeMusicPlayer>(), storage::WorkingFolderPaths());
        screens::FTavrix->Timer1Timer();
        Probe = std::make_unique<TTickProbe>(*screens::Form3);
        screens::Form2->BNameClick();
        screens::Form3->findChild<QTimer*>(QStringLiteral("Tim"))->stop();
        screens::Form3->TimTimer();
    }

    void TearDown() override
    {
        Probe.reset();
        screens::DestroyWindows();
    }

    // Lets the game tick until `count` more ticks have been seen.
    bool WaitTicks(int64_t count) const
    {
        const int64_t until = Probe->Log().Ticks() + count;
        return QTest::qWaitFor([&] { return Probe->Log().Ticks() >= until; }, Patience);
    }

    static core::TMover& AnyGuard(core::TGameState& s)
    {
        for (core::TMover& guard : s.Guards)
            if (guard.Active)
                return guard;
        throw std::logic_error("no guard on the map");
    }

    // A guard where the player is, heading the same way: a touch on the next tick.
    static void PutGuardOnPlayer()
    {
        screens::Form3->Game().Arrange([](core::TGameState& s) {
            const core::TMover& p = s.Player;
            core::TMover& g = AnyGuard(s);
            g.Col = p.Col, g.Row = p.Row, g.TargetCol = p.TargetCol, g.TargetRow = p.TargetRow;
            g.X = p.X, g.Y = p.Y, g.TargetX = p.TargetX, g.TargetY = p.TargetY;
            g.Dir = p.Dir, g.WantDir = p.WantDir;
        });
    }

    // `restart` between ticks, then `restarted` once the game has come through it: the gap across
    // the restart is no interval.
    void ExpectNewRunAfter(const std::function<void()>& restart, const std::function<bool()>& restarted) const
    {
        ASSERT_TRUE(WaitTicks(3));
        restart();
        ASSERT_TRUE(QTest::qWaitFor(restarted, Patience));
        ASSERT_TRUE(WaitTicks(3));
        const TTickLog& log = Probe->Log();
        EXPECT_EQ(log.Runs(), 2);
        EXPECT_EQ(static_cast<int64_t>(log.Intervals().size()), log.Ticks() - 2);
        for (const auto interval : log.Intervals())
            EXPECT_GT(interval.count(), 0);
    }

    std::unique_ptr<TTickProbe> Probe;
};

}  // namespace

TEST_F(TProbeTest, EachPresentedTickCountsOnceAndOnlyWhileTheTimerRuns)
{
    ASSERT_TRUE(WaitTicks(5));
    const int64_t seen = Probe->Log().Ticks();
    screens::Form3->findChild<QWidget*>(QStringLiteral("GameBox"))->repaint();  // the same picture again
    EXPECT_EQ(Probe->Log().Ticks(), seen);

    QTest::keyClick(screens::Form3.get(), Qt::Key_P);
    ASSERT_FALSE(screens::Form3->TickRunning());
    QImage other(screens::Form3->ShownField().size(), QImage::Format_RGB32);
    other.fill(Qt::blue);
    static_cast<screens::TGameBox*>(screens::Form3->findChild<QWidget*>(QStringLiteral("GameBox")))
        ->Present(other, render::TPlayField::ChangingArea());
    EXPECT_EQ(Probe->Log().Ticks(), seen);

    QTest::keyClick(screens::Form3.get(), Qt::Key_P);
    ASSERT_TRUE(WaitTicks(3));
    // A pause that leaves the level and the lives as they were is timed through.
    EXPECT_EQ(Probe->Log().Runs(), 1);
    EXPECT_EQ(static_cast<int64_t>(Probe->Log().Intervals().size()), Probe->Log().Ticks() - 1);
}

TEST_F(TProbeTest, AClearedLevelBeginsANewRun)
{
    ExpectNewRunAfter([] { screens::Form3->Game().Arrange([](core::TGameState& s) { s.GoldLeft = 0; }); },
                      [] { return screens::Form3->Game().State().LevelsPassed == 1; });
}

TEST_F(TProbeTest, ALostLifeBeginsANewRun)
{
    ExpectNewRunAfter(PutGuardOnPlayer, [] { return screens::Form3->Game().State().Lives == 2; });
}

TEST_F(TProbeTest, TheShieldedPlayerOutlivesAGuardsTouch)
{
    TPlayerShield shield(*screens::Form3);
    ASSERT_TRUE(WaitTicks(3));
    PutGuardOnPlayer();
    ASSERT_TRUE(WaitTicks(10));
    EXPECT_EQ(screens::Form3->Game().State().Lives, 3);
    EXPECT_FALSE(screens::Form3->findChild<QTimer*>(QStringLiteral("Tim_Hana"))->isActive());
    EXPECT_TRUE(screens::Form3->TickRunning());
    EXPECT_EQ(Probe->Log().Runs(), 1);
}

}  // namespace tavrix::pacing
