// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A blocking effect holds the game, painting included, for as long as it sounds: whatever the labels
// and the play field say at its start must already be on the screen.

#include <QLabel>

#include <string>
#include <vector>

#include "core/Rules.h"
#include "render/PlayField.h"
#include "screens/Scale.h"
#include "tests/screens/WindowsFixture.h"

namespace tavrix::screens {

namespace {

// The maze as the play field shows it, at the field's scale on this screen.
QRect ShownMaze(const QWidget* box)
{
    return TScale(static_cast<double>(box->width()) / core::FieldWidth).Rect(render::TPlayField::ChangingArea());
}

struct TAtStart {
    std::string Stem;
    QString Level, Score, Lives;  // what the labels say
    bool LabelsShown;             // ...and whether the screen shows it
    bool FrameShown;              // the last picture presented to the play field
};

// An effect output that looks at the game screen each time a blocking effect starts.
class TScreenAtBlockingEffects final : public audio::TEffectOutput {
public:
    void Play(std::string_view stem, audio::TSoundMode mode) override
    {
        if (mode != audio::TSoundMode::Sync)
            return;
        QLabel* level = Child<QLabel>(Form3, "LLevel");
        QLabel* score = Child<QLabel>(Form3, "LSchet");
        QLabel* lives = Child<QLabel>(Form3, "LLive");
        Seen.push_back({std::string(stem), level->text(), score->text(), lives->text(),
                        ShownAsItIs(level, level->rect()) && ShownAsItIs(score, score->rect()) &&
                            ShownAsItIs(lives, lives->rect()),
                        !Form3->ShownField().isNull() && ShownAsItIs(Child<QWidget>(Form3, "GameBox"),
                                                                     ShownMaze(Child<QWidget>(Form3, "GameBox")))});
    }

    std::vector<TAtStart> Seen;
};

core::TCellCode& Cell(core::TGameState& s, int32_t col, int32_t row)
{
    return s.Grid[core::CellIndex(col, row)];
}

// The player stands on the cell it was heading for, which holds a coin: the next tick takes it.
void ArriveOnACoin(core::TGameState& s)
{
    s.Player.X = s.Player.TargetX;
    s.Player.Y = s.Player.TargetY;
    Cell(s, s.Player.TargetCol, s.Player.TargetRow) = core::CellGold;
}

// ...the last coin of the level.
void ArriveOnTheLastCoin(core::TGameState& s)
{
    for (int32_t row = 0; row < core::MapRows; ++row)
        for (int32_t col = 0; col < core::MapCols; ++col)
            if (Cell(s, col, row) == core::CellGold)
                Cell(s, col, row) = core::CellFloor;
    ArriveOnACoin(s);
    s.GoldLeft = 1;
}

class TBlockingEffectsTest : public TWindowsTest {
protected:
    void SetUp() override
    {
        TWindowsTest::SetUp();
        // Records out of reach: a game over goes straight back to the menu.
        StartWithRecords({QStringLiteral("x"), 1000, 0, QStringLiteral("x"), 1000, 1000000});
    }

    // The game screen as the player sees it: shown and painted, then the new game starts.
    static void BeginGameOnScreen()
    {
        Form2->BNameClick();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Form3.get()));
        QTest::qWait(50);
        Child<QTimer>(Form3, "Tim")->stop();
        Form3->TimTimer();
    }

    TScreenAtBlockingEffects Screen;
    audio::TEffectOutputScope Looking{Screen};
};

}  // namespace

TEST_F(TBlockingEffectsTest, WhatTheyHoldIsOnTheScreenWhenTheyStart)
{
    const auto tick = [] { Form3->TimerGameTimer(); };
    const auto giveUpLife = [] {
        Form3->FormKeyDown(Qt::Key_Delete);
        Form3->Tim_HanaTimer();
    };
    const auto extraLifeCoin = [] {
        Arrange([](core::TGameState& s) {
            ArriveOnACoin(s);
            s.BonusCounter = core::BonusLimit;
        });
        Form3->TimerGameTimer();
    };
    const auto lastCoin = [] {
        Arrange(ArriveOnTheLastCoin);
        Form3->TimerGameTimer();
    };
    const auto nothing = [] {};
    const struct {
        const char* What;
        void (*Before)();
        void (*Act)();
        std::vector<std::string> Stems;
        const char* Level;
        const char* Score;
        const char* Lives;
    } cases[] = {
        {"the first frame of a game", nothing, tick, {"newlevel"}, "1", "1", "3"},
        {"a life given up", tick, giveUpLife, {"ai", "smeh"}, "1", "1", "2"},
        {"the last life lost", tick, LoseLastLife, {"hana", "hana1"}, "1", "1", "хана"},
        {"a coin that gives an extra life", tick, extraLifeCoin, {"live"}, "1", "2", "4"},
        {"the last coin of the level", tick, lastCoin, {"oklevel"}, "2", "2", "3"},
    };
    for (const auto& c : cases) {
        BeginGameOnScreen();
        c.Before();
        Screen.Seen.clear();
        c.Act();
        std::vector<std::string> stems;
        for (const TAtStart& seen : Screen.Seen)
            stems.push_back(seen.Stem);
        EXPECT_EQ(stems, c.Stems) << c.What;
        for (const TAtStart& seen : Screen.Seen) {
            const std::string at = std::string(c.What) + ", " + seen.Stem;
            EXPECT_EQ(seen.Level.toStdString(), c.Level) << at;
            EXPECT_EQ(seen.Score.toStdString(), c.Score) << at;
            EXPECT_EQ(seen.Lives.toStdString(), c.Lives) << at;
            EXPECT_TRUE(seen.LabelsShown) << at;
            EXPECT_TRUE(seen.FrameShown) << at;
        }
        Form3->FormKeyDown(Qt::Key_Home);
    }
}

}  // namespace tavrix::screens
