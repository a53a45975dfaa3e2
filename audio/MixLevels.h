// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// How loud the music and the effects are. At their loudest together they stay under full
// scale, so the mix never clips, and a full-scale effect peaks 5 dB over the music's ceiling.

namespace tavrix::audio {

// FluidSynth's master gain for the tune: milodiy.mid then peaks at a third of full scale, just
// under the ceiling.
inline constexpr float MusicGain = 0.55f;
// The music never goes above this: a limiter holds any louder tune under it.
inline constexpr float MusicCeiling = 0.35f;
// SDL_mixer's volume for the effects' channel, out of 128: a full-scale effect sounds at 0.625.
inline constexpr int EffectVolume = 80;

static_assert(MusicCeiling + EffectVolume / 128.0f < 0.98f, "music and effects together must not clip");

}  // namespace tavrix::audio
