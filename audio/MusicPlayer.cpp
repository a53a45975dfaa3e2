// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "audio/MusicPlayer.h"

#include <QMetaObject>

namespace tavrix::audio {

TMusicPlayer::TMusicPlayer(QObject* parent) : QObject(parent) {}

void TMusicPlayer::Open()
{
    Close();
    DoOpen(MediaFile);
    Opened = true;
}

void TMusicPlayer::Play()
{
    RequireOpen();
    if (Playing) {
        if (!RunFinished(Run)) {
            // Superseded: the old play is told, the tune goes on as the new play.
            PostNotify();
            return;
        }
        // Ended, but its report has not come through yet: tell it now, the report is then stale.
        Playing = false;
        PostNotify();
    }
    if (Started && !RunFinished(Run)) {
        DoResume();
        Playing = true;
        return;
    }
    ++Run;
    Started = DoStartFromBeginning(Run);
    Playing = Started;
}

void TMusicPlayer::Stop()
{
    RequireOpen();
    if (!Playing)
        return;
    Playing = false;
    // Also after the end: the sound may already be going on into the tune's next run.
    DoPause();
    PostNotify();
}

void TMusicPlayer::Close()
{
    if (!Opened)
        return;
    DoClose();
    Opened = false;
    Started = false;
    Playing = false;
    ++Session;
}

void TMusicPlayer::ReportRunEnded(int run)
{
    QMetaObject::invokeMethod(
        this, [this, run] { OnRunEnded(run); }, Qt::QueuedConnection);
}

TMusicError TMusicPlayer::UnplayableError() const
{
    return UnplayableTuneError(MediaFile, {});
}

void TMusicPlayer::RequireOpen() const
{
    if (!Opened)
        throw NotOpenError();
}

void TMusicPlayer::PostNotify()
{
    const int session = Session;
    QMetaObject::invokeMethod(
        this,
        [this, session] {
            if (session == Session)
                emit Notify();
        },
        Qt::QueuedConnection);
}

void TMusicPlayer::OnRunEnded(int run)
{
    // A play already told by Stop or Play, or a run of an earlier tune, is not told twice.
    if (run != Run || !Playing)
        return;
    Playing = false;
    const int session = Session;
    EndingAtOnce = SoundedSeconds(run) < MomentSeconds;
    emit Notify();
    EndingAtOnce = false;
    if (session == Session && !Playing && Run == run)
        DoSettleEnd();
}

}  // namespace tavrix::audio
