// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "audio/EffectOutput.h"
#include "audio/RecordingEffectOutput.h"

#include <gtest/gtest.h>

#include <vector>

namespace tavrix::audio {

void PrintTo(const TPlayedEffect& effect, std::ostream* out)
{
    *out << effect.Stem << (effect.Mode == TSoundMode::Sync ? " sync" : " async");
}

namespace {
class TPlayEffectTest : public testing::Test {
protected:
    void TearDown() override { SoundOn = true; }

    TRecordingEffectOutput Recorder;
    TEffectOutputScope Scope{Recorder};
};

const std::vector<TPlayedEffect> ArrivalAndDeath = {
    {"money", TSoundMode::Async}, {"oklevel", TSoundMode::Sync}, {"hehe", TSoundMode::Async},
    {"ai", TSoundMode::Sync},     {"smeh", TSoundMode::Sync},
};

TEST_F(TPlayEffectTest, PassesStemAndModeToTheOutputInOrder)
{
    for (const TPlayedEffect& effect : ArrivalAndDeath)
        PlayEffect(effect.Stem, effect.Mode);
    EXPECT_EQ(Recorder.Played(), ArrivalAndDeath);
}

TEST_F(TPlayEffectTest, PlaysNothingWhileSoundIsOff)
{
    SoundOn = false;
    for (const TPlayedEffect& effect : ArrivalAndDeath)
        PlayEffect(effect.Stem, effect.Mode);
    EXPECT_TRUE(Recorder.Played().empty());

    SoundOn = true;
    PlayEffect("live", TSoundMode::Sync);
    EXPECT_EQ(Recorder.Played(), (std::vector<TPlayedEffect>{{"live", TSoundMode::Sync}}));
}

TEST_F(TPlayEffectTest, ScopeRestoresTheOutputItReplaced)
{
    {
        TRecordingEffectOutput inner;
        TEffectOutputScope innerScope(inner);
        PlayEffect("meschok", TSoundMode::Async);
        EXPECT_EQ(inner.Played().size(), 1u);
    }
    PlayEffect("hana", TSoundMode::Sync);
    EXPECT_EQ(Recorder.Played(), (std::vector<TPlayedEffect>{{"hana", TSoundMode::Sync}}));
}

TEST(PlayEffectWithoutOutput, IsSilent)
{
    TEffectOutput* previous = InstallEffectOutput(nullptr);
    PlayEffect("money", TSoundMode::Sync);
    EXPECT_EQ(InstallEffectOutput(previous), nullptr);
}
}  // namespace

}  // namespace tavrix::audio
