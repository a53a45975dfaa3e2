// Tavrix: start-up creates the six windows in their order and runs the message loop until the
// splash window, the main window, is closed.

#include <exception>
#include <memory>

#include "audio/Effects.h"
#include "audio/SdlEffectOutput.h"
#include "audio/SdlMusicPlayer.h"
#include "screens/Application.h"
#include "screens/Fonts.h"
#include "screens/Windows.h"

int main(int argc, char** argv)
{
    TApplication app(argc, argv);
    try {
        LoadBundledFonts();
        TSdlEffectOutput effects;
        TEffectOutputScope playing(effects);
        CreateWindows(std::make_unique<TSdlMusicPlayer>());
        app.exec();
        DestroyWindows();
    } catch (const std::exception& error) {
        ShowErrorBox(QString::fromLocal8Bit(error.what()));
    } catch (...) {
        ShowErrorBox(QString());
    }
    return 0;
}
