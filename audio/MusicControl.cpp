#include "audio/MusicControl.h"

namespace tavrix::audio {

TMusicControl::TMusicControl(TMusicPlayer& player) : Muzik(player)
{
    notifyLink_ = QObject::connect(&Muzik, &TMusicPlayer::Notify, [this] { MuzikNotify(); });
}

TMusicControl::~TMusicControl()
{
    QObject::disconnect(notifyLink_);
}

void TMusicControl::FormCreate()
{
    Muzik.setFileName(MusicFile);
    Muzik.Open();
    Muzik.Play();
    skipNextNotify_ = false;
}

void TMusicControl::MuzikNotify()
{
    if (skipNextNotify_) {
        skipNextNotify_ = false;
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
    skipNextNotify_ = true;
}

void TMusicControl::FormDestroy()
{
    // A tune that never opened gets no second error box at exit.
    if (!Muzik.isOpen())
        return;
    Muzik.Stop();
    Muzik.Close();
}

} // namespace tavrix::audio
