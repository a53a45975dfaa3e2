// The pacing tool's tests run on the offscreen platform in a folder of their own, with silent effects.

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "screens/Application.h"
#include "screens/Fonts.h"

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    TApplication app(argc, argv);
    LoadBundledFonts();
    QTemporaryDir folder;
    QDir::setCurrent(folder.path());
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
