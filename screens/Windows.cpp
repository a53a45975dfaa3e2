#include "screens/Windows.h"

#include "audio/MusicPlayer.h"
#include "screens/UGame.h"
#include "screens/UHelp.h"
#include "screens/UMenu.h"
#include "screens/UNastroika.h"
#include "screens/URekord.h"
#include "screens/UTavrix.h"

namespace tavrix::screens {

void CreateWindows(std::unique_ptr<audio::TMusicPlayer> muzik)
{
    FTavrix = new TFTavrix;
    FTavrix->show();
    Form2 = new TForm2;
    Form3 = new TForm3;
    FNastroika = new TFNastroika(std::move(muzik));
    FHelp = new TFHelp;
    FRek = new TFRek;
}

void DestroyWindows()
{
    delete FRek;
    delete FHelp;
    delete FNastroika;
    delete Form3;
    delete Form2;
    delete FTavrix;
    FRek = nullptr;
    FHelp = nullptr;
    FNastroika = nullptr;
    Form3 = nullptr;
    Form2 = nullptr;
    FTavrix = nullptr;
}

}  // namespace tavrix::screens
