// Tavrix: start-up creates the six windows in their order and runs the message loop until the
// splash window, the main window, is closed.

#include <memory>

#include "audio/EffectOutput.h"
#include "audio/SdlEffectOutput.h"
#include "audio/SdlMusicPlayer.h"
#include "screens/Application.h"
#include "screens/Fonts.h"
#include "screens/ScreenFlow.h"

namespace tavrix::screens {

int Run(int argc, char** argv)
{
    TApplication app(argc, argv);
    try {
        LoadBundledFonts();
        audio::TSdlEffectOutput effects;
        audio::TEffectOutputScope playing(effects);
        const TWindowsScope windows(std::make_unique<audio::TSdlMusicPlayer>());
        return app.exec();
    } catch (...) {
        // Shown as any error is; the program then ends, and says so to whoever started it.
        ShowCurrentError();
        return 1;
    }
}

}  // namespace tavrix::screens

int main(int argc, char** argv)
{
    return tavrix::screens::Run(argc, argv);
}
