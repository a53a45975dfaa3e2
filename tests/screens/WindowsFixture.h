#pragma once
// All six windows created as at start-up, with a music player and effects that only record.

#include <QApplication>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include "audio/FakeMusicPlayer.h"
#include "screens/GameBox.h"
#include "screens/Panel.h"
#include "screens/UGame.h"
#include "screens/UHelp.h"
#include "screens/UMenu.h"
#include "screens/UNastroika.h"
#include "screens/URekord.h"
#include "screens/UTavrix.h"
#include "screens/Windows.h"
#include "tests/support/RecordedEffects.h"

namespace tavrix::screens {

class TWindowsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto player = std::make_unique<audio::TFakeMusicPlayer>();
        Music = player.get();
        CreateWindows(std::move(player));
        RecordedEffects->Clear();
        audio::SoundOn = true;
    }

    void TearDown() override { DestroyWindows(); }

    // Runs `action` inside the message loop; true when it ended the program (the loop returned 0)
    // within `patienceMs`.
    static bool EndsProgram(const std::function<void()>& action, int patienceMs = 3000)
    {
        QTimer giveUp;
        giveUp.setSingleShot(true);
        QObject::connect(&giveUp, &QTimer::timeout, [] { QCoreApplication::exit(99); });
        giveUp.start(patienceMs);
        QTimer::singleShot(0, action);
        return QApplication::exec() == 0;
    }

    // The menu's start button and the new-game timer's firing, without waiting for it.
    static void StartGame()
    {
        Form2->BNameClick();
        Form3->Tim.stop();
        Form3->TimTimer();
    }

    static void Key(int key) { QTest::keyClick(Form3, static_cast<Qt::Key>(key)); }

    audio::TFakeMusicPlayer* Music = nullptr;
};

}  // namespace tavrix::screens
