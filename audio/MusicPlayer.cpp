#include "audio/MusicPlayer.h"

#include "audio/MusicError.h"

#include <QMetaObject>

namespace tavrix::audio {

TMusicPlayer::TMusicPlayer(QObject* parent) : QObject(parent) {}

void TMusicPlayer::Open()
{
    Close();
    DoOpen(fileName_);
    open_ = true;
}

void TMusicPlayer::Play()
{
    RequireOpen();
    if (playing_) {
        if (!RunFinished(run_)) {
            // Superseded: the old play is told, the tune goes on as the new play.
            PostNotify();
            return;
        }
        // Ended, but its report has not come through yet: tell it now, the report is then stale.
        playing_ = false;
        PostNotify();
    }
    if (started_ && !RunFinished(run_)) {
        DoResume();
        playing_ = true;
        return;
    }
    ++run_;
    started_ = DoStartFromBeginning(run_);
    playing_ = started_;
}

void TMusicPlayer::Stop()
{
    RequireOpen();
    if (!playing_)
        return;
    playing_ = false;
    if (!RunFinished(run_))
        DoPause();
    PostNotify();
}

void TMusicPlayer::Close()
{
    if (!open_)
        return;
    DoClose();
    open_ = false;
    started_ = false;
    playing_ = false;
    ++session_;
}

void TMusicPlayer::ReportRunEnded(int run)
{
    QMetaObject::invokeMethod(this, [this, run] { OnRunEnded(run); }, Qt::QueuedConnection);
}

void TMusicPlayer::RequireOpen() const
{
    if (!open_)
        throw TMusicError(NoDeviceOpenText);
}

void TMusicPlayer::PostNotify()
{
    const int session = session_;
    QMetaObject::invokeMethod(
        this,
        [this, session] {
            if (session == session_)
                emit Notify();
        },
        Qt::QueuedConnection);
}

void TMusicPlayer::OnRunEnded(int run)
{
    // A play already told by Stop or Play, or a run of an earlier tune, is not told twice.
    if (run != run_ || !playing_)
        return;
    playing_ = false;
    emit Notify();
}

} // namespace tavrix::audio
