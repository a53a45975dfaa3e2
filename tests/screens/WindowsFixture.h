// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// All six windows created as at start-up, with a music player and effects that only record.

#include <QApplication>
#include <QFile>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "audio/FakeMusicPlayer.h"
#include "screens/GameBox.h"
#include "screens/Panel.h"
#include "screens/ScreenFlow.h"
#include "screens/UGame.h"
#include "screens/UHelp.h"
#include "screens/UMenu.h"
#include "screens/UNastroika.h"
#include "screens/URekord.h"
#include "screens/UTavrix.h"
#include "screens/Windows.h"
#include "storage/RecordsFile.h"
#include "storage/ReplayFile.h"
#include "tests/support/RecordedEffects.h"

namespace tavrix::screens {

// What a widget's area shows on the screen (the window's painted pixels), against what the widget
// would paint there now.
inline bool ShownAsItIs(QWidget* widget, const QRect& area)
{
    const QPoint at = widget->mapTo(widget->window(), area.topLeft());
    const QImage onScreen = widget->screen()
                                ->grabWindow(widget->window()->winId(), at.x(), at.y(), area.width(), area.height())
                                .toImage()
                                .convertToFormat(QImage::Format_RGB32);
    const QImage now = widget->grab(area).toImage().convertToFormat(QImage::Format_RGB32);
    return onScreen == now;
}

// A control of a window, found by the name the window's design gives it.
template <typename TControl, typename TWindow>
TControl* Child(const TWindow& window, const char* name)
{
    auto* control = window->template findChild<TControl*>(QLatin1String(name));
    if (control == nullptr)
        throw std::runtime_error(std::string("no control named ") + name);
    return control;
}

class TWindowsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Records and replays written by an earlier test must not decide this one's.
        for (const char* name : {storage::RecordsFileName, storage::LastReplayFileName, storage::LevelReplayFileName,
                                 storage::ScoreReplayFileName})
            QFile::remove(QString::fromLatin1(name));
        Create();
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
        Child<QTimer>(Form3, "Tim")->stop();
        Form3->TimTimer();
    }

    static void Key(int key) { QTest::keyClick(Form3.get(), static_cast<Qt::Key>(key)); }

    // Sets a scene of the game in progress up.
    static void Arrange(const std::function<void(core::TGameState&)>& change) { Form3->Game().Arrange(change); }

    // Ends the game in progress as losing the last life does.
    static void LoseLastLife()
    {
        Arrange([](core::TGameState& s) { s.Lives = 0; });
        Form3->Tim_HanaTimer();
    }

    static bool Paused() { return Child<QWidget>(Form3, "PPause")->isVisible(); }

    // The windows made again as at start-up, with these records in rec.dat.
    void StartWithRecords(const storage::TRecordTable& records)
    {
        DestroyWindows();
        storage::SaveRecords(records, QString::fromLatin1(storage::RecordsFileName));
        Create();
    }

    void Create(const storage::TGamePaths& paths = storage::WorkingFolderPaths())
    {
        auto player = std::make_unique<audio::TFakeMusicPlayer>();
        Music = player.get();
        CreateWindows(std::move(player), paths);
    }

    audio::TFakeMusicPlayer* Music = nullptr;
};

}  // namespace tavrix::screens
