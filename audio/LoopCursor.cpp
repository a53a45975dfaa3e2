// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "audio/LoopCursor.h"

#include "audio/TuneLoop.h"

#include <algorithm>
#include <cstring>

namespace tavrix::audio {

void TLoopCursor::Fill(int16_t* out, long frames, const std::function<void(int)>& runEnded)
{
    long done = 0;
    while (done < frames && Sounding) {
        const long length = Loop.Length();
        if (length >= 0 && Frame >= length) {
            // The end of a pass: the run ends, the next pass goes on at once.
            if (Taken) {
                LastEnded = ActiveRun;
                EndedRunFrames = RunFrames;
                Taken = false;
                runEnded(ActiveRun);
            }
            if (length == 0) {
                Sounding = false;
                break;
            }
            Frame = 0;
            LaterPass = true;
            RunFrames = 0;
            continue;
        }
        const long copied = Reader.Read(Frame, LaterPass, out + 2 * done, frames - done);
        if (copied == 0)
            break;
        Frame += copied;
        RunFrames += copied;
        done += copied;
    }
    std::memset(out + 2 * done, 0, static_cast<size_t>(frames - done) * 2 * sizeof(int16_t));
}

void TLoopCursor::StartFromBeginning(int run)
{
    ActiveRun = run;
    if (Sounding && !Taken) {
        Taken = true;
        return;
    }
    Taken = true;
    Sounding = true;
    Frame = 0;
    LaterPass = false;
    RunFrames = 0;
}

void TLoopCursor::Resume()
{
    Sounding = true;
    RunFrames = 0;
}

void TLoopCursor::SettleEnd()
{
    if (!Taken)
        Sounding = false;
}

double TLoopCursor::SoundedSeconds(int run) const
{
    const long frames = run == LastEnded ? EndedRunFrames : run == ActiveRun ? RunFrames : 0;
    return static_cast<double>(frames) / TTuneLoop::Rate;
}

}  // namespace tavrix::audio
