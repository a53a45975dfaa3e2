// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A machine with no sound device: effects are silent and do not hold, the music fails to
// open with SDL's reason, and the dialog's exit raises nothing.

#include "audio/MusicControl.h"
#include "audio/MusicError.h"
#include "audio/SdlEffectOutput.h"
#include "audio/SdlMusicPlayer.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string>

namespace tavrix::audio {

namespace {
TEST(NoSoundDevice, EffectsAreSilentAndSyncReturnsAtOnce)
{
    TSdlEffectOutput output;
    output.Expect(true);
    EXPECT_FALSE(output.IsOpen());
    const auto start = std::chrono::steady_clock::now();
    output.Play("newlevel", TSoundMode::Sync);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(100));
}

TEST(NoSoundDevice, MusicOpenThrowsSdlsReason)
{
    QTemporaryDir dir;
    const QString tune = dir.filePath("tune.mid");
    std::ofstream(tune.toStdString()) << "MThd";
    TSdlMusicPlayer player;
    player.SetFileName(tune);
    try {
        player.Open();
        FAIL() << "Open did not throw";
    } catch (const TMusicError& error) {
        EXPECT_EQ(error.Advice(), NoSoundDeviceError({}).Advice());
        EXPECT_FALSE(error.LibraryText().empty()) << "SDL's reason";
    }
    EXPECT_FALSE(player.IsOpen());
}

TEST(NoSoundDevice, DialogReportsTheMusicOnceAtStartAndNothingAtExit)
{
    TSdlMusicPlayer player;
    TMusicControl control(player);
    EXPECT_THROW(control.FormCreate(), TMusicError);
    try {
        control.CheckMuzClick(false);
        FAIL() << "the click did not fail";
    } catch (const TMusicError& error) {
        EXPECT_EQ(error.LibraryText(), NoDeviceOpenText);
    }
    EXPECT_NO_THROW(control.FormDestroy());
}
}  // namespace

int Run(int argc, char** argv)
{
    setenv("SDL_AUDIODRIVER", "tavrix-no-such-device", 1);
    QCoreApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

}  // namespace tavrix::audio

int main(int argc, char** argv)
{
    return tavrix::audio::Run(argc, argv);
}
