// What a listener hears in an effect, measured: its level over time, the
// bursts it is made of (syllables, notes) and the pitch of a stretch.
#pragma once

#include <vector>

#include "WavReader.h"

namespace tavrix::assets {

// Seconds from the start of the sound.
struct TBurst {
    double Start = 0;
    double End = 0;
};

// The level of the channels together, in dB re full scale, over frames of
// frameSeconds started every hopSeconds.
std::vector<double> LevelsDb(const TWav& wav, double frameSeconds, double hopSeconds);

// The highest level of any stretch of the given length, in dB re full scale.
double LoudestDb(const TWav& wav, double seconds);

// The bursts of a sound in 10 ms frames: a burst begins where the level
// rises to within depthDb of the loudest frame and ends where it falls 3 dB
// further (times of the frames' middles); bursts under 20 ms are not counted.
std::vector<TBurst> FindBursts(const TWav& wav, double depthDb);

// The fundamental frequency in Hz of the stretch between from and to
// (seconds), 60 to 1200 Hz: the period of least cumulative mean normalised
// difference (YIN). 0 when the stretch repeats at no period in that range.
double FundamentalHz(const TWav& wav, double from, double to);

// How many semitones the pitch upper lies above lower (negative if below).
double SemitonesAbove(double upper, double lower);

}  // namespace tavrix::assets
