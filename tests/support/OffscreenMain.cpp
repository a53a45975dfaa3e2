// Tests of the windows run on Qt's offscreen platform, in a folder of their own so that records
// written by a test never land in the source tree, and with effects recorded instead of sounded.

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "audio/Effects.h"
#include "screens/Application.h"
#include "screens/Fonts.h"
#include "tests/support/RecordedEffects.h"

TRecordingEffectOutput* RecordedEffects = nullptr;

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    TApplication app(argc, argv);
    LoadBundledFonts();
    QTemporaryDir folder;
    QDir::setCurrent(folder.path());
    TRecordingEffectOutput effects;
    RecordedEffects = &effects;
    TEffectOutputScope recording(effects);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
