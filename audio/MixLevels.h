#pragma once
// How loud the music and the effects are. At their loudest together they stay under full
// scale, so the mix never clips, and an effect still stands about 4 dB over the music's
// loudest notes.

namespace tavrix::audio {

// FluidSynth's master gain for the tune: milodiy.mid then peaks at a third of full scale.
inline constexpr float MusicGain = 0.6f;
// The music never goes above this: a limiter holds any louder tune under it.
inline constexpr float MusicCeiling = 0.35f;
// SDL_mixer's volume for the effects' channel, out of 128: a full-scale effect sounds at 0.625.
inline constexpr int EffectVolume = 80;

static_assert(MusicCeiling + EffectVolume / 128.0f < 0.98f, "music and effects together must not clip");

}  // namespace tavrix::audio
