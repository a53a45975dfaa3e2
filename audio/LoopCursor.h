// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Where the music is in the rendered loop, and which run of the tune it plays. At the end of
// a pass it goes straight on into the next one by itself and tells of the run's end; the
// player then takes the pass already sounding as its next run, or stops it.

#include "audio/LoopReader.h"

#include <cstdint>
#include <functional>

namespace tavrix::audio {

class TTuneLoop;

class TLoopCursor {
public:
    explicit TLoopCursor(const TTuneLoop& loop) : Loop(loop), Reader(loop) {}

    // Writes `frames` stereo frames: the tune where it sounds, silence elsewhere (also while
    // the tune is still being rendered: the position waits for it). Calls `runEnded` with
    // the run's number when a run reaches the end of the tune.
    void Fill(int16_t* out, long frames, const std::function<void(int)>& runEnded);

    // Run `run` starts: with the pass that already sounds past the end of the run before,
    // else from the beginning of a first pass.
    void StartFromBeginning(int run);
    void Pause() { Sounding = false; }
    void Resume();
    // Nobody took the pass past the end as a new run: it stops.
    void SettleEnd();

    bool IsSounding() const { return Sounding; }
    int EndedRun() const { return LastEnded; }
    double SoundedSeconds(int run) const;
    long Position() const { return Frame; }

private:
    const TTuneLoop& Loop;
    TLoopReader Reader;
    long Frame = 0;
    bool LaterPass = false;
    bool Sounding = false;
    // False from the end of a run until the next run takes the pass that goes on.
    bool Taken = false;
    int ActiveRun = 0;
    int LastEnded = 0;
    long RunFrames = 0;
    long EndedRunFrames = 0;
};

}  // namespace tavrix::audio
