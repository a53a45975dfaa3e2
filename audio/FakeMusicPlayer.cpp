// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "audio/FakeMusicPlayer.h"

#include "audio/MusicError.h"

#include <algorithm>

namespace tavrix::audio {

TFakeMusicPlayer::TFakeMusicPlayer(int length, QObject* parent) : TMusicPlayer(parent), LengthSteps(std::max(length, 1))
{}

TFakeMusicPlayer::~TFakeMusicPlayer()
{
    Close();
}

void TFakeMusicPlayer::Advance(int steps)
{
    if (!IsSounding || steps <= 0)
        return;
    const int before = PositionStep;
    PositionStep = std::min(PositionStep + steps, LengthSteps);
    SoundedSteps += PositionStep - before;
    if (PositionStep < LengthSteps)
        return;
    IsSounding = false;
    ReportRunEnded(Run);
}

void TFakeMusicPlayer::DoOpen(const QString& fileName)
{
    if (!OpenError.isEmpty())
        throw TMusicError(OpenError.toStdString(), {});
    ++Opens;
    OpenedFileName = fileName;
    PositionStep = 0;
    IsSounding = false;
}

void TFakeMusicPlayer::DoClose()
{
    ++Closes;
    IsSounding = false;
}

bool TFakeMusicPlayer::DoStartFromBeginning(int run)
{
    ++Starts;
    Run = run;
    PositionStep = 0;
    SoundedSteps = 0;
    IsSounding = true;
    return true;
}

void TFakeMusicPlayer::DoResume()
{
    SoundedSteps = 0;
    IsSounding = true;
}

double TFakeMusicPlayer::SoundedSeconds(int run) const
{
    return run == Run ? SoundedSteps * StepSeconds : 0.0;
}

}  // namespace tavrix::audio
