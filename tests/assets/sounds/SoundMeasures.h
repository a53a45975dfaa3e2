// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What a listener hears in an effect, measured: its level over time, the
// bursts it is made of (syllables, notes), the pitch of a stretch, its
// spectrum and the level of a band of it.
#pragma once

#include <cstddef>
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

// The power spectrum of `frames` frames (a power of two) of the channels
// together, centred on `at` seconds, through a Hann window: Power[i] is the
// power at i * BinHz, for i up to frames / 2.
struct TSpectrum {
    double BinHz = 0;
    std::vector<double> Power;
};
TSpectrum SpectrumAt(const TWav& wav, double at, std::size_t frames);

// The frequencies in Hz of the strongest peaks of a spectrum between lowHz
// and highHz, strongest first, at most count; each is placed between its bins.
std::vector<double> StrongestLinesHz(const TSpectrum& spectrum, double lowHz, double highHz, std::size_t count);

// The level in dB of a spectrum at hz (the strongest bin within a bin of it)
// above the lower quartile of its bins between lowHz and highHz: how far a
// line stands over the noise and the skirts between the lines.
double LineOverFloorDb(const TSpectrum& spectrum, double hz, double lowHz, double highHz);

// The level in dB re full scale of what a sound holds between lowHz and
// highHz, over the whole sound: the mean square of that band, averaged over
// Hann windows of 4096 frames (a full-scale sine in the band gives -3 dB).
double BandLevelDb(const TWav& wav, double lowHz, double highHz);

// How many semitones the pitch upper lies above lower (negative if below).
double SemitonesAbove(double upper, double lower);

}  // namespace tavrix::assets
