// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>

#include "tests/screens/WindowsFixture.h"

namespace tavrix::screens {

using TSettingsUiTest = TWindowsTest;

TEST_F(TSettingsUiTest, StartsWithMediumPacesNormalDifficultySoundAndMusic)
{
    EXPECT_TRUE(Child<QRadioButton>(FNastroika, "IS")->isChecked());
    EXPECT_TRUE(Child<QRadioButton>(FNastroika, "VS")->isChecked());
    EXPECT_TRUE(Child<QRadioButton>(FNastroika, "S2")->isChecked());
    EXPECT_TRUE(Child<QCheckBox>(FNastroika, "CheckZvuk")->isChecked());
    EXPECT_TRUE(Child<QCheckBox>(FNastroika, "CheckMuz")->isChecked());
    EXPECT_TRUE(audio::SoundOn);
    EXPECT_EQ(Child<QRadioButton>(FNastroika, "IM")->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(Child<QCheckBox>(FNastroika, "CheckMuz")->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(Child<QPushButton>(FNastroika, "Button1")->cursor().shape(), Qt::CrossCursor);
}

TEST_F(TSettingsUiTest, EachNewGameReadsTheChoicesOfThatMoment)
{
    const struct {
        QRadioButton* Player;
        QRadioButton* Guard;
        QRadioButton* Difficulty;
        int32_t PlayerPace;
        int32_t GuardPace;
        int32_t Easy;
    } cases[] = {
        {Child<QRadioButton>(FNastroika, "IM"), Child<QRadioButton>(FNastroika, "VM"),
         Child<QRadioButton>(FNastroika, "S2"), 2, 2, 0},
        {Child<QRadioButton>(FNastroika, "IB"), Child<QRadioButton>(FNastroika, "VM"),
         Child<QRadioButton>(FNastroika, "S2"), 8, 2, 0},
        {Child<QRadioButton>(FNastroika, "IS"), Child<QRadioButton>(FNastroika, "VB"),
         Child<QRadioButton>(FNastroika, "S1"), 4, 8, 1},
        {Child<QRadioButton>(FNastroika, "IB"), Child<QRadioButton>(FNastroika, "VS"),
         Child<QRadioButton>(FNastroika, "S1"), 8, 4, 1},
    };
    for (const auto& c : cases) {
        c.Player->click();
        c.Guard->click();
        c.Difficulty->click();
        StartGame();
        const core::TGameState& s = Form3->Game().State();
        EXPECT_EQ(s.Player.Pace, c.PlayerPace);
        for (const core::TMover& g : s.Guards)
            EXPECT_EQ(g.Pace, c.GuardPace);
        EXPECT_EQ(s.EasyMode, c.Easy);
        // Map 1 has a single guard, which the easy difficulty drops.
        EXPECT_EQ(s.Guards[0].Active, c.Easy == 0);
        QTest::keyClick(Form3.get(), Qt::Key_Home);
    }
}

TEST_F(TSettingsUiTest, OneArrivalsEffectsPlayInOrderWithTheirModes)
{
    StartGame();
    Form3->TimerGameTimer();  // the start coin, then the first frame held
    const std::vector<audio::TPlayedEffect> expected = {{"money", audio::TSoundMode::Async},
                                                        {"newlevel", audio::TSoundMode::Sync}};
    EXPECT_EQ(RecordedEffects->Played(), expected);
}

TEST_F(TSettingsUiTest, SoundOffSilencesEveryEffect)
{
    Child<QCheckBox>(FNastroika, "CheckZvuk")->click();
    EXPECT_FALSE(audio::SoundOn);
    StartGame();
    Form3->TimerGameTimer();
    LoseLastLife();
    EXPECT_TRUE(RecordedEffects->Played().empty());
    Child<QCheckBox>(FNastroika, "CheckZvuk")->click();
    EXPECT_TRUE(audio::SoundOn);
}

// The sound device may stay closed wherever no effect can come: at the menu, and through a game
// with sound off.
TEST_F(TSettingsUiTest, EffectsAreExpectedFromStartToTheMenuWithSoundOn)
{
    storage::TRecordTable records;
    records.BestLevel = 5;
    records.BestScore = 1000;
    StartWithRecords(records);
    auto* zvuk = Child<QCheckBox>(FNastroika, "CheckZvuk");
    for (const bool sound : {true, false}) {
        SCOPED_TRACE(sound ? "sound on" : "sound off");
        if (zvuk->isChecked() != sound)
            zvuk->click();
        EXPECT_FALSE(RecordedEffects->Expected()) << "at the menu";
        Form2->BNameClick();
        EXPECT_EQ(RecordedEffects->Expected(), sound) << "at the start";
        Child<QTimer>(Form3, "Tim")->stop();
        Form3->TimTimer();
        Form3->TimerGameTimer();
        EXPECT_EQ(RecordedEffects->Expected(), sound) << "in play";
        Key(Qt::Key_Home);
        EXPECT_FALSE(RecordedEffects->Expected()) << "back at the menu";
        StartGame();
        LoseLastLife();
        ASSERT_TRUE(Form2->isVisible());
        EXPECT_FALSE(RecordedEffects->Expected()) << "at the menu after the game";
    }
}

TEST_F(TSettingsUiTest, MusicBoxStopsAndResumesTheTune)
{
    Music->Advance(30);
    Child<QCheckBox>(FNastroika, "CheckMuz")->click();
    EXPECT_FALSE(Music->Sounding());
    QTest::qWait(20);  // the stopped play's notice is absorbed
    EXPECT_FALSE(Music->Sounding());
    Child<QCheckBox>(FNastroika, "CheckMuz")->click();
    EXPECT_TRUE(Music->Sounding());
    EXPECT_EQ(Music->Position(), 30);
}

TEST_F(TSettingsUiTest, OkClosesAndChangesNothing)
{
    QTimer::singleShot(0, FNastroika.get(), [] { Child<QPushButton>(FNastroika, "Button1")->click(); });
    Form2->BConfigClick();
    EXPECT_FALSE(FNastroika->isVisible());
    EXPECT_TRUE(Child<QRadioButton>(FNastroika, "IS")->isChecked());
    EXPECT_TRUE(Child<QRadioButton>(FNastroika, "S2")->isChecked());
    EXPECT_TRUE(audio::SoundOn);
}

}  // namespace tavrix::screens
