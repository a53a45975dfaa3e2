// Tavrix: start-up creates the six windows in their order and runs the message loop until the
// splash window, the main window, is closed.

#include <exception>
#include <memory>

#include "audio/EffectOutput.h"
#include "audio/SdlEffectOutput.h"
#include "audio/SdlMusicPlayer.h"
#include "screens/Application.h"
#include "screens/Fonts.h"
#include "screens/Windows.h"

namespace tavrix::screens {

int Run(int argc, char** argv)
{
    TApplication app(argc, argv);
    try {
        LoadBundledFonts();
        audio::TSdlEffectOutput effects;
        audio::TEffectOutputScope playing(effects);
        CreateWindows(std::make_unique<audio::TSdlMusicPlayer>());
        app.exec();
        DestroyWindows();
    } catch (const std::exception& error) {
        ShowErrorBox(QString::fromLocal8Bit(error.what()));
    } catch (...) {
        ShowErrorBox(QString());
    }
    return 0;
}

}  // namespace tavrix::screens

int main(int argc, char** argv)
{
    return tavrix::screens::Run(argc, argv);
}
