#include "audio/FakeMusicPlayer.h"

#include "audio/MusicError.h"

#include <algorithm>

namespace tavrix::audio {

TFakeMusicPlayer::TFakeMusicPlayer(int length, QObject* parent) : TMusicPlayer(parent), length_(std::max(length, 1)) {}

TFakeMusicPlayer::~TFakeMusicPlayer()
{
    Close();
}

void TFakeMusicPlayer::Advance(int steps)
{
    if (!sounding_ || steps <= 0)
        return;
    position_ = std::min(position_ + steps, length_);
    if (position_ < length_)
        return;
    sounding_ = false;
    ReportRunEnded(run_);
}

void TFakeMusicPlayer::DoOpen(const QString& fileName)
{
    if (!openError_.isEmpty())
        throw TMusicError(openError_.toStdString());
    ++opens_;
    openedFile_ = fileName;
    position_ = 0;
    sounding_ = false;
}

void TFakeMusicPlayer::DoClose()
{
    ++closes_;
    sounding_ = false;
}

bool TFakeMusicPlayer::DoStartFromBeginning(int run)
{
    ++starts_;
    run_ = run;
    position_ = 0;
    sounding_ = true;
    return true;
}

} // namespace tavrix::audio
