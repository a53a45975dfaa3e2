// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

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
    EndsAtOnce = Muzik.EndedAtOnce() ? EndsAtOnce + 1 : 0;
    if (EndsAtOnce >= 2) {
        GiveUp();
        return;
    }
    Muzik.Play();
}

void TMusicControl::CheckMuzClick(bool ticked)
{
    if (GivenUp) {
        // Nothing plays, so an untick has no notification to absorb; a tick tries again.
        if (!ticked)
            return;
        GivenUp = false;
        EndsAtOnce = 0;
        Muzik.Play();
        return;
    }
    if (ticked) {
        // No flag here: a resumed tune must loop again when it ends.
        Muzik.Play();
        return;
    }
    Muzik.Stop();
    SkipNextNotify = true;
}

void TMusicControl::GiveUp()
{
    GivenUp = true;
    EndsAtOnce = 0;
    if (!Unplayable)
        return;
    // Told after the end has settled, so no sound runs on while the dialog shows the news.
    QMetaObject::invokeMethod(
        &Muzik, [handler = Unplayable, error = Muzik.UnplayableError()] { handler(error); }, Qt::QueuedConnection);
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
