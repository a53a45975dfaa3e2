// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Keeps a stereo stream under a ceiling: the gain falls at once to what the loudest sample
// needs and recovers slowly, so a stream that stays under the ceiling passes untouched.

namespace tavrix::audio {

class TPeakLimiter {
public:
    TPeakLimiter(float ceiling, int rate, double recoverySeconds = 0.3);

    // `frames` interleaved stereo frames, limited in place.
    void Process(float* samples, int frames);

    float Gain() const { return CurrentGain; }

private:
    float Ceiling;
    float Recovery;
    float CurrentGain = 1.0f;
};

}  // namespace tavrix::audio
