#include "screens/ScreenFlow.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>

#include "audio/EffectOutput.h"
#include "audio/MusicPlayer.h"
#include "screens/Windows.h"

namespace tavrix::screens {

std::unique_ptr<TFTavrix> FTavrix;
std::unique_ptr<TForm2> Form2;
std::unique_ptr<TForm3> Form3;
std::unique_ptr<TFNastroika> FNastroika;
std::unique_ptr<TFHelp> FHelp;
std::unique_ptr<TFRek> FRek;

namespace {

bool MainWindowClosed = false;

}  // namespace

void CreateWindows(std::unique_ptr<audio::TMusicPlayer> muzik, const storage::TGamePaths& paths,
                   const TScaleOption& scale)
{
    MainWindowClosed = false;
    const TWindowScales scales = ChooseScales(scale, QGuiApplication::primaryScreen()->geometry().size());
    const TScale frontEnd(scales.FrontEnd);
    FTavrix = std::make_unique<TFTavrix>(frontEnd);
    FTavrix->show();
    // The menu shows the splash's two monsters.
    Form2 = std::make_unique<TForm2>(FTavrix->Image1Picture(), FTavrix->Image2Picture(), frontEnd);
    Form3 = std::make_unique<TForm3>(paths.RecordsFolder, TScale(scales.Game));
    FNastroika = std::make_unique<TFNastroika>(std::move(muzik), paths.Muzik, frontEnd);
    FHelp = std::make_unique<TFHelp>(frontEnd);
    FRek = std::make_unique<TFRek>(frontEnd);
}

void DestroyWindows()
{
    FRek.reset();
    FHelp.reset();
    FNastroika.reset();
    Form3.reset();
    Form2.reset();
    FTavrix.reset();
}

TWindowsScope::TWindowsScope(std::unique_ptr<audio::TMusicPlayer> muzik, const storage::TGamePaths& paths,
                             const TScaleOption& scale)
{
    CreateWindows(std::move(muzik), paths, scale);
}

TWindowsScope::~TWindowsScope()
{
    DestroyWindows();
}

namespace {

// A keyboard player goes on from the menu at once, also where no window manager hands the
// keyboard to a window that appears.
void ShowMenuWithTheKeyboard()
{
    Form2->show();
    Form2->activateWindow();
}

}  // namespace

void ShowMenuAfterSplash()
{
    FTavrix->hide();
    ShowMenuWithTheKeyboard();
    // An error box of start-up may still be waiting for its OK: the menu must not cover it.
    if (QWidget* box = QApplication::activeModalWidget()) {
        box->raise();
        box->activateWindow();
    }
}

void StartGameFromMenu()
{
    Form2->hide();
    Form3->BeginGame();
    // The new game's 200 ms wait covers the opening of a closed sound device.
    audio::ExpectEffects(true);
}

void ShowSettings()
{
    FNastroika->exec();
}

void ShowRecords()
{
    // Read afresh at every opening: another copy of the game may have taken a record.
    FRek->ShowRecords(Form3->Records().Read());
}

void ShowHelp()
{
    FHelp->exec();
}

void ShowMenuFromGame()
{
    audio::ExpectEffects(false);
    Form3->hide();
    ShowMenuWithTheKeyboard();
}

core::TGameSettings ChosenSettings()
{
    return FNastroika->GameSettings();
}

void EndProgram()
{
    // Not left to the toolkit: a hidden window that was closed once may not hear of it again.
    if (FTavrix)
        FTavrix->hide();
    MainWindowClosed = true;
    // A dialog or an error box runs a loop of its own, also one of start-up before the message
    // loop runs, when quitting does nothing yet.
    if (QWidget* modal = QApplication::activeModalWidget())
        modal->close();
    QApplication::quit();
}

bool ProgramEnding()
{
    return MainWindowClosed;
}

}  // namespace tavrix::screens
