#include "audio/MusicControl.h"

namespace tavrix::audio {

TMusicControl::TMusicControl(TMusicPlayer& player, const QString& muzikFolder)
    : Muzik(player), MusicFile(muzikFolder + QLatin1Char('/') + QLatin1String(MusicFileName))
{
    NotifyLink = QObject::connect(&Muzik, &TMusicPlayer::Notify, [this] { MuzikNotify(); });
}

TMusicControl::~TMusicControl()
{
    QObject::disconnect(NotifyLink);
}

void TMusicControl::FormCreate()
{
    Muzik.SetFileName(MusicFile);
    Muzik.Open();
    Muzik.Play();
    SkipNextNotify = false;
}

void TMusicControl::MuzikNotify()
{
    if (SkipNextNotify) {
        SkipNextNotify = false;
        return;
    }
    Muzik.Play();
}

void TMusicControl::CheckMuzClick(bool ticked)
{
    if (ticked) {
        // No flag here: a resumed tune must loop again when it ends.
        Muzik.Play();
        return;
    }
    Muzik.Stop();
    SkipNextNotify = true;
}

void TMusicControl::FormDestroy()
{
    // A tune that never opened gets no second error box at exit.
    if (!Muzik.IsOpen())
        return;
    Muzik.Stop();
    Muzik.Close();
}

}  // namespace tavrix::audio
