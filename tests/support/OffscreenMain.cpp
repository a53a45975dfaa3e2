// Tests of the windows run on Qt's offscreen platform, in a folder of their own so that records
// written by a test never land in the source tree, and with effects recorded instead of sounded.

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "audio/EffectOutput.h"
#include "screens/Application.h"
#include "screens/Fonts.h"
#include "tests/support/RecordedEffects.h"

namespace tavrix::screens {

audio::TRecordingEffectOutput* RecordedEffects = nullptr;

int Run(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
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

int main(int argc, char** argv)
{
    return tavrix::screens::Run(argc, argv);
}
