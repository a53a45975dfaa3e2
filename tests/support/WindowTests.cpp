// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/WindowTests.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "audio/EffectOutput.h"
#include "screens/Application.h"
#include "screens/Fonts.h"
#include "tests/support/RecordedEffects.h"

namespace tavrix::screens {

audio::TRecordingEffectOutput* RecordedEffects = nullptr;

int RunWindowTests(int argc, char** argv, const char* platform)
{
    // The platform given from outside with options of its own (an offscreen screen of another
    // size) is kept.
    if (!qEnvironmentVariable("QT_QPA_PLATFORM").startsWith(QLatin1String(platform)))
        qputenv("QT_QPA_PLATFORM", platform);
    TApplication app(argc, argv);
    LoadBundledFonts();
    QTemporaryDir folder;
    QDir::setCurrent(folder.path());
    audio::TRecordingEffectOutput effects;
    RecordedEffects = &effects;
    audio::TEffectOutputScope recording(effects);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

}  // namespace tavrix::screens
